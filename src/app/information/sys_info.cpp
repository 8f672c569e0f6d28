#include "app/information/sys_info.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <exception>
#include <vector>

#include "app/information/get_key_value.h"
#include "app/information/program_starter.h"
#include "app/information/system_registry.h"
#include "common/program_info.h"
#include "ui/user_dialogs.h"

namespace {

struct DesktopTool {
  QString program;
  QStringList arguments;
};

// Dedicated system-information tools first, then the information pages of the desktops' settings.
const std::vector<DesktopTool>& desktopTools() {
  static const std::vector<DesktopTool> tools = {
      {QStringLiteral("hardinfo2"), {}},
      {QStringLiteral("hardinfo"), {}},
      {QStringLiteral("kinfocenter"), {}},
      {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
      {QStringLiteral("cinnamon-settings"), {QStringLiteral("info")}},
      {QStringLiteral("xfce4-about"), {}},
  };
  return tools;
}

// Starts what a command line names, without a shell. A line that names an existing file is that file
// (registry paths hold spaces without quotes); any other is split into program and arguments.
bool startCommandLine(ProgramStarter& starter, const QString& commandLine) {
  if (QFileInfo(commandLine).isFile()) return starter.start(commandLine, {});
  QStringList words = QProcess::splitCommand(commandLine);
  if (words.isEmpty()) return false;
  const QString program = words.takeFirst();
  return starter.start(program, words);
}

bool startFromRegistry(SystemRegistry& registry, ProgramStarter& starter) {
  QString commandLine;
  if (!GetKeyValue(registry, registry::kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                   QStringLiteral("PATH"), commandLine)) {
    if (!GetKeyValue(registry, registry::kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                     QStringLiteral("MSINFO"), commandLine)) {
      return false;
    }
    const QString tool = commandLine + QDir::separator() + QStringLiteral("MSINFO32.EXE");
    if (!QFileInfo(tool).isFile()) return false;
    commandLine = tool;
  }
  return startCommandLine(starter, commandLine);
}

bool startDesktopTool(ProgramStarter& starter) {
  for (const DesktopTool& tool : desktopTools()) {
    const QString program = starter.findExecutable(tool.program);
    if (!program.isEmpty() && starter.start(program, tool.arguments)) return true;
  }
  return false;
}

}  // namespace

void StartSysInfo(SystemRegistry& registry, ProgramStarter& starter, UserDialogs& dialogs, QWidget* messageParent) {
  bool started = false;
  try {
    started = registry.present() ? startFromRegistry(registry, starter) : startDesktopTool(starter);
  } catch (const std::exception&) {
    started = false;
  }
  if (!started) {
    dialogs.showMessage(messageParent, program_info::kTitle,
                        QStringLiteral("System Information Is Unavailable At This Time"), MessageIcon::None);
  }
}
