// The program ends when its last window closes: an information window left open keeps it running
// after the main window has closed, and closing that window then ends the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QAction>
#include <QTimer>

#include "app/information/information_windows.h"
#include "information/scripted_starter.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace wyrdling {

namespace {

QWidget* visibleWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace

// The main window with the About window open over it, as the Help menu opens it.
class ProgramEnd : public testing::Test {
protected:
  void SetUp() override {
    main = new frmWyrdling(dialogs, programFolder.path());
    main->setHelpCommands({[this] { informationWindows.openAbout(); }, {}, {}});
    main->show();
    main->findChild<QAction*>("mnuHelpAbout")->trigger();
    // Ends the event loop with a failure when the program did not end by itself; gone with the test.
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(5000);
  }

  QTemporaryDir programFolder;
  ScriptedDialogs dialogs;
  ScriptedStarter starter;
  InformationWindows informationWindows{dialogs, starter};
  QPointer<frmWyrdling> main;
  QTimer failsafe;
};

TEST_F(ProgramEnd, AnOpenInformationWindowKeepsTheProgramRunningAfterTheMainWindowCloses) {
  bool aboutOutlivedMain = false;
  // Once the main window is gone (not after some time, which a busy machine may not keep to), the
  // About window must still be there; closing it then ends the program.
  QObject::connect(main, &QObject::destroyed, [&] {
    QTimer::singleShot(0, [&] {
      QWidget* about = visibleWindow("frmAbout");
      aboutOutlivedMain = about != nullptr;
      if (about) about->close();
    });
  });
  QTimer::singleShot(0, [&] { main->close(); });

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(aboutOutlivedMain);
}

TEST_F(ProgramEnd, ExitWithoutChangesEndsAtOnceWhateverWindowsAreOpen) {
  QTimer::singleShot(0, [&] { main->findChild<QAction*>("mnuFileExit")->trigger(); });

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_NE(visibleWindow("frmAbout"), nullptr);  // nothing was closed one by one
  delete visibleWindow("frmAbout");
  delete main.data();
}

}  // namespace wyrdling
