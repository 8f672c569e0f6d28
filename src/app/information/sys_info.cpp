/*
 * Starts the system-information tool and, when it does not start, shows a plain message box under
 * the program's title.
 */
#include "app/information/sys_info.h"

#include <QCoreApplication>
#include <exception>

#include "app/information/system_information_tool.h"
#include "programs/program_info.h"
#include "ui/user_dialogs.h"

namespace wyrdling {

void StartSysInfo(ProgramStarter& starter, UserDialogs& dialogs, QWidget* messageParent) {
  bool started = false;
  // Any std::exception from the lookup, such as EmptyRegistryValue, counts as not started, so the
  // user sees the same message as for a false result.
  try {
    started = startSystemInformationTool(starter);
  } catch (const std::exception&) {
    started = false;
  }
  if (!started) {
    dialogs.showMessage(messageParent, program_info::kTitle,
                        QCoreApplication::translate("StartSysInfo", "System Information Is Unavailable At This Time"), MessageIcon::None);
  }
}

}  // namespace wyrdling
