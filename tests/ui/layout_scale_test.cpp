// Twips to pixels at a layout scale, and the scale a desktop font asks for.
#include "ui/layout_scale.h"

#include <gtest/gtest.h>

#include "support/qt_printing.h"

namespace wyrdling {

namespace {

TEST(LayoutScale, FollowsTheDesktopFontAboveNinePoints) {
  struct Case {
    qreal points;
    qreal dpi;
    qreal factor;
  };
  const Case cases[] = {
      {7, 96, 1.0},  {9, 96, 1.0},     {10, 96, 10.0 / 9}, {12, 96, 12.0 / 9},
      {16, 96, 16.0 / 9}, {18, 96, 2.0}, {9, 120, 1.25},  // a 9-point font on a 120-dpi desktop is 15 pixels
  };
  for (const Case& c : cases) {
    QFont font;
    font.setPointSizeF(c.points);
    EXPECT_DOUBLE_EQ(LayoutScale::forFont(font, c.dpi).factor(), c.factor) << c.points << " pt at " << c.dpi;
  }
  // A font given in pixels: 24 pixels are 18 points at 96 dpi.
  QFont pixels;
  pixels.setPixelSize(24);
  EXPECT_DOUBLE_EQ(LayoutScale::forFont(pixels).factor(), 2.0);
}

TEST(LayoutScale, TurnsTwipsIntoPixels) {
  struct Case {
    qreal factor;
    QRect twips;
    QRect pixels;
  };
  const Case cases[] = {
      {1.0, {120, 1920, 1215, 375}, {8, 128, 81, 25}},
      {1.0, {4260, 3075, 1245, 345}, {284, 205, 83, 23}},
      {2.0, {120, 1920, 1215, 375}, {16, 256, 162, 50}},
      // Each edge is rounded: 11 to 119 (10.7 and 118.7), 171 to 204 (170.7 and 204.0).
      {4.0 / 3, {120, 1920, 1215, 375}, {11, 171, 108, 33}},
  };
  for (const Case& c : cases) {
    const QRect& t = c.twips;
    EXPECT_EQ(LayoutScale(c.factor).rect(t.x(), t.y(), t.width(), t.height()), c.pixels) << c.factor;
  }
  EXPECT_EQ(LayoutScale(1.0).size(6390, 6855), QSize(426, 457));
  EXPECT_EQ(LayoutScale(1.5).size(6390, 6855), QSize(639, 686));
}

TEST(LayoutScale, ControlsThatTouchInTwipsTouchInPixels) {
  for (const qreal factor : {1.0, 1.1, 4.0 / 3, 1.7, 16.0 / 9}) {
    const LayoutScale scale(factor);
    // A list box ends where the output column's gap begins; its bottom is the other's top.
    const QRect above = scale.rect(4440, 1920, 1815, 480);
    const QRect below = scale.rect(4440, 2400, 1815, 4350);
    EXPECT_EQ(above.bottom() + 1, below.top()) << factor;
    EXPECT_EQ(above.left(), below.left()) << factor;
    EXPECT_EQ(above.right(), below.right()) << factor;
  }
}

TEST(LayoutScale, NamedFacesGrowWithTheWindow) {
  QFont heading(QStringLiteral("Liberation Serif"));
  heading.setPointSizeF(12);
  heading.setBold(true);
  const QFont grown = LayoutScale(1.5).font(heading);
  EXPECT_DOUBLE_EQ(grown.pointSizeF(), 18.0);
  EXPECT_EQ(grown.family(), heading.family());
  EXPECT_TRUE(grown.bold());
  EXPECT_DOUBLE_EQ(LayoutScale(1.0).font(heading).pointSizeF(), 12.0);
}

}  // namespace

}  // namespace wyrdling
