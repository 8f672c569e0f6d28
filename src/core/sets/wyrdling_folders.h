// Where Wyrdling's name files are, for the library and the programs alike: the user's Rules folder
// (in the per-user data folder, or beside a portable copy of the program) and the samples installed
// with Wyrdling.
#pragma once

#include <QString>
#include <QStringList>

namespace wyrdling::folders {

inline const QString kRulesFolder = QStringLiteral("Rules");

QString rulesPathFor(const QString& folder);
QString userDataFolder();
bool isInstalledProgramsFolder(const QString& folder);
bool canWriteIn(const QString& folder);
QStringList bundledRulesCandidates(const QString& programFolder);

struct WorkFolders {
  QString work;
  QString bundledRules;
};
// What a program in programFolder works in: its own folder when it is a portable copy its user may
// write, else dataFolder; and the samples it came with.
WorkFolders forProgramIn(const QString& programFolder, const QString& dataFolder);

}  // namespace wyrdling::folders
