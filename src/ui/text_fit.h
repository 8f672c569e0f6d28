// Whether a control shows its text whole at its size and font: what a window checks as it grows to
// fit a large desktop font.
#pragma once

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wyrdling {

// Room kept between a button's caption and its edges, in pixels.
inline constexpr int kButtonPaddingX = 4;
inline constexpr int kButtonPaddingY = 2;

// True when a word-wrapping label shows its whole text: every line within its height, no word wider than it.
bool labelTextFits(const QLabel* label);
// True when the caption, without its access-key mark, fits inside the padding.
bool buttonCaptionFits(const QPushButton* button);
// True when lines lines of the box's font fit its height with the same margin below as above.
bool linesFit(const QPlainTextEdit* box, int lines);
// True when a line of text fits the entry box's height.
bool entryTextFits(const QLineEdit* box);

}  // namespace wyrdling
