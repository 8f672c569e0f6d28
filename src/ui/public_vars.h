// basPublicVar: the program-wide RulesPath, the folder of the name files, always ending in a separator.
// Set once at start-up, read by the file commands.
#pragma once

#include <QDir>
#include <QString>

namespace basPublicVar {

inline QString RulesPath;

}  // namespace basPublicVar

// The Rules folder of a program folder: "Rules" and a separator appended, with one separator between
// them unless the program folder is a drive's root and already ends in one.
inline QString rulesPathFor(const QString& programFolder) {
  const QString separator = QDir::separator();
  const QString base = programFolder.endsWith(separator) ? programFolder : programFolder + separator;
  return base + QStringLiteral("Rules") + separator;
}
