/*
 * Locates, reads and writes wyd.ini. Reading decodes it like any text file and takes its first
 * record; writing encodes a single record and replaces the file through writeFileAtomically.
 */
#include "session/last_file_record.h"

#include <QDir>
#include <optional>

#include "wyrdling/file_access.h"
#include "wyrdling/record_reader.h"
#include "wyrdling/record_writer.h"
#include "wyrdling/text_encoding.h"
#include "wyrdling/error.h"

namespace wyrdling {

QString lastFileRecordPath(const QString& programFolder) {
  return programFolder + QDir::separator() + QStringLiteral("wyd.ini");
}

QString readLastFileRecord(const QString& programFolder) {
  const QString text = decodeTextFile(readWholeFile(lastFileRecordPath(programFolder)));
  const std::optional<Record> first = RecordReader(text).next();
  if (!first) throw WyrdlingError(ErrorNumber::InputPastEndOfFile);
  QString record = first->text.toString();
  // A record "\Rules\Elves.nam" written on Windows reads on Linux as "/Rules/Elves.nam".
  record.replace(QLatin1Char('\\'), QDir::separator());
  record.replace(QLatin1Char('/'), QDir::separator());
  return record;
}

void writeLastFileRecord(const QString& programFolder, const QString& relativePath) {
  writeFileAtomically(lastFileRecordPath(programFolder), encodeTextFile(recordFileText({{relativePath}})));
}

}  // namespace wyrdling
