// The About window: title, version, description and disclaimer, and the System Info button.
#pragma once

#include "ui/form_window.h"

class QLabel;
class QPushButton;

namespace wyrdling {

class ProgramStarter;
class UserDialogs;

class frmAbout : public FormWindow {
  Q_OBJECT

public:
  // The services are used by System Info and must outlive the window.
  frmAbout(UserDialogs& dialogs, ProgramStarter& starter);

protected:
  // Enter presses the button that has the focus (OK when none has), Esc presses OK.
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();

  UserDialogs& dialogs_;
  ProgramStarter& starter_;

  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblWarning;
};

}  // namespace wyrdling
