/*
 * Reads and writes the record of the last name file, kept as wyd.ini in the program folder.
 * Reading decodes the whole file as text and takes its first record as the path. Writing replaces
 * the whole file through writeFileAtomically with a record holding only the path.
 */
#include "ui/last_file_record.h"

#include <QDir>
#include <optional>

#include "files/file_access.h"
#include "namefile/record_reader.h"
#include "namefile/record_writer.h"
#include "namefile/text_encoding.h"
#include "wyrdling/error.h"

namespace wyrdling {

QString lastFileRecordPath(const QString& programFolder) {
  return programFolder + QDir::separator() + QStringLiteral("wyd.ini");
}

QString readLastFileRecord(const QString& programFolder) {
  const QString text = decodeTextFile(readWholeFile(lastFileRecordPath(programFolder)));
  const std::optional<Record> first = RecordReader(text).next();
  // A file with no record at all is reported as input past end of file, the same as an empty file.
  if (!first) throw WyrdlingError(ErrorNumber::InputPastEndOfFile);
  QString record = first->text.toString();
  // Both kinds of slash become the platform's separator: on Linux, "Rules\elves.nam" comes back as
  // "Rules/elves.nam".
  record.replace(QLatin1Char('\\'), QDir::separator());
  record.replace(QLatin1Char('/'), QDir::separator());
  return record;
}

void writeLastFileRecord(const QString& programFolder, const QString& relativePath) {
  writeFileAtomically(lastFileRecordPath(programFolder), encodeTextFile(recordFileText({{relativePath}})));
}

}  // namespace wyrdling
