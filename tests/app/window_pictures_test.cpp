// Each window against its background picture: the picture covers the client area from the top-left
// corner, and what the window paints there is the picture itself, unscaled.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/information/about_window.h"
#include "app/information/help_window.h"
#include "app/information/register_window.h"
#include "app/information/scripted_starter.h"
#include "app/splash_window.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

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

class WindowPictureTest : public ::testing::TestWithParam<WindowPicture> {
protected:
  void SetUp() override {
    ASSERT_TRUE(services.programFolder.isValid());
    window.reset(GetParam().create(services));
    picture = QImage(QString::fromLatin1(GetParam().picture)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull()) << GetParam().picture;
  }

  // The client area's pixels where none of its controls sits.
  QList<QPoint> uncoveredPixels() const {
    QWidget* area = window->clientArea();
    QList<QRect> controls;
    for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      controls << control->geometry();
    }
    QList<QPoint> pixels;
    for (int y = 0; y < area->height(); ++y) {
      for (int x = 0; x < area->width(); ++x) {
        const QPoint pixel(x, y);
        if (std::none_of(controls.begin(), controls.end(), [&](const QRect& r) { return r.contains(pixel); })) {
          pixels << pixel;
        }
      }
    }
    return pixels;
  }

  Services services;
  // Never closed, so deleted here rather than by closing.
  std::unique_ptr<FormWindow> window;
  QImage picture;
};

TEST_P(WindowPictureTest, PictureCoversTheClientArea) {
  const QSize clientSize = window->clientArea()->size();
  EXPECT_EQ(clientSize, GetParam().clientSize) << clientSize.width() << " x " << clientSize.height();
  EXPECT_EQ(picture.size(), GetParam().pictureSize) << picture.width() << " x " << picture.height();
  EXPECT_GE(picture.width(), clientSize.width());
  EXPECT_GE(picture.height(), clientSize.height());
}

// A picture that failed to load, or one drawn scaled or moved, differs from the file somewhere
// outside the controls; the corners are always among the pixels compared.
TEST_P(WindowPictureTest, PictureIsDrawnUnscaledFromTheTopLeft) {
  const QImage drawn = window->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.size(), window->clientArea()->size());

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

}  // namespace
