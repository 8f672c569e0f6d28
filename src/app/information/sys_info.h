// Starts the system's own system-information tool from the About window, or says it is unavailable.
#pragma once

#include <QString>

class ProgramStarter;
class QWidget;
class SystemRegistry;
class UserDialogs;

// With a registry: the command line under "SOFTWARE\Microsoft\Shared Tools\MSINFO", else MSINFO32.EXE in
// the folder under "SOFTWARE\Microsoft\Shared Tools Location". Without one: the first desktop
// system-information tool found on the search path. When nothing starts, whatever the reason, a
// message box owned by messageParent tells the user.
void StartSysInfo(SystemRegistry& registry, ProgramStarter& starter, UserDialogs& dialogs, QWidget* messageParent);
