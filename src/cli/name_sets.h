// The command line's FILE argument: a path, or a set's name ("elves", "Elves.nam", "Rules/Elves.nam")
// looked up as the library finds sets, with the nearest names when none has it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "wyrdling/name_sets.h"

namespace wyrdling {

// The sets a mistyped name most likely meant, in lower case as a command line gives them: those a
// slip of a letter or two away (the fewest slips only), or that begin with it; at most three.
QStringList nearestSetNames(const QString& name, const QList<NameSet>& sets);

// The set that the command line's FILE argument names when it is no file: the argument without a
// leading "Rules/" and a trailing ".nam" (as the README and a listing of the Rules folder spell
// sets), when what is left is a bare name; empty for "-", a file that exists, or any other path.
QString setNameOf(const QString& argument);
inline bool namesASet(const QString& argument) { return !setNameOf(argument).isEmpty(); }

// What the command line's FILE argument names: "-" and files as they are; an argument that names a
// set (setNameOf) is looked up in nameSetFolders(), which are found only then: finding them probes the
// file system. Throws WyrdlingError (file not found) when no set has that name, naming the nearest.
QString nameFileArgument(const QString& argument);

}  // namespace wyrdling
