// Fits texts to the fixed layout: the windows were laid out for a small system font, and a larger
// default font (10 to 12 points on many desktops) would otherwise cut texts off. Each function
// starts from the toolkit's default font and makes it smaller, half a point at a time, until the
// texts fit, but never below a size that is still readable.
#pragma once

#include <QList>

class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Room kept between a button's caption and its edges, in pixels.
inline constexpr int kButtonPaddingX = 6;
inline constexpr int kButtonPaddingY = 3;

// True when a word-wrapping label shows its whole text: every line within its height, no word wider than it.
bool labelTextFits(const QLabel* label);
// True when the caption, without its access-key mark, fits inside the padding.
bool buttonCaptionFits(const QPushButton* button);
// True when lines lines of the box's font fit its height with the same margin below as above.
bool linesFit(const QPlainTextEdit* box, int lines);
// True when a line of text fits the entry box's height.
bool entryTextFits(const QLineEdit* box);

// Gives the labels of one window one font that fits them all.
void fitLabelFont(const QList<QLabel*>& labels);
// Each button on its own, from its own font.
void fitButtonFont(QPushButton* button);
void fitLinesFont(QPlainTextEdit* box, int lines);
void fitEntryFont(const QList<QLineEdit*>& boxes);
