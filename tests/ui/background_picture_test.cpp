// A background picture's renditions: which one a screen gets, and that it is drawn pixel for pixel
// where its pixels match the device's.
#include "ui/background_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "support/qt_printing.h"

namespace wyrdling {

namespace {

const QString kAbout = QStringLiteral(":/pictures/about.png");

TEST(BackgroundPicture, TheLargerRenditionLiesBesideWithItsFactorInTheName) {
  EXPECT_EQ(BackgroundPicture::renditionPath(QStringLiteral(":/pictures/main.gif"), 2),
            QStringLiteral(":/pictures/main@2x.gif"));
  EXPECT_EQ(BackgroundPicture::renditionPath(kAbout, 1), kAbout);
  EXPECT_EQ(BackgroundPicture::renditionPath(QStringLiteral("pictures.d/splash"), 2),
            QStringLiteral("pictures.d/splash@2x"));
}

TEST(BackgroundPicture, DrawsTheSmallestRenditionThatNeedsNoScalingUp) {
  const BackgroundPicture about(kAbout);
  ASSERT_FALSE(about.isNull());
  const std::pair<qreal, int> cases[] = {{1.0, 1}, {1.25, 2}, {4.0 / 3, 2}, {2.0, 2}, {3.0, 2}};
  for (const auto& [devicePixels, factor] : cases) EXPECT_EQ(about.factorFor(devicePixels), factor) << devicePixels;

  // A picture carried at one size only is drawn from that one everywhere.
  EXPECT_EQ(BackgroundPicture(QStringLiteral(":/pictures/icon.png")).factorFor(2.0), 1);
  EXPECT_TRUE(BackgroundPicture(QString()).isNull());
  EXPECT_TRUE(BackgroundPicture(QStringLiteral(":/pictures/missing.png")).isNull());
}

// Paints the picture at `scale` on a canvas of the given device pixel ratio, as large as it comes out.
QImage painted(const BackgroundPicture& picture, QSize laidOut, qreal scale, qreal devicePixelRatio) {
  QImage canvas((QSizeF(laidOut) * scale * devicePixelRatio).toSize(), QImage::Format_RGB32);
  canvas.setDevicePixelRatio(devicePixelRatio);
  canvas.fill(Qt::magenta);
  QPainter painter(&canvas);
  picture.draw(painter, scale);
  painter.end();
  return canvas;
}

TEST(BackgroundPicture, IsDrawnPixelForPixelWhereARenditionMatchesTheDevice) {
  const BackgroundPicture about(kAbout);
  const QImage laidOut = QImage(kAbout).convertToFormat(QImage::Format_RGB32);
  QImage doubled = QImage(BackgroundPicture::renditionPath(kAbout, 2)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(doubled.size(), laidOut.size() * 2);

  struct Case {
    const char* name;
    qreal scale;
    qreal devicePixelRatio;
    const QImage& expected;
  };
  const Case cases[] = {
      {"as laid out", 1.0, 1.0, laidOut},
      {"on a screen of two device pixels to a pixel", 1.0, 2.0, doubled},
      {"in a window grown twice as large", 2.0, 1.0, doubled},
  };
  for (const Case& c : cases) {
    QImage drawn = painted(about, laidOut.size(), c.scale, c.devicePixelRatio);
    drawn.setDevicePixelRatio(1.0);
    QImage expected = c.expected;
    expected.setDevicePixelRatio(1.0);
    EXPECT_EQ(drawn, expected) << c.name;
  }
}

TEST(BackgroundPicture, ABetweenSizeIsScaledFromTheLargerRenditionAndCoversTheWindow) {
  const BackgroundPicture about(kAbout);
  const QImage laidOut(kAbout);
  const QImage drawn = painted(about, laidOut.size(), 1.5, 1.0);
  // Nothing of the canvas is left unpainted, up to the last pixel of the last row.
  for (const QPoint corner : {QPoint(0, 0), QPoint(drawn.width() - 1, drawn.height() - 1)}) {
    EXPECT_NE(drawn.pixel(corner), QColor(Qt::magenta).rgb()) << corner.x() << ", " << corner.y();
  }
  int unpainted = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) unpainted += drawn.pixel(x, y) == QColor(Qt::magenta).rgb();
  }
  EXPECT_EQ(unpainted, 0);
}

}  // namespace

}  // namespace wyrdling
