/*
 * Turns layouts given in twips into pixels at a factor taken from the desktop font's size on
 * screen, so the same layout draws larger for a larger font.
 */
#include "ui/layout_scale.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtMath>
#include <algorithm>

namespace wyrdling {

namespace {

// At 96 dpi an inch is 1440 twips, so one pixel is 1440 / 96 = 15 twips.
constexpr qreal kTwipsPerPixel = 15.0;
constexpr qreal kLayoutDpi = 96.0;

}  // namespace

LayoutScale LayoutScale::forFont(const QFont& desktopFont, qreal logicalDpi) {
  // A font given in pixels has no point size of its own; QFontInfo tells what it comes to.
  const qreal points = desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF() : QFontInfo(desktopFont).pointSizeF();
  // A 12-point font at 96 dpi gives 12, so the factor is 12 / 9 ≈ 1.33. A 9-point font at 120 dpi
  // gives 11.25, so the factor is 1.25. Anything under 9 stays at 1, so windows never shrink.
  const qreal onScreen = points * logicalDpi / kLayoutDpi;
  return LayoutScale(std::max<qreal>(1.0, onScreen / kLayoutPointSize));
}

LayoutScale LayoutScale::ofDesktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, the layouts' own 96 dpi is assumed.
  return forFont(QGuiApplication::font(), screen ? screen->logicalDotsPerInchY() : kLayoutDpi);
}

int LayoutScale::pixels(int twips) const { return qRound(twips * factor_ / kTwipsPerPixel); }

QRect LayoutScale::rect(int left, int top, int width, int height) const {
  const int x = pixels(left);
  const int y = pixels(top);
  // At factor 1.33, left 15 and width 15 give x = qRound(1.33) = 1 and right edge qRound(2.67) =
  // 3, so the width is 2.
  return QRect(x, y, pixels(left + width) - x, pixels(top + height) - y);
}

QSize LayoutScale::size(int width, int height) const { return QSize(pixels(width), pixels(height)); }

QFont LayoutScale::font(QFont named) const {
  named.setPointSizeF(named.pointSizeF() * factor_);
  return named;
}

}  // namespace wyrdling
