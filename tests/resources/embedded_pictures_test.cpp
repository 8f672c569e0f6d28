// The pictures embedded in the program: each one is there, in its format and at its exact size.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include "support/qt_printing.h"

namespace wyrdling {

namespace {

struct EmbeddedPicture {
  const char* path;
  const char* format;
  QSize size;
};

void PrintTo(const EmbeddedPicture& picture, std::ostream* out) { *out << picture.path; }

class EmbeddedPictureTest : public ::testing::TestWithParam<EmbeddedPicture> {};

TEST_P(EmbeddedPictureTest, HasItsFormatAndSize) {
  const EmbeddedPicture& expected = GetParam();
  QImageReader reader(QString::fromLatin1(expected.path));
  // The bytes, not the name, must say what the picture is.
  reader.setDecideFormatFromContent(true);
  // Asked before reading: once the picture is read, the reader has nothing left to tell.
  EXPECT_EQ(reader.format().toStdString(), expected.format);
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.size(), expected.size) << image.width() << " x " << image.height();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EmbeddedPictureTest,
    ::testing::Values(EmbeddedPicture{":/pictures/main.gif", "gif", {800, 600}},
                      EmbeddedPicture{":/pictures/splash.png", "png", {600, 370}},
                      EmbeddedPicture{":/pictures/about.png", "png", {382, 237}},
                      EmbeddedPicture{":/pictures/information.png", "png", {491, 443}},
                      EmbeddedPicture{":/pictures/register.png", "png", {402, 246}},
                      // Each background at twice its size, for screens with two device pixels to a pixel.
                      EmbeddedPicture{":/pictures/main@2x.gif", "gif", {1600, 1200}},
                      EmbeddedPicture{":/pictures/splash@2x.png", "png", {1200, 740}},
                      EmbeddedPicture{":/pictures/about@2x.png", "png", {764, 474}},
                      EmbeddedPicture{":/pictures/information@2x.png", "png", {982, 886}},
                      EmbeddedPicture{":/pictures/register@2x.png", "png", {804, 492}},
                      EmbeddedPicture{":/pictures/icon.png", "png", {32, 32}},
                      EmbeddedPicture{":/pictures/icon.ico", "ico", {32, 32}}));

// Qt decodes a GIF to true colour, so the palette is read from the file's logical screen
// descriptor: signature, width, height, then a packed byte whose top bit says a global palette
// follows and whose low three bits n give its size, 2^(n+1) entries.
TEST(MainPicture, IsGif89aWithAPaletteOf256Colours) {
  for (const char* path : {":/pictures/main.gif", ":/pictures/main@2x.gif"}) {
    QFile file(QString::fromLatin1(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QByteArray header = file.read(13);
    ASSERT_EQ(header.size(), 13) << path;
    EXPECT_EQ(header.left(6).toStdString(), "GIF89a") << path;
    const auto packed = static_cast<unsigned char>(header[10]);
    EXPECT_TRUE(packed & 0x80) << path << ": no global palette";
    EXPECT_EQ(2 << (packed & 0x07), 256) << path;
  }
}

TEST(WindowIcon, HasAtMostSixteenColours) {
  for (const char* path : {":/pictures/icon.png", ":/pictures/icon.ico"}) {
    const QImage icon = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull()) << path;
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16) << path;
    EXPECT_GT(colours.size(), 2) << path << " is blank";
  }
}

}  // namespace

}  // namespace wyrdling
