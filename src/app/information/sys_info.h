// Starts the system's own system-information tool from the About window, or says it is unavailable.
#pragma once

class QWidget;

namespace wyrdling {

class ProgramStarter;
class UserDialogs;

// Starts the tool (see system_information_tool.h); when nothing starts, whatever the reason, a
// message box owned by messageParent tells the user.
void StartSysInfo(ProgramStarter& starter, UserDialogs& dialogs, QWidget* messageParent);

}  // namespace wyrdling
