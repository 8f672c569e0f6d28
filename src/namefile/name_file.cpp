#include "namefile/name_file.h"

#include <algorithm>
#include <array>

#include "common/program_info.h"
#include "common/wyrdling_error.h"
#include "namefile/file_access.h"
#include "namefile/last_file_record.h"
#include "namefile/name_document.h"
#include "namefile/record_reader.h"
#include "namefile/windows1252.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The length of "\Rules\", cut from the path for the caption.
constexpr int kCaptionCut = 7;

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

// Collects one section and hands it to the document once: when the section ends or the read fails.
class SectionCollector {
public:
  explicit SectionCollector(NameDocument& document) : document_(document) {}

  void add(const QString& record) {
    if (section_ == 0) {
      header_ += record;
      header_ += kLineEnd;
      return;
    }
    if (entries_.size() >= PartList::kMaxEntries) throw WyrdlingError(ErrorNumber::ListFull);
    entries_.push_back(record);
  }

  void finishSection() {
    if (section_ == 0) {
      document_.setHeader(header_);
    } else {
      document_.setEntries(kNameParts[section_ - 1], entries_);
      entries_.clear();
    }
    ++section_;
  }

private:
  NameDocument& document_;
  int section_ = 0;
  QString header_;
  QStringList entries_;
};

}  // namespace

void readNameFileText(NameDocument& document, QStringView text) {
  RecordReader reader(text);
  SectionCollector collector(document);
  for (const SectionEnd& end : kSectionEnds) {
    try {
      for (QString record = reader.next(); !end.endsWith(record); record = reader.next()) {
        if (!record.startsWith(QLatin1Char('['))) collector.add(record);
      }
    } catch (...) {
      collector.finishSection();  // keep what was read of the section
      throw;
    }
    collector.finishSection();
  }
}

QString nameFileText(const NameDocument& document) {
  // Every text becomes a record: quote, text, quote, CR LF. They are copied straight into a text
  // sized once, several times faster than appending a hundred thousand small pieces.
  constexpr QStringView kOpen = u"\"";
  constexpr QStringView kClose = u"\"\r\n";
  auto forEachText = [&](auto&& visit) {
    visit(document.header());
    for (std::size_t section = 0; section < kNameParts.size(); ++section) {
      visit(kSectionEnds[section].marker);
      for (const QString& entry : document.list(kNameParts[section]).entries()) visit(entry);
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

void LoadNameFile(NameDocument& document, const QString& programFolder, const QString& relativePath) {
  document.setCaption(program_info::kTitle + QStringLiteral(" : ") + relativePath.mid(kCaptionCut));
  for (NamePart part : kNameParts) document.clearList(part);
  document.setHeader(QString());
  readNameFileText(document, decodeWindows1252(readWholeFile(programFolder + relativePath)));
  writeLastFileRecord(programFolder, relativePath);
}

void SaveNameFile(const NameDocument& document, const QString& programFolder, const QString& fullPath) {
  writeFileAtomically(fullPath, encodeWindows1252(nameFileText(document)));
  writeLastFileRecord(programFolder, fullPath.mid(programFolder.size()));
}
