/*
 * Writes and reads the escaped record form. appendEscaped spells one text per line, while
 * isEscaped, recordsStart and unescape let the reader recognise such a file and restore each
 * line's text.
 */
#include "namefile/escaped_records.h"

#include "namefile/record_syntax.h"

namespace wyrdling {

namespace escaped_records {

namespace {

constexpr QChar kTilde = u'~';
constexpr QChar kQuote = u'"';
constexpr QChar kBracket = u'[';

}  // namespace

const QString kFirstLine = QStringLiteral(
    "\"Wyrdling records, one a line; ~q is a double quote, ~r and ~n line breaks, ~~ a tilde, ~[ a leading bracket");

bool isEscaped(QStringView file) {
  if (!file.startsWith(kFirstLine)) return false;
  const qsizetype after = kFirstLine.size();
  // The first line must end right there, with a line break or the end of the text.
  if (after < file.size() && file[after] != u'\r' && file[after] != u'\n') return false;
  // Searching from 1 skips the opening quote; any later quote means the quoted form, since this
  // form writes each quote as ~q.
  return file.indexOf(kQuote, 1) < 0;
}

qsizetype recordsStart(QStringView file) {
  qsizetype position = kFirstLine.size();
  if (position < file.size() && file[position] == u'\r') ++position;
  if (position < file.size() && file[position] == u'\n') ++position;
  return position;
}

void appendEscaped(QString& out, QStringView text, bool marker) {
  // A text that begins like a marker gets a leading tilde, so "[first]" is written as ~[first] and
  // reads back as literal.
  if (!marker && beginsLikeMarker(text)) out += kTilde;
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'~': out += u"~~"; break;
      case u'"': out += u"~q"; break;
      case u'\r': out += u"~r"; break;
      case u'\n': out += u"~n"; break;
      default: out += c;
    }
  }
  out += u"\r\n";
}

QString unescape(QStringView line, bool* literal) {
  *literal = line.startsWith(u"~[");
  QString text;
  text.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    // A tilde that ends the line has nothing after it to escape and is kept.
    if (c != kTilde || i + 1 == line.size()) {
      text += c;
      continue;
    }
    switch (line[++i].unicode()) {
      case u'~': text += kTilde; break;
      case u'q': text += kQuote; break;
      case u'r': text += u'\r'; break;
      case u'n': text += u'\n'; break;
      case u'[': text += kBracket; break;
      default: text += kTilde; text += line[i];  // not an escape: kept as it stands
    }
  }
  return text;
}

}  // namespace escaped_records

}  // namespace wyrdling
