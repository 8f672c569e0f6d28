#include "namefile/record_reader.h"

#include "common/wyrdling_error.h"
#include "namefile/escaped_records.h"

RecordReader::RecordReader(QStringView text) : text_(text), escaped_(escaped_records::isEscaped(text)) {
  if (escaped_) position_ = escaped_records::recordsStart(text);
}

Record RecordReader::next() {
  if (escaped_) return readEscapedLine();
  skipSpaces();
  if (position_ >= text_.size()) throw WyrdlingError(ErrorNumber::InputPastEndOfFile);
  return {text_[position_] == QLatin1Char('"') ? readQuoted() : readUnquoted()};
}

void RecordReader::skipSpaces() {
  while (position_ < text_.size() && text_[position_] == QLatin1Char(' ')) ++position_;
}

bool RecordReader::atSeparator(qsizetype position) const {
  if (position >= text_.size()) return true;
  const QChar c = text_[position];
  return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

void RecordReader::consumeSeparator() {
  if (position_ < text_.size() && text_[position_] == QLatin1Char(',')) {
    ++position_;
  } else {
    consumeLineEnd();
  }
}

void RecordReader::consumeLineEnd() {
  if (position_ >= text_.size()) return;
  const QChar c = text_[position_++];
  if (c == QLatin1Char('\r') && position_ < text_.size() && text_[position_] == QLatin1Char('\n')) ++position_;
}

// A double quote closes the text only where a comma, a line end or the end of the text follows it
// (after spaces), so a quote inside a text reads back as it was written. Without such a quote the
// text runs to the end.
QString RecordReader::readQuoted() {
  const qsizetype start = position_ + 1;
  for (qsizetype quote = text_.indexOf(QLatin1Char('"'), start); quote >= 0;
       quote = text_.indexOf(QLatin1Char('"'), quote + 1)) {
    qsizetype after = quote + 1;
    while (after < text_.size() && text_[after] == QLatin1Char(' ')) ++after;
    if (atSeparator(after)) {
      const QString text = text_.mid(start, quote - start).toString();
      position_ = after;
      consumeSeparator();
      return text;
    }
  }
  const QString text = text_.mid(start).toString();
  position_ = text_.size();
  return text;
}

// Up to the next comma or line end; trailing spaces, as a hand-written file may have, are dropped.
QString RecordReader::readUnquoted() {
  qsizetype end = position_;
  while (!atSeparator(end)) ++end;
  qsizetype textEnd = end;
  while (textEnd > position_ && text_[textEnd - 1] == QLatin1Char(' ')) --textEnd;
  const QString text = text_.mid(position_, textEnd - position_).toString();
  position_ = end;
  consumeSeparator();
  return text;
}

// The whole line, spaces and commas included: the escaped form spells out everything else.
Record RecordReader::readEscapedLine() {
  if (position_ >= text_.size()) throw WyrdlingError(ErrorNumber::InputPastEndOfFile);
  qsizetype end = position_;
  while (end < text_.size() && text_[end] != QLatin1Char('\r') && text_[end] != QLatin1Char('\n')) ++end;
  Record record;
  record.text = escaped_records::unescape(text_.sliced(position_, end - position_), &record.literal);
  position_ = end;
  consumeLineEnd();
  return record;
}
