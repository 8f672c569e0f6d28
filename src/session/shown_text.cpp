#include "session/shown_text.h"

namespace wyrdling {

namespace {

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// The first `length` characters of text, one fewer where that would split a surrogate pair.
QStringView headOf(QStringView text, qsizetype length) {
  if (length > 0 && length < text.size() && text[length].isLowSurrogate()) --length;
  return text.first(length);
}

}  // namespace

QString shownLine(const QString& line) {
  if (line.size() <= kLongestShownLine) return line;
  return headOf(line, kLongestShownLine).toString() + kCutMark;
}

ShownText shownText(const QString& text) {
  const QStringView whole(text);
  QString shown;
  bool cut = false;
  qsizetype start = 0;
  for (qsizetype lines = 0; start < whole.size(); ++lines) {
    if (lines == kMostShownLines || shown.size() >= kMostShownCharacters) {
      cut = true;
      break;
    }
    qsizetype end = start;
    while (end < whole.size() && !isLineEnd(whole[end])) ++end;
    qsizetype next = end;  // after one line end: CR LF, a lone CR or a lone LF
    if (next < whole.size()) next += whole.sliced(next).startsWith(u"\r\n") ? 2 : 1;

    const QStringView line = whole.sliced(start, end - start);
    if (line.size() > kLongestShownLine) {
      shown += headOf(line, kLongestShownLine);
      shown += kCutMark;
      cut = true;
    } else {
      shown += line;
    }
    shown += whole.sliced(end, next - end);
    start = next;
  }
  if (!cut) return {text, false};  // the text itself, shared rather than copied
  if (start < whole.size()) shown += kCutMark;  // on a line of its own: the last line shown ended
  return {shown, true};
}

}  // namespace wyrdling
