// Opens the About, Information and Register windows for the Help menu: modeless and without an owner,
// each at most once; asking again for an open one brings it to the front.
#pragma once

#include <QPointer>

namespace wyrdling {

class ProgramStarter;
class UserDialogs;
class frmAbout;
class frmHelp;
class frmRegister;

class InformationWindows {
public:
  // The services are used by the About window's System Info button. The windows may outlive this
  // object (they stay open when the main window closes), so the services must live until the program ends.
  InformationWindows(UserDialogs& dialogs, ProgramStarter& starter);

  void openAbout();
  void openHelp();
  void openRegister();

private:
  UserDialogs& dialogs_;
  ProgramStarter& starter_;

  QPointer<frmAbout> about_;
  QPointer<frmHelp> help_;
  QPointer<frmRegister> register_;
};

}  // namespace wyrdling
