// Texts that the splash and the About window share, so the two always read the same.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "programs/program_info.h"

namespace wyrdling {

// "Version 3.1.5": major, minor and revision number.
inline QString versionText() {
  return QCoreApplication::translate("ProgramTexts", "Version %1").arg(program_info::versionNumbers());
}

// The disclaimer; its three sentences follow each other without a space, as the program has always shown them.
inline QString warningText() {
  return QCoreApplication::translate(
      "ProgramTexts",
      "Warning:\r\n"
      "The use of this program is strictly for entertainment purposes only."
      "Should any personal injury or electronic injury occur while running or attempting to run "
      "this program,"
      "the author assumes absolutely no responsibility whatsoever.");
}

}  // namespace wyrdling
