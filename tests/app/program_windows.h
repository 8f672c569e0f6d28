// Every window of the program, made as the program makes it, with the services it needs.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "app/information/about_window.h"
#include "app/information/help_window.h"
#include "app/information/register_window.h"
#include "app/information/scripted_starter.h"
#include "app/splash_window.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace wyrdling {

class ProgramWindows {
public:
  // Loads each window the way start-up and the Help menu do, and shows it; the main window
  // holds a batch of names made from the bundled sample.
  ProgramWindows() {
    auto* main = new frmWyrdling(dialogs_, programFolder_.path());
    main->Form_Load();
    auto* splash = new frmSplash([main]() -> frmWyrdling& { return *main; });
    splash->Form_Load();
    windows_ = {splash, main, new frmAbout(dialogs_, starter_), new frmHelp(), new frmRegister()};
    for (FormWindow* window : windows_) window->show();
  }
  ~ProgramWindows() {
    for (FormWindow* window : windows_) delete window;
  }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  const std::vector<FormWindow*>& all() const { return windows_; }

private:
  QTemporaryDir programFolder_;
  ScriptedDialogs dialogs_;
  ScriptedStarter starter_;
  std::vector<FormWindow*> windows_;
};

}  // namespace wyrdling
