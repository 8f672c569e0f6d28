// The program ends when its last window closes: an information window left open keeps it running
// after the main window has closed, and closing that window then ends the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QAction>
#include <QTimer>

#include "app/information/information_windows.h"
#include "information/scripted_registry.h"
#include "information/scripted_starter.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace {

QWidget* visibleWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace

TEST(ProgramEnd, AnOpenInformationWindowKeepsTheProgramRunningAfterTheMainWindowCloses) {
  QTemporaryDir programFolder;
  ScriptedDialogs dialogs;
  ScriptedRegistry registry;
  ScriptedStarter starter;
  InformationWindows informationWindows(dialogs, registry, starter);
  QPointer<frmWyrdling> main = new frmWyrdling(dialogs, programFolder.path());
  main->setHelpCommands({[&] { informationWindows.openAbout(); }, {}, {}});
  main->show();
  main->mnuHelpAbout->trigger();

  bool aboutOutlivedMain = false;
  QTimer::singleShot(0, [&] { main->close(); });
  QTimer::singleShot(200, [&] {
    QWidget* about = visibleWindow("frmAbout");
    aboutOutlivedMain = main.isNull() && about != nullptr;
    if (about) about->close();
  });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // the program failed to end

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(aboutOutlivedMain);
}

TEST(ProgramEnd, ExitEndsAtOnceWhateverWindowsAreOpen) {
  QTemporaryDir programFolder;
  ScriptedDialogs dialogs;
  ScriptedRegistry registry;
  ScriptedStarter starter;
  InformationWindows informationWindows(dialogs, registry, starter);
  QPointer<frmWyrdling> main = new frmWyrdling(dialogs, programFolder.path());
  main->setHelpCommands({[&] { informationWindows.openAbout(); }, {}, {}});
  main->show();
  main->mnuHelpAbout->trigger();
  main->document().addEntry(NamePart::First, "unsaved");

  QTimer::singleShot(0, [&] { main->mnuFileExit->trigger(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // Exit did not end the program

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_NE(visibleWindow("frmAbout"), nullptr);  // nothing was closed one by one
  delete visibleWindow("frmAbout");
  delete main.data();
}
