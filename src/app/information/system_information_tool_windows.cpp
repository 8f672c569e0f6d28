// Windows: the tool the registry names.
#include "app/information/system_information_tool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "app/information/get_key_value.h"
#include "app/information/program_starter.h"

namespace wyrdling {

namespace {

// Starts what a command line names, without a shell. A line that names an existing file is that file
// (registry paths hold spaces without quotes); any other is split into program and arguments.
bool startCommandLine(ProgramStarter& starter, const QString& commandLine) {
  if (QFileInfo(commandLine).isFile()) return starter.start(commandLine, {});
  QStringList words = QProcess::splitCommand(commandLine);
  if (words.isEmpty()) return false;
  const QString program = words.takeFirst();
  return starter.start(program, words);
}

}  // namespace

bool startSystemInformationTool(ProgramStarter& starter) {
  QString commandLine;
  if (!GetKeyValue(kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                   commandLine)) {
    if (!GetKeyValue(kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                     QStringLiteral("MSINFO"), commandLine)) {
      return false;
    }
    const QString tool = commandLine + QStringLiteral("\\MSINFO32.EXE");
    if (!QFileInfo(tool).isFile()) return false;
    commandLine = tool;
  }
  return startCommandLine(starter, commandLine);
}

}  // namespace wyrdling
