// What the user first sees is the finished window even on a desktop that never activates the
// program's windows (focus-stealing prevention, a click elsewhere during the splash, no window manager).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/information/information_windows.h"
#include "app/splash_window.h"
#include "app/information/scripted_starter.h"
#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace wyrdling {

namespace {

// Swallows every activation the desktop would give a window of the program.
class RefuseActivation : public QObject {
protected:
  // Only activations aimed at a FormWindow are counted and swallowed. Returning true stops the
  // event before the window sees it, while every other event passes on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && qobject_cast<FormWindow*>(watched)) {
      ++refused;
      return true;
    }
    return false;
  }

public:
  // Tests check this is above zero, so a pass shows that activations really were refused, not just
  // that none were attempted.
  int refused = 0;
};

class FirstShowTest : public testing::Test {
protected:
  // The filter is installed on the whole application, so it also catches windows made later in the
  // test, such as the splash and the main window.
  void SetUp() override { qApp->installEventFilter(&refusal); }
  // The filter goes first so that deleting windows is not counted. Windows are gathered as
  // QPointers before any is deleted, because deleting one may delete others it owns; such a
  // pointer then reads null, and deleting null does nothing.
  void TearDown() override {
    qApp->removeEventFilter(&refusal);
    QList<QPointer<FormWindow>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* form = qobject_cast<FormWindow*>(window)) windows << form;
    }
    for (const QPointer<FormWindow>& window : windows) delete window.data();
  }

  static QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
  }

  // Finds the control by object name and reads its text if it is a label, line edit or push
  // button. Any other or missing control gives "<no name>", so a failing expectation shows which
  // control was absent instead of crashing.
  static QString text(QWidget* window, const char* control) {
    QObject* found = window->findChild<QObject*>(QString::fromLatin1(control));
    if (auto* label = qobject_cast<QLabel*>(found)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(found)) return box->text();
    if (auto* button = qobject_cast<QPushButton*>(found)) return button->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(control));
  }

  RefuseActivation refusal;
  QTemporaryDir programFolder;
  ScriptedDialogs dialogs;
  ScriptedStarter starter;
};

TEST_F(FirstShowTest, SplashHandsOverToAFinishedMainWindow) {
  QPointer<frmWyrdling> main;
  // The factory builds and loads the main window on its first call and returns that same window on
  // every later call.
  auto* splash = new frmSplash([&]() -> frmWyrdling& {
    if (!main) {
      main = new frmWyrdling(dialogs, programFolder.path());
      main->Form_Load();
    }
    return *main;
  }, 50);
  // The splash deletes itself on handover; the QPointer turns null then, which is what the wait
  // below polls for.
  QPointer<frmSplash> watched = splash;
  splash->Form_Load();
  splash->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }));
  ASSERT_FALSE(main.isNull());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

  // Confirms that the windows really were refused activation, so the checks below ran under that
  // condition.
  EXPECT_GT(refusal.refused, 0);
  // The main window must be fully loaded: empty name boxes, captions set and its common dialog
  // configured.
  EXPECT_EQ(text(main, "txtFirst"), QString());
  EXPECT_EQ(text(main, "txtMid"), QString());
  EXPECT_EQ(text(main, "txtLast"), QString());
  EXPECT_EQ(text(main, "cmdGenerate"), "&Generate Names");
  EXPECT_EQ(text(main, "lblMid"), "Middle");
  EXPECT_TRUE(main->CommonDialog1.CancelError);
  EXPECT_EQ(main->CommonDialog1.Filter, "(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*");
}

TEST_F(FirstShowTest, InformationAndRegisterShowTheirTexts) {
  InformationWindows windows(dialogs, starter);
  windows.openHelp();
  windows.openRegister();
  QWidget* help = visibleWindow("frmHelp");
  QWidget* reg = visibleWindow("frmRegister");
  ASSERT_NE(help, nullptr);
  ASSERT_NE(reg, nullptr);
  // Delivers the events still pending, including activation requests, before the counter and texts
  // are checked.
  QApplication::processEvents();

  EXPECT_GT(refusal.refused, 0);
  EXPECT_EQ(help->windowTitle(), "Wyrdling Help");
  EXPECT_TRUE(text(help, "lblHelp").startsWith("To start, OPEN a name file"));
  EXPECT_EQ(reg->windowTitle(), "Wyrdling Register");
  for (const char* label : {"lblRegister", "lblAddress", "lblEmail"}) EXPECT_FALSE(text(reg, label).isEmpty()) << label;
}

}  // namespace

}  // namespace wyrdling
