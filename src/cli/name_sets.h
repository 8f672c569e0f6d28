// Name files found by their set's name: "elves" for Elves.nam, looking in the user's own name
// files first and then in the samples that came with the program.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wyrdling {

// Where this program looks: the user's Rules folder (beside a portable program, else in the per-user
// data folder), then the bundled samples wherever this install keeps them.
QStringList nameSetFolders();

struct NameSet {
  QString name;  // the file's name without ".nam", as it is spelled
  QString path;
};

// The sets in the folders, in the folders' order; a set whose name (compared without case) an
// earlier folder already has is left out, as findNameSet would never reach it. Sorted by name
// within each folder.
QList<NameSet> nameSetsIn(const QStringList& folders);

// The file of the set called name (compared without case, without ".nam"); empty when none has it.
QString findNameSet(const QString& name, const QStringList& folders);

// The sets a mistyped name most likely meant, in lower case as a command line gives them: those a
// slip of a letter or two away (the fewest slips only), or that begin with it; at most three.
QStringList nearestSetNames(const QString& name, const QList<NameSet>& sets);

// Whether the command line's FILE argument is looked up as a set: a bare name that is no file.
bool namesASet(const QString& argument);

// What the command line's FILE argument names: "-" and paths as they are; a bare name that is no
// file is looked up as a set in nameSetFolders(), which are found only then: finding them probes the
// file system. Throws WyrdlingError (file not found) when no set has that name, naming the nearest.
QString nameFileArgument(const QString& argument);

}  // namespace wyrdling
