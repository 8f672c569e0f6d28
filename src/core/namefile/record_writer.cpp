#include "wyrdling/record_writer.h"

#include <algorithm>

#include "namefile/escaped_records.h"
#include "namefile/record_syntax.h"

namespace wyrdling {

namespace {

// A quoted record reads back as written unless a double quote inside it is followed, after spaces, by
// a comma or a line end (the reader closes the text there), or it is a text that begins with "[",
// which the reader takes for a marker or drops.
bool readsBackQuoted(const RecordToWrite& record) {
  if (!record.marker && beginsLikeMarker(record.text)) return false;
  const QStringView text = record.text;
  for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"', quote + 1)) {
    const qsizetype after = afterSpaces(text, quote + 1);
    if (after < text.size() && isRecordSeparator(text[after].unicode())) return false;
  }
  return true;
}

// Every record a quote, its text unchanged, a quote and CR LF, copied into a text sized once: several
// times faster than appending a hundred thousand small pieces.
QString quotedFileText(const std::vector<RecordToWrite>& records) {
  constexpr QStringView kOpen = u"\"";
  constexpr QStringView kClose = u"\"\r\n";
  qsizetype size = 0;
  for (const RecordToWrite& record : records) size += kOpen.size() + record.text.size() + kClose.size();
  QString file(size, Qt::Uninitialized);
  QChar* out = file.data();
  for (const RecordToWrite& record : records) {
    out = std::copy(kOpen.begin(), kOpen.end(), out);
    out = std::copy(record.text.begin(), record.text.end(), out);
    out = std::copy(kClose.begin(), kClose.end(), out);
  }
  return file;
}

QString escapedFileText(const std::vector<RecordToWrite>& records) {
  QString file = escaped_records::kFirstLine + QStringLiteral("\r\n");
  for (const RecordToWrite& record : records) escaped_records::appendEscaped(file, record.text, record.marker);
  return file;
}

}  // namespace

QString recordFileText(const std::vector<RecordToWrite>& records) {
  const bool quoted = std::all_of(records.begin(), records.end(), readsBackQuoted);
  return quoted ? quotedFileText(records) : escapedFileText(records);
}

}  // namespace wyrdling
