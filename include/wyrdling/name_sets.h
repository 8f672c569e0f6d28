// The name-file sets installed with Wyrdling and the user's own, found by name as wyrdling-names finds
// them: "elves" is Elves.nam. The user's own come first, so a set they edited hides the sample.
//
//   for (const wyrdling::NameSet& set : wyrdling::installedNameSets()) offer(set.name, set.path);
//   const QString elves = wyrdling::findNameSet("elves");   // empty when there is no such set
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wyrdling {

struct NameSet {
  QString name;  // the file's name without ".nam", as it is spelled
  QString path;
};

// Where the sets are, in the order a set is looked for: the user's Rules folder (in Wyrdling's
// per-user data folder, or beside a portable copy of the running program), then the samples beside
// the running program or in its installation's share/wyrdling/Rules, then those installed with this
// library. The user's folder is listed even before it exists; the others only when they exist.
QStringList nameSetFolders();

// The sets in the folders, in the folders' order; a set whose name (compared without case) an
// earlier folder already has is left out, as findNameSet would never reach it. Sorted by name
// within each folder.
QList<NameSet> nameSetsIn(const QStringList& folders);

// nameSetsIn(nameSetFolders()): every set a user of this machine has, each once.
QList<NameSet> installedNameSets();

// The file of the set called name (compared without case, without ".nam"); empty when none has it.
QString findNameSet(const QString& name, const QStringList& folders);
QString findNameSet(const QString& name);

}  // namespace wyrdling
