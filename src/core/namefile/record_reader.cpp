#include "wyrdling/record_reader.h"

#include "namefile/escaped_records.h"
#include "namefile/record_syntax.h"

namespace wyrdling {

RecordReader::RecordReader(QStringView text) : text_(text), escaped_(escaped_records::isEscaped(text)) {
  if (escaped_) position_ = escaped_records::recordsStart(text);
}

std::optional<Record> RecordReader::next() {
  if (escaped_) {
    if (position_ >= text_.size()) return std::nullopt;
    return readEscapedLine();
  }
  skipSpaces();
  if (position_ >= text_.size()) return std::nullopt;
  return Record{at(position_) == u'"' ? readQuoted() : readUnquoted()};
}

void RecordReader::skipSpaces() { position_ = afterSpaces(text_, position_); }

void RecordReader::consumeSeparator() {
  if (position_ < text_.size() && at(position_) == u',') {
    ++position_;
  } else {
    consumeLineEnd();
  }
}

void RecordReader::consumeLineEnd() {
  if (position_ >= text_.size()) return;
  const char16_t c = at(position_++);
  if (c == u'\r' && position_ < text_.size() && at(position_) == u'\n') ++position_;
}

// A double quote closes the text only where a comma, a line end or the end of the text follows it
// (after spaces), so a quote inside a text reads back as it was written. Without such a quote the
// text runs to the end.
QStringView RecordReader::readQuoted() {
  const qsizetype start = position_ + 1;
  for (qsizetype quote = text_.indexOf(u'"', start); quote >= 0; quote = text_.indexOf(u'"', quote + 1)) {
    const qsizetype after = afterSpaces(text_, quote + 1);
    if (after == text_.size() || isRecordSeparator(at(after))) {
      position_ = after;
      consumeSeparator();
      return text_.sliced(start, quote - start);
    }
  }
  position_ = text_.size();
  return text_.sliced(start);
}

// Up to the next comma or line end; trailing spaces, as a hand-written file may have, are dropped.
QStringView RecordReader::readUnquoted() {
  const qsizetype start = position_;
  qsizetype end = start;
  while (end < text_.size() && !isRecordSeparator(at(end))) ++end;
  qsizetype textEnd = end;
  while (textEnd > start && at(textEnd - 1) == u' ') --textEnd;
  position_ = end;
  consumeSeparator();
  return text_.sliced(start, textEnd - start);
}

// The whole line, spaces and commas included: the escaped form spells out everything else.
Record RecordReader::readEscapedLine() {
  const qsizetype start = position_;
  qsizetype end = start;
  while (end < text_.size() && at(end) != u'\r' && at(end) != u'\n') ++end;
  position_ = end;
  consumeLineEnd();
  const QStringView line = text_.sliced(start, end - start);
  if (!line.contains(u'~')) return {line};  // nothing escaped: the line is the text
  Record record;
  unescaped_ = escaped_records::unescape(line, &record.literal);
  record.text = unescaped_;
  return record;
}

}  // namespace wyrdling
