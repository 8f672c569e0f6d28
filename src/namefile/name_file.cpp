#include "namefile/name_file.h"

#include <algorithm>
#include <array>

#include "common/wyrdling_error.h"
#include "namefile/file_access.h"
#include "namefile/record_reader.h"
#include "namefile/windows1252.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

struct SectionEnd {
  QString marker;
  QString alternative;

  bool endsWith(const QString& record) const {
    return record == marker || (!alternative.isEmpty() && record == alternative);
  }
};

// The records that end the header, first, middle and last sections.
const std::array<SectionEnd, 4> kSectionEnds = {{
    {QStringLiteral("[first]"), QStringLiteral("[startstav]")},
    {QStringLiteral("[middle]"), QStringLiteral("[mittstav]")},
    {QStringLiteral("[last]"), QStringLiteral("[slutstav]")},
    {QStringLiteral("[stop]"), QString()},
}};

// Collects one section and puts it in the file once: when the section ends or the read fails.
class SectionCollector {
public:
  explicit SectionCollector(NameFile& file) : file_(file) {}

  void add(const QString& record) {
    if (section_ == 0) {
      file_.header += record;
      file_.header += kLineEnd;
      return;
    }
    if (entries_.size() >= PartList::kMaxEntries) throw WyrdlingError(ErrorNumber::ListFull);
    entries_.push_back(record);
  }

  void finishSection() {
    if (section_ > 0) {
      file_.list(kNameParts[section_ - 1]).assign(std::move(entries_));
      entries_.clear();
    }
    ++section_;
  }

private:
  NameFile& file_;
  int section_ = 0;
  QStringList entries_;
};

}  // namespace

NameFile readNameFileText(QStringView text) {
  NameFile file;
  RecordReader reader(text);
  SectionCollector collector(file);
  for (const SectionEnd& end : kSectionEnds) {
    try {
      for (QString record = reader.next(); !end.endsWith(record); record = reader.next()) {
        if (!record.startsWith(QLatin1Char('['))) collector.add(record);
      }
    } catch (const WyrdlingError& error) {
      collector.finishSection();  // keep what was read of the section
      throw NameFileReadPartly(error, std::move(file));
    }
    collector.finishSection();
  }
  return file;
}

NameFile readNameFileBytes(const QByteArray& bytes) { return readNameFileText(decodeWindows1252(bytes)); }

NameFile readNameFile(const QString& path) { return readNameFileBytes(readWholeFile(path)); }

QString nameFileText(const NameFile& nameFile) {
  // Every text becomes a record: quote, text, quote, CR LF. They are copied straight into a text
  // sized once, several times faster than appending a hundred thousand small pieces.
  constexpr QStringView kOpen = u"\"";
  constexpr QStringView kClose = u"\"\r\n";
  auto forEachText = [&](auto&& visit) {
    visit(nameFile.header);
    for (std::size_t section = 0; section < kNameParts.size(); ++section) {
      visit(kSectionEnds[section].marker);
      for (const QString& entry : nameFile.list(kNameParts[section]).entries()) visit(entry);
    }
    visit(kSectionEnds.back().marker);
  };

  qsizetype size = 0;
  forEachText([&](const QString& text) { size += kOpen.size() + text.size() + kClose.size(); });
  QString file(size, Qt::Uninitialized);
  QChar* out = file.data();
  forEachText([&](const QString& text) {
    out = std::copy(kOpen.begin(), kOpen.end(), out);
    out = std::copy(text.begin(), text.end(), out);
    out = std::copy(kClose.begin(), kClose.end(), out);
  });
  return file;
}

QByteArray nameFileBytes(const NameFile& file) { return encodeWindows1252(nameFileText(file)); }

void writeNameFile(const QString& path, const NameFile& file) { writeFileAtomically(path, nameFileBytes(file)); }
