// Texts too long to lay out quickly are shown cut, with a mark; everything else is shown as it is.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "session/shown_text.h"

namespace wyrdling {

namespace {

// A run of count x's, used to build lines exactly at, and one past, the length limits.
QString xs(qsizetype count) { return QString(count, QLatin1Char('x')); }

}  // namespace

TEST(ShownText, OnlyTooLongLinesAndTextsAreCut) {
  // A character that a QString holds as two UTF-16 units. The "never half a pair" case puts its
  // second unit just past the line limit.
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  QString manyLines;
  // The "<=" gives one line more than kMostShownLines. shownLines below holds exactly the limit,
  // so the cut text is those lines plus the mark.
  for (int i = 0; i <= kMostShownLines; ++i) manyLines += "a\r\n";
  QString shownLines;
  for (int i = 0; i < kMostShownLines; ++i) shownLines += "a\r\n";
  QString longText;
  while (longText.size() < kMostShownCharacters) longText += xs(1000) + "\n";
  longText += "last\n";
  struct Case {
    const char* name;
    QString text;
    QString shown;  // empty: shown as it is
  };
  // In "never half a pair" the limit falls between the two units, so the whole character is
  // dropped and the mark follows kLongestShownLine - 1 x's.
  const Case cases[] = {
      {"short lines, any line end", "A\r\nB\rC\n\r\n", ""},
      {"a line just short enough", xs(kLongestShownLine) + "\r\n", ""},
      {"a line too long", "A\r\n" + xs(kLongestShownLine + 1) + "\r\nB", "A\r\n" + xs(kLongestShownLine) + kCutMark + "\r\nB"},
      {"never half a pair", xs(kLongestShownLine - 1) + pair, xs(kLongestShownLine - 1) + kCutMark},
      {"too many lines", manyLines, shownLines + kCutMark},
      {"too many characters", longText, longText.first(longText.size() - 5) + kCutMark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownText shown = shownText(c.text);
    // A text counts as cut exactly when the case gives a shown form.
    EXPECT_EQ(shown.cut, !c.shown.isEmpty());
    EXPECT_EQ(shown.text, c.shown.isEmpty() ? c.text : c.shown);
  }
  // shownLine applies only the line limit: a line of exactly kLongestShownLine characters is
  // untouched.
  EXPECT_EQ(shownLine(xs(kLongestShownLine)), xs(kLongestShownLine));
  EXPECT_EQ(shownLine(xs(kLongestShownLine + 1)), xs(kLongestShownLine) + kCutMark);
}

}  // namespace wyrdling
