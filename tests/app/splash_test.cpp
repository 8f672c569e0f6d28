// The splash window: its texts and the hidden main window it loads, and the five-second tick that
// shows the main window in its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/splash_window.h"
#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace wyrdling {

namespace {

// The splash gets a callback that builds and loads the main window on its first call only. loads
// counts how many times the window is built.
class SplashTest : public testing::Test {
protected:
  void SetUp() override {
    splash = new frmSplash([this]() -> frmWyrdling& {
      if (!main) {
        ++loads;
        main = new frmWyrdling(dialogs, programFolder.path());
        main->Form_Load();
      }
      return *main;
    }, 100);
  }

  // Each window is deleted through QPointer::data(), which is null when the window has already
  // been deleted, for example the splash after its tick; deleting null does nothing.
  void TearDown() override {
    delete splash.data();
    delete main.data();
  }

  // Looks the label up by its object name on the splash.
  QString text(const char* label) const { return splash->findChild<QLabel*>(QString::fromLatin1(label))->text(); }

  QTemporaryDir programFolder;
  ScriptedDialogs dialogs;
  QPointer<frmSplash> splash;
  QPointer<frmWyrdling> main;
  int loads = 0;
};

}  // namespace

// Form_Load sets the texts, builds the main window once and leaves it hidden. The temporary
// program folder has no Rules folder, so the main window's document is 20 empty lines.
TEST_F(SplashTest, LoadSetsTheTextsAndLoadsTheMainWindowHiddenWithItsDialogInTheRulesFolder) {
  splash->Form_Load();
  EXPECT_EQ(text("lblVersion"), "Version 3.1.5");
  EXPECT_EQ(text("lblProductName"), "Wyrdling");
  EXPECT_EQ(text("lblPlatform"), "95, 98, ME, 2000, XP");
  EXPECT_FALSE(text("lblCompany").isEmpty());
  EXPECT_EQ(text("lblCopyright"), QString());
  EXPECT_EQ(text("lblWarning"),
            "Warning:\r\nThe use of this program is strictly for entertainment purposes only.Should any personal "
            "injury or electronic injury occur while running or attempting to run this program,the author assumes "
            "absolutely no responsibility whatsoever.");
  ASSERT_EQ(loads, 1);
  EXPECT_EQ(main->CommonDialog1.InitDir, QDir::toNativeSeparators(programFolder.path() + "/Rules/"));
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(main->session().output(), QString("\r\n").repeated(20));  // no Rules folder: an empty document
  // Loading alone does not start Timer1.
  EXPECT_EQ(splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive(), false);
}

// A click, Escape and close() are all ignored: the splash stays visible and the main window stays
// hidden.
TEST_F(SplashTest, TheTickShowsTheMainWindowAndClosesTheSplashWhateverTheUserDoes) {
  splash->Form_Load();
  splash->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
  QTest::mouseClick(splash->clientArea(), Qt::LeftButton);
  QTest::keyClick(splash, Qt::Key_Escape);
  splash->close();
  EXPECT_TRUE(splash->isVisible());
  EXPECT_FALSE(main->isVisible());

  // Waits up to 5000 ms for the splash to be deleted. The main window then shows, and loads stays
  // 1, so the tick reuses the window Form_Load built.
  ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
  ASSERT_FALSE(main.isNull());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(loads, 1);
}

// The default display time is fixed at 5000 ms.
TEST_F(SplashTest, ShowsForFiveSecondsUnlessToldOtherwise) {
  EXPECT_EQ(frmSplash::kShowMilliseconds, 5000);
}

}  // namespace wyrdling
