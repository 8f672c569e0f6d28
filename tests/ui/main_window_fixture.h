// A main window over a fresh program folder with scripted dialogs, shown and active.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "ui/entry_box.h"
#include "ui/main_window.h"
#include "ui/part_list_box.h"
#include "ui/text_box.h"

namespace wyrdling {

class MainWindowTest : public testing::Test {
protected:
  void SetUp() override {
    window = new frmWyrdling(dialogs, programFolder.path());
    window->setEndProgram([this] { ++endings; });
  }

  void TearDown() override { delete window.data(); }

  void showAndActivate() {
    window->show();
    activate(window);
  }

  static void activate(QWidget* widget) {
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
  }

  NameDocument& document() { return window->document(); }
  NameSession& session() { return window->session(); }
  // A control or menu item of the window, by its objectName.
  template <typename Control>
  Control* control(const char* name) const {
    Control* found = window->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  QTemporaryDir programFolder;
  ScriptedDialogs dialogs;
  QPointer<frmWyrdling> window;
  int endings = 0;
};

}  // namespace wyrdling
