/*
 * Reads and writes name files, which are records holding a header and then first, middle and last
 * lists, each closed by a bracketed marker (or an alternative spelling), with [stop] at the end.
 * Reading decodes the bytes, pulls records from a RecordReader and hands them to a
 * SectionCollector, which fills the header and then one list per section. Writing lays out the
 * header, each marker followed by its list, and [stop], then encodes the text and saves it through
 * writeFileAtomically.
 */
#include "namefile/name_file.h"

#include <array>
#include <vector>

#include "common/wyrdling_error.h"
#include "namefile/file_access.h"
#include "namefile/record_reader.h"
#include "namefile/record_writer.h"
#include "namefile/text_encoding.h"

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

  // Header records are joined with CRLF after each one, so a two-record header becomes
  // "a\r\nb\r\n".
  void add(const QString& record) {
    if (section_ == 0) {
      file_.header += record;
      file_.header += kLineEnd;
      return;
    }
    // Going past PartList::kMaxEntries throws. The entries gathered so far stay, and the catch in
    // readNameFileText puts them into the file.
    if (entries_.size() >= PartList::kMaxEntries) throw WyrdlingError(ErrorNumber::ListFull);
    entries_.push_back(record);
  }

  // Section 0 is the header, so finishing it only advances the counter. Finishing section n fills
  // kNameParts[n - 1], so the second call fills First.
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
      // A literal record never ends a section, even when its text equals the marker.
      for (Record record = reader.next(); record.literal || !end.endsWith(record.text); record = reader.next()) {
        // A non-literal bracketed record that is not this section's end is dropped, so a stray
        // [middle] inside the header is lost.
        if (record.literal || !record.text.startsWith(QLatin1Char('['))) collector.add(record.text);
      }
    } catch (const WyrdlingError& error) {
      collector.finishSection();  // keep what was read of the section
      // The error travels with the file read so far.
      throw NameFileReadPartly(error, std::move(file));
    }
    collector.finishSection();
  }
  return file;
}

NameFile readNameFileBytes(const QByteArray& bytes) { return readNameFileText(decodeTextFile(bytes)); }

NameFile readNameFile(const QString& path) { return readNameFileBytes(readWholeFile(path)); }

QString nameFileText(const NameFile& nameFile) {
  std::vector<RecordToWrite> records;
  // One record for the header, one for each of the four markers, and one per entry. For example,
  // lists of 3, 5 and 2 entries give 15.
  qsizetype count = 1 + qsizetype(kSectionEnds.size());
  for (NamePart part : kNameParts) count += nameFile.list(part).count();
  records.reserve(std::size_t(count));
  records.push_back({nameFile.header});
  for (std::size_t section = 0; section < kNameParts.size(); ++section) {
    // Only the main marker is written, never the alternative. The marker that ends a section on
    // reading comes before the list it introduces, so [first] follows the header.
    records.push_back({kSectionEnds[section].marker, true});
    for (const QString& entry : nameFile.list(kNameParts[section]).entries()) records.push_back({entry});
  }
  records.push_back({kSectionEnds.back().marker, true});
  return recordFileText(records);
}

QByteArray nameFileBytes(const NameFile& file) { return encodeTextFile(nameFileText(file)); }

void writeNameFile(const QString& path, const NameFile& file) { writeFileAtomically(path, nameFileBytes(file)); }
