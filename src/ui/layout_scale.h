// How large the windows are drawn. Their layouts are given in twips for a 9-point desktop font; a
// larger desktop font makes each window, its controls, its named fonts and its background picture
// grow in proportion, so that no text has to be drawn smaller than the user chose to read it.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace wyrdling {

class LayoutScale {
public:
  // The desktop font size the layouts were made for, at 96 dots per inch.
  static constexpr qreal kLayoutPointSize = 9.0;

  // 1 up to a 9-point font at 96 dots per inch; beyond that, in proportion to the font's size on screen.
  static LayoutScale forFont(const QFont& desktopFont, qreal logicalDpi = 96.0);
  // For the application's font on the primary screen.
  static LayoutScale ofDesktop();

  explicit constexpr LayoutScale(qreal factor = 1.0) : factor_(factor) {}

  qreal factor() const { return factor_; }

  // A position or length in twips, in pixels. At factor 1, 15 twips make one pixel.
  int pixels(int twips) const;
  // A rectangle in twips, in pixels; each edge is scaled, so neighbours that touch keep touching.
  QRect rect(int left, int top, int width, int height) const;
  QSize size(int width, int height) const;
  // A face the layout names at a fixed size (a heading, a button), grown with the window.
  QFont font(QFont named) const;

private:
  qreal factor_;
};

}  // namespace wyrdling
