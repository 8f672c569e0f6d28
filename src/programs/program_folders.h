// Where the program's files are: the program folder, the per-user data folder, the sample name
// files shipped with the program, and the work folder that holds the last-file record and the
// user's name files. A portable copy (the executable with a Rules folder beside it, which its user
// may write) works in its own folder; an installed program works in the per-user data folder.
#pragma once

#include <QString>
#include <QStringList>

namespace wyrdling {

// The folder of name files, in the work folder and beside the program.
inline const QString kRulesFolder = QStringLiteral("Rules");

// The Rules folder of a folder: "Rules" and a separator appended, with one separator between them
// unless the folder is a drive's root and already ends in one.
QString rulesPathFor(const QString& folder);

// The running program's folder, with native separators.
QString programFolder();
// The per-user data folder of Wyrdling, the same for every program of the package.
QString userDataFolder();
// Whether folder lies in the system's folder for installed programs (Program Files on Windows).
bool isInstalledProgramsFolder(const QString& folder);
// Whether a new file can be made in folder by this user.
bool canWriteIn(const QString& folder);

struct ProgramFolders {
  QString program;
  // Holds wyd.ini and the Rules folder the file dialogs start in.
  QString work;
  // The sample name files shipped with the program; empty when there are none.
  QString bundledRules;

  // The folders of a program in programFolder, falling back on dataFolder.
  static ProgramFolders forProgramIn(const QString& programFolder, const QString& dataFolder);
  static ProgramFolders ofThisProgram() { return forProgramIn(programFolder(), userDataFolder()); }
};

// The places where the samples may be: Rules beside the executable (a build or a portable copy),
// then share/wyrdling/Rules of an installation prefix.
QStringList bundledRulesCandidates(const QString& programFolder);

// Where a work folder records the samples it has been offered.
inline const QString kOfferedSamplesFile = QStringLiteral("samples.txt");

// In a work folder that is not the program's own: makes its Rules folder and copies there each
// bundled sample it has not been offered yet (on the first start all of them, later those a new
// version brings), never over a file of the user's and never again once offered, so a sample the user
// deleted stays deleted. Returns what it could not make.
QStringList seedWorkFolder(const ProgramFolders& folders);

}  // namespace wyrdling
