// How the boxes show texts too long to lay out quickly (a name file may hold a line of megabytes):
// cut, with a mark, while the document keeps the whole text.
#pragma once

#include <QString>

namespace wyrdling {

// Laying out one line costs more than its length: 64 K characters without a space take seconds.
inline constexpr qsizetype kLongestShownLine = 4096;
inline constexpr qsizetype kMostShownCharacters = 128 * 1024;
inline constexpr qsizetype kMostShownLines = 1000;
// Where a text is cut.
inline const QString kCutMark = QStringLiteral("\u2026");

// One line (a list entry), cut after kLongestShownLine characters with the mark.
QString shownLine(const QString& line);

struct ShownText {
  QString text;  // with the line ends of the text given
  bool cut = false;
};
// A multi-line text: each line cut as shownLine cuts it, and the text cut after kMostShownLines lines
// or kMostShownCharacters characters, with the mark on a line of its own.
ShownText shownText(const QString& text);

}  // namespace wyrdling
