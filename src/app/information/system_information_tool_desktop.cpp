// Linux and other desktops without a registry: the desktop's own system-information tools.
#include "app/information/system_information_tool.h"

#include <QString>
#include <QStringList>
#include <vector>

#include "app/information/program_starter.h"

namespace wyrdling {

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

}  // namespace

bool startSystemInformationTool(ProgramStarter& starter) {
  for (const DesktopTool& tool : desktopTools()) {
    const QString program = starter.findExecutable(tool.program);
    if (!program.isEmpty() && starter.start(program, tool.arguments)) return true;
  }
  return false;
}

}  // namespace wyrdling
