// The committed pictures and icons are what render_pictures draws. Anti-aliasing and the maths
// library take processor-specific paths, so another x86-64 machine may round a few pixels the other
// way: pictures are compared by their decoded pixels within a small tolerance, never byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

#include "support/qt_printing.h"

namespace wyrdling {

namespace {

// A pixel matches when no channel (alpha included) is more than this many steps of 255 away: far
// below what the eye sees, well above the rounding differences between processors.
constexpr int kChannelTolerance = 3;
// Share of a picture's pixels, in parts per thousand, that may differ by more: a palette picture
// maps a colour that lies on the border between two palette entries to either of them.
constexpr int kOutlierPerMille = 5;

QStringList picturesUnder(const QString& root) {
  QStringList found;
  for (const char* folder : {"pictures", "icons"}) {
    QDirIterator files(QDir(root).filePath(QString::fromLatin1(folder)), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) found << QDir(root).relativeFilePath(files.next());
  }
  found.sort();
  return found;
}

int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

struct Difference {
  int outliers = 0;   // pixels beyond the channel tolerance
  int largest = 0;    // the largest channel distance seen
};

Difference compare(const QImage& first, const QImage& second) {
  const QImage a = first.convertToFormat(QImage::Format_ARGB32);
  const QImage b = second.convertToFormat(QImage::Format_ARGB32);
  Difference difference;
  for (int y = 0; y < a.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int distance = channelDistance(lineA[x], lineB[x]);
      difference.largest = std::max(difference.largest, distance);
      if (distance > kChannelTolerance) ++difference.outliers;
    }
  }
  return difference;
}

class RenderedPicturesTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
    rendered_ = new QTemporaryDir;
    QProcess renderer;
    renderer.start(QStringLiteral(WYRDLING_RENDERER), {rendered_->path()});
    rendererFinished_ = renderer.waitForFinished(-1) && renderer.exitStatus() == QProcess::NormalExit &&
                        renderer.exitCode() == 0;
  }
  static void TearDownTestSuite() { delete rendered_; }

  static inline QTemporaryDir* rendered_ = nullptr;
  static inline bool rendererFinished_ = false;
  const QString committed_ = QStringLiteral(WYRDLING_RESOURCES_DIR);
};

TEST_F(RenderedPicturesTest, DrawsExactlyTheCommittedFiles) {
  ASSERT_TRUE(rendererFinished_);
  EXPECT_EQ(picturesUnder(rendered_->path()), picturesUnder(committed_));
}

TEST_F(RenderedPicturesTest, EveryCommittedPictureHasTheRenderedPixels) {
  ASSERT_TRUE(rendererFinished_);
  const QStringList files = picturesUnder(committed_);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QImage committed(QDir(committed_).filePath(file));
    const QImage drawn(QDir(rendered_->path()).filePath(file));
    ASSERT_FALSE(committed.isNull());
    ASSERT_FALSE(drawn.isNull());
    ASSERT_EQ(committed.size(), drawn.size());
    // The same kind of file: a palette picture stays one, with as many colours.
    EXPECT_EQ(committed.format(), drawn.format());
    EXPECT_EQ(committed.colorCount(), drawn.colorCount());

    const Difference difference = compare(committed, drawn);
    const qint64 pixels = qint64(committed.width()) * committed.height();
    EXPECT_LE(qint64(difference.outliers) * 1000, pixels * kOutlierPerMille)
        << difference.outliers << " of " << pixels << " pixels differ by up to " << difference.largest
        << " of 255; render again into resources (see tools/README.md) and commit the pictures";
  }
}

// The comparison itself: a picture drawn differently is caught, a rounding difference is not.
TEST(PictureComparison, ToleratesRoundingButNotAChangedDrawing) {
  QImage original(40, 25, QImage::Format_ARGB32);
  original.fill(qRgb(120, 60, 30));

  QImage rounded = original;
  for (int x = 0; x < 40; ++x) rounded.setPixel(x, 3, qRgb(120 + kChannelTolerance, 60, 30 - kChannelTolerance));
  EXPECT_EQ(compare(original, rounded).outliers, 0);

  QImage recoloured = original;
  recoloured.fill(qRgb(120, 60, 31 + kChannelTolerance));
  EXPECT_EQ(compare(original, recoloured).outliers, 1000);

  QImage transparentCorner = original;
  transparentCorner.setPixel(0, 0, qRgba(120, 60, 30, 0));
  EXPECT_EQ(compare(original, transparentCorner).outliers, 1);
}

}  // namespace

}  // namespace wyrdling
