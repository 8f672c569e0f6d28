// The main window's layout: controls, tab order, menus and their keys, and the set-up each activation runs.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "ui/main_window_fixture.h"

namespace wyrdling {

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThemAndTabRunsInItsOrder) {
  struct Control {
    const char* name;
    QRect geometry;  // pixels in the client area
  };
  const Control controls[] = {
      {"txtFirst", {8, 128, 81, 25}},   {"txtMid", {104, 128, 81, 25}},   {"txtLast", {200, 128, 81, 25}},
      {"lstFirst", {8, 160, 81, 290}},  {"lstMid", {104, 160, 81, 290}},  {"lstLast", {200, 160, 81, 290}},
      {"cmdGenerate", {296, 128, 121, 25}}, {"txtHeader", {8, 8, 409, 89}}, {"txtGenName", {296, 160, 121, 290}},
      {"lblFirst", {8, 104, 81, 17}},   {"lblMid", {104, 104, 81, 17}},   {"lblLast", {200, 104, 81, 17}},
  };
  for (const Control& control : controls) {
    auto* widget = window->findChild<QWidget*>(control.name);
    ASSERT_NE(widget, nullptr) << control.name;
    EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    EXPECT_EQ(widget->parentWidget(), window->clientArea()) << control.name;
  }
  EXPECT_EQ(window->clientArea()->size(), QSize(426, 457));
  EXPECT_EQ(window->clientArea()->y(), control<QMenuBar>("menuBar")->height());
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

  // With the 9-point font the tests run with, showing the window needs no more room.
  showAndActivate();
  EXPECT_EQ(window->clientArea()->size(), QSize(426, 457));
  EXPECT_EQ(control<QWidget>("txtGenName")->geometry(), QRect(296, 160, 121, 290));
  const QStringList order = {"txtFirst", "txtMid", "txtLast", "lstFirst", "lstMid",
                             "lstLast", "cmdGenerate", "txtHeader", "txtGenName", "txtFirst"};
  control<EntryBox>("txtFirst")->setFocus();
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited, order);
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithExactCaptionsKeysAndNoMarks) {
  // Caption, then the keys the menu shows beside it: the desktop's own where it has them (these are
  // the keys where it has none for Save As and Exit).
  const QStringList expected = {
      "mnuFile &File",
      "  mnuFileNew &New Ctrl+N", "  mnuFileOpen &Open Ctrl+O", "  mnuFileSave &Save  Ctrl+S",
      "  mnuFileSaveAs Sa&ve As Ctrl+Shift+S", "  mnuFileExit E&xit Ctrl+Q", "  mnuSep1 -",
      "  mnuGenerate &Generate Names F5",
      "mnuSettings Se&ttings",
      "  mnuSettingsLess8 &< 8 Char", "  mnuSettingsGr8 &> 8 Char", "  mnuSettings8_10 8 > 1&0 Char",
      "  mnuSettings8_12 8 > 1&2 Char",
      "mnuHelp &Help",
      "  mnuHelpAbout &About", "  mnuAboutHelp &Information F1", "  mnuAboutRegister &Register",
  };
  QStringList tree;
  for (QAction* top : control<QMenuBar>("menuBar")->actions()) {
    tree << top->menu()->objectName() + " " + top->text();
    for (QAction* item : top->menu()->actions()) {
      QString line = "  " + item->objectName() + " " + (item->isSeparator() ? QStringLiteral("-") : item->text());
      if (!item->shortcut().isEmpty()) line += " " + item->shortcut().toString(QKeySequence::PortableText);
      tree << line;
      EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    }
  }
  EXPECT_EQ(tree, expected);
}

// The keys work wherever the focus is in the window, also in the boxes that take typing.
TEST_F(MainWindowTest, ShortcutKeysRunTheirCommandsFromAnyControl) {
  struct Key {
    const char* item;
    QKeySequence keys;
  };
  const Key keys[] = {
      {"mnuFileNew", QKeySequence(QStringLiteral("Ctrl+N"))},
      {"mnuFileOpen", QKeySequence(QStringLiteral("Ctrl+O"))},
      {"mnuFileSave", QKeySequence(QStringLiteral("Ctrl+S"))},
      {"mnuFileSaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
      {"mnuFileExit", QKeySequence(QStringLiteral("Ctrl+Q"))},
      {"mnuGenerate", QKeySequence(Qt::Key_F5)},
      {"mnuAboutHelp", QKeySequence(Qt::Key_F1)},
  };
  showAndActivate();
  for (const char* focus : {"txtFirst", "txtHeader", "txtGenName", "lstMid", "cmdGenerate"}) {
    for (const Key& key : keys) {
      control<QWidget>(focus)->setFocus();
      // The commands themselves run as their items do; their dialogs answer Cancel here.
      QSignalSpy triggered(control<QAction>(key.item), &QAction::triggered);
      QTest::keySequence(QApplication::focusWidget(), key.keys);
      EXPECT_EQ(triggered.count(), 1) << key.item << " from " << focus;
    }
  }
}

TEST_F(MainWindowTest, ActivationSetUpReplacesTheCreationTexts) {
  EXPECT_EQ(window->windowTitle(), "MyApp");
  EXPECT_EQ(control<EntryBox>("txtFirst")->text(), "txtFirst");
  EXPECT_EQ(control<EntryBox>("txtMid")->text(), "txtMid");
  EXPECT_EQ(control<QPushButton>("cmdGenerate")->text(), "cmd&Generate");
  EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(),
            "File Name\r\nAuthor Name\r\nDescription 1\r\nDescription 2\r\nDescription 3\r\nDescription 4\r\n");
  EXPECT_EQ(control<TextBox>("txtGenName")->crLfText(), QString());
  EXPECT_FALSE(window->CommonDialog1.CancelError);

  showAndActivate();
  EXPECT_EQ(control<EntryBox>("txtFirst")->text(), QString());
  EXPECT_EQ(control<EntryBox>("txtMid")->text(), QString());
  EXPECT_EQ(control<EntryBox>("txtLast")->text(), QString());
  EXPECT_EQ(control<QPushButton>("cmdGenerate")->text(), "&Generate Names");
  EXPECT_EQ(control<QLabel>("lblMid")->text(), "Middle");
  EXPECT_TRUE(window->CommonDialog1.CancelError);
  EXPECT_EQ(window->CommonDialog1.Filter, "(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*");
}

TEST_F(MainWindowTest, ActivationRunsAfterAnotherProgramWindowButNotAfterADialog) {
  showAndActivate();
  control<EntryBox>("txtFirst")->setText("typed");

  // A message box (any dialog that is not one of the program's windows) comes and goes.
  auto* box = new QDialog(window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
  activate(box);
  box->close();
  activate(window);
  EXPECT_EQ(control<EntryBox>("txtFirst")->text(), "typed");

  // Another window of the program becomes active, then the main window again.
  auto* other = new FormWindow("frmOther", QSize(750, 750), QString());
  other->show();
  activate(other);
  activate(window);
  EXPECT_EQ(control<EntryBox>("txtFirst")->text(), QString());
  other->close();
}

}  // namespace wyrdling
