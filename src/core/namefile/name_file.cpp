#include "wyrdling/name_file.h"

#include <QCoreApplication>
#include <array>
#include <vector>

#include "wyrdling/file_access.h"
#include "wyrdling/record_reader.h"
#include "namefile/record_syntax.h"
#include "wyrdling/record_writer.h"
#include "wyrdling/text_encoding.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

constexpr QStringView kLineEnd = u"\r\n";

struct SectionEnd {
  QStringView marker;
  QStringView alternative;
  const char* section;  // the records it ends, as a message names them (untranslated)

  bool endsWith(QStringView record) const {
    return record == marker || (!alternative.isEmpty() && record == alternative);
  }
};

// The records that end the header, first, middle and last sections.
constexpr std::array<SectionEnd, 4> kSectionEnds = {{
    {u"[first]", u"[startstav]", QT_TRANSLATE_NOOP("FileErrors", "the header")},
    {u"[middle]", u"[mittstav]", QT_TRANSLATE_NOOP("FileErrors", "the first parts")},
    {u"[last]", u"[slutstav]", QT_TRANSLATE_NOOP("FileErrors", "the middle parts")},
    {u"[stop]", {}, QT_TRANSLATE_NOOP("FileErrors", "the last parts")},
}};

// Collects one section and puts it in the file once: when the section ends or the read fails.
class SectionCollector {
public:
  explicit SectionCollector(NameFile& file) : file_(file) {}

  // False when the section is a list that is full already.
  bool add(QStringView record) {
    if (section_ == 0) {
      // Each header record is a line of the header. The header as written is one record that
      // already ends with its line end; a second one would grow it by a line on every save.
      file_.header += record;
      if (!record.endsWith(kLineEnd)) file_.header += kLineEnd;
      return true;
    }
    if (entries_.size() >= PartList::kMaxEntries) return false;
    entries_.push_back(record.toString());
    return true;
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

// Reads one section's records up to its end; the error that stopped it early, if any.
std::optional<ErrorNumber> readSection(RecordReader& reader, const SectionEnd& end, SectionCollector& collector) {
  while (const std::optional<Record> record = reader.next()) {
    if (!record->literal && end.endsWith(record->text)) return std::nullopt;
    if (!record->literal && beginsLikeMarker(record->text)) continue;  // any other marker is dropped
    if (!collector.add(record->text)) return ErrorNumber::ListFull;
  }
  return ErrorNumber::InputPastEndOfFile;
}

PartialNameFile readPartly(QStringView text) {
  PartialNameFile read;
  RecordReader reader(text);
  SectionCollector collector(read.file);
  for (const SectionEnd& end : kSectionEnds) {
    read.stoppedBy = readSection(reader, end, collector);
    collector.finishSection();  // a section that failed keeps what was read of it
    if (read.stoppedBy) {
      // Where to look: the marker the file lacks, or the list that overflowed.
      const QString section = QCoreApplication::translate("FileErrors", end.section);
      read.stoppedWhere =
          *read.stoppedBy == ErrorNumber::InputPastEndOfFile
              ? QCoreApplication::translate("FileErrors", "missing \"%1\" after %2").arg(end.marker, section)
              : QCoreApplication::translate("FileErrors", "in %1").arg(section);
      return read;
    }
  }
  while (const std::optional<Record> record = reader.next()) {
    read.file.afterStop.push_back({record->text.toString(), !record->literal && beginsLikeMarker(record->text)});
  }
  return read;
}

NameFile readWhole(QStringView text) {
  PartialNameFile read = readPartly(text);
  if (read.stoppedBy) {
    throw NameFileReadPartly(WyrdlingError(*read.stoppedBy, read.stoppedWhere), std::move(read.file));
  }
  return std::move(read.file);
}

}  // namespace

PartialNameFile readNameFileTextPartly(QStringView text) { return readPartly(text); }

NameFile readNameFileText(QStringView text) { return readWhole(text); }

NameFile readNameFileBytes(const QByteArray& bytes) { return readNameFileText(decodeTextFile(bytes)); }

NameFile readNameFile(const QString& path) { return readNameFileBytes(readWholeFile(path)); }

QString nameFileText(const NameFile& nameFile) {
  std::vector<RecordToWrite> records;
  std::size_t count = 1 + kSectionEnds.size() + nameFile.afterStop.size();
  for (NamePart part : kNameParts) count += static_cast<std::size_t>(nameFile.list(part).count());
  records.reserve(count);
  records.push_back({nameFile.header});
  for (std::size_t section = 0; section < kNameParts.size(); ++section) {
    records.push_back({kSectionEnds[section].marker, true});
    for (const QString& entry : nameFile.list(kNameParts[section]).entries()) records.push_back({entry});
  }
  records.push_back({kSectionEnds.back().marker, true});
  for (const TrailingRecord& record : nameFile.afterStop) records.push_back({record.text, record.marker});
  return recordFileText(records);
}

QByteArray nameFileBytes(const NameFile& file) { return encodeTextFile(nameFileText(file)); }

void writeNameFile(const QString& path, const NameFile& file) {
  writeFileAtomically(path, nameFileBytes(file));
}

}  // namespace wyrdling
