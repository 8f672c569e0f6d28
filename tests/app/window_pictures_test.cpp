// Each window against its background picture: the picture covers the client area from the top-left
// corner, and what the window paints there is the picture itself, unscaled, in the rendition whose
// pixels match the screen's device pixels (this program also runs with two device pixels to a pixel).
// With a large desktop font the window grows, and the picture with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/information/about_window.h"
#include "app/information/help_window.h"
#include "app/information/register_window.h"
#include "app/information/scripted_starter.h"
#include "app/splash_window.h"
#include "support/scripted_dialogs.h"
#include "ui/background_picture.h"
#include "ui/main_window.h"

namespace wyrdling {

namespace {

// What the windows need to be built; they must outlive them.
struct Services {
  ScriptedDialogs dialogs;
  ScriptedStarter starter;
  QTemporaryDir programFolder;
};

struct WindowPicture {
  const char* window;
  std::function<FormWindow*(Services&)> create;
  const char* picture;
  QSize clientSize;
  QSize pictureSize;
};

void PrintTo(const WindowPicture& row, std::ostream* out) { *out << row.window; }

// The splash is only measured here, never loaded, so it never asks for the main window.
frmWyrdling& noMainWindow() { throw std::logic_error("the splash asked for the main window"); }

const WindowPicture kWindows[] = {
    // The splash picture is 2 pixels larger than the client area: it just covers it.
    {"frmSplash", [](Services&) { return new frmSplash(noMainWindow); },
     ":/pictures/splash.png", {598, 368}, {600, 370}},
    // Only the top-left corner of the main picture shows.
    {"frmWyrdling", [](Services& s) { return new frmWyrdling(s.dialogs, s.programFolder.path()); },
     ":/pictures/main.gif", {426, 457}, {800, 600}},
    {"frmAbout", [](Services& s) { return new frmAbout(s.dialogs, s.starter); },
     ":/pictures/about.png", {382, 237}, {382, 237}},
    {"frmHelp", [](Services&) { return new frmHelp(); }, ":/pictures/information.png", {491, 443}, {491, 443}},
    {"frmRegister", [](Services&) { return new frmRegister(); }, ":/pictures/register.png", {402, 246},
     {402, 246}},
};

// Sets the desktop font for as long as it lives.
class DesktopFont {
public:
  explicit DesktopFont(qreal points) {
    QFont font = saved_;
    font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(saved_); }
  DesktopFont(const DesktopFont&) = delete;
  DesktopFont& operator=(const DesktopFont&) = delete;

private:
  QFont saved_ = QApplication::font();
};

// A desktop font small enough for every window to keep the size its layout gives it.
constexpr qreal kLayoutFontPoints = 7;

// The client area as it shows on the screen, in device pixels.
QImage shown(const FormWindow& window) {
  QImage image = window.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  return image;
}

class WindowPictureTest : public ::testing::TestWithParam<WindowPicture> {
protected:
  void SetUp() override {
    ASSERT_TRUE(services.programFolder.isValid());
    window.reset(GetParam().create(services));
    devicePixelRatio = qRound(window->devicePixelRatioF());
    const QString rendition = BackgroundPicture::renditionPath(QString::fromLatin1(GetParam().picture), devicePixelRatio);
    picture = QImage(rendition).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull()) << rendition.toStdString();
    picture.setDevicePixelRatio(1.0);
  }

  // The client area's device pixels where none of its controls sits.
  QList<QPoint> uncoveredPixels() const {
    QWidget* area = window->clientArea();
    QList<QRect> controls;
    for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect& g = control->geometry();
      controls << QRect(g.topLeft() * devicePixelRatio, g.size() * devicePixelRatio);
    }
    QList<QPoint> pixels;
    for (int y = 0; y < area->height() * devicePixelRatio; ++y) {
      for (int x = 0; x < area->width() * devicePixelRatio; ++x) {
        const QPoint pixel(x, y);
        if (std::none_of(controls.begin(), controls.end(), [&](const QRect& r) { return r.contains(pixel); })) {
          pixels << pixel;
        }
      }
    }
    return pixels;
  }

  DesktopFont font{kLayoutFontPoints};
  Services services;
  // Never closed, so deleted here rather than by closing.
  std::unique_ptr<FormWindow> window;
  int devicePixelRatio = 1;
  QImage picture;
};

TEST_P(WindowPictureTest, PictureCoversTheClientArea) {
  const QSize clientSize = window->clientArea()->size();
  EXPECT_EQ(clientSize, GetParam().clientSize) << clientSize.width() << " x " << clientSize.height();
  EXPECT_EQ(picture.size(), GetParam().pictureSize * devicePixelRatio) << picture.width() << " x " << picture.height();
  EXPECT_GE(picture.width(), clientSize.width() * devicePixelRatio);
  EXPECT_GE(picture.height(), clientSize.height() * devicePixelRatio);
}

// A picture that failed to load, or one drawn scaled or moved, differs from the file somewhere
// outside the controls; the corners are always among the pixels compared.
TEST_P(WindowPictureTest, PictureIsDrawnUnscaledFromTheTopLeft) {
  const QImage drawn = shown(*window);
  ASSERT_EQ(drawn.size(), window->clientArea()->size() * devicePixelRatio);

  const QList<QPoint> pixels = uncoveredPixels();
  const int right = drawn.width() - 1;
  const int bottom = drawn.height() - 1;
  for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
    EXPECT_TRUE(pixels.contains(corner)) << "a control covers corner " << corner.x() << ", " << corner.y();
  }

  QSet<QRgb> pictureColours;
  int differing = 0;
  for (const QPoint pixel : pixels) {
    const QRgb expected = picture.pixel(pixel);
    pictureColours << expected;
    if (drawn.pixel(pixel) != expected && differing++ == 0) {
      ADD_FAILURE() << "first difference at " << pixel.x() << ", " << pixel.y() << ": drawn " << std::hex
                    << drawn.pixel(pixel) << ", picture " << expected;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << pixels.size() << " pixels compared";
  // A flat picture could not tell a drawn picture from a plain background.
  EXPECT_GT(pictureColours.size(), 16) << "the compared part of the picture is nearly flat";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPictureTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.window); });

// The mean colour of each block of this many device pixels a side, where no control covers it.
constexpr int kBlock = 16;

// With a 16-point desktop font the window is larger than its layout, and the picture grows with it:
// each part of the window shows the part of the picture laid out there, drawn from the larger
// rendition. Scaling smooths single pixels in ways that differ between processors and methods, so
// blocks of pixels are compared by their mean colour, and a few blocks on sharp edges may differ.
class GrownWindowPictureTest : public ::testing::TestWithParam<WindowPicture> {};

TEST_P(GrownWindowPictureTest, PictureGrowsWithTheWindow) {
  const DesktopFont font(16);
  Services services;
  ASSERT_TRUE(services.programFolder.isValid());
  const std::unique_ptr<FormWindow> window(GetParam().create(services));
  // Only the picture: the controls would cover it, the help text all of it.
  for (QWidget* control : window->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->hide();
  const QImage drawn = shown(*window);
  const qreal growth = window->clientArea()->width() / qreal(GetParam().clientSize.width());
  ASSERT_GT(growth, 1.7);

  // The larger rendition, grown as the window grew and measured in device pixels.
  const QString path = QString::fromLatin1(GetParam().picture);
  const QImage larger = QImage(BackgroundPicture::renditionPath(path, 2)).convertToFormat(QImage::Format_RGB32);
  const QSizeF laidOutSize = QSizeF(QImage(path).size());
  const QImage expected = larger.scaled((laidOutSize * growth * window->devicePixelRatioF()).toSize(),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  auto mean = [](const QImage& image, const QRect& block) {
    long long red = 0, green = 0, blue = 0;
    for (int y = block.top(); y <= block.bottom(); ++y) {
      for (int x = block.left(); x <= block.right(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        red += qRed(pixel);
        green += qGreen(pixel);
        blue += qBlue(pixel);
      }
    }
    const long long count = qint64(block.width()) * block.height();
    return std::array<int, 3>{int(red / count), int(green / count), int(blue / count)};
  };
  int blocks = 0;
  int differing = 0;
  const QSize compared = drawn.size().boundedTo(expected.size());
  for (int top = 0; top + kBlock <= compared.height(); top += kBlock) {
    for (int left = 0; left + kBlock <= compared.width(); left += kBlock) {
      const QRect block(left, top, kBlock, kBlock);
      const auto a = mean(drawn, block);
      const auto b = mean(expected, block);
      ++blocks;
      if (std::abs(a[0] - b[0]) > 12 || std::abs(a[1] - b[1]) > 12 || std::abs(a[2] - b[2]) > 12) ++differing;
    }
  }
  EXPECT_GT(blocks, 100);
  // Sharp edges smooth a little differently; a picture drawn unscaled or moved differs nearly everywhere.
  EXPECT_LE(differing * 50, blocks) << differing << " of " << blocks << " blocks differ";
}

INSTANTIATE_TEST_SUITE_P(Windows, GrownWindowPictureTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace

}  // namespace wyrdling
