/*
 * Lists the folders that may hold name sets, with the work folder's Rules first and then bundled
 * and installed samples, and collects the .nam files in them. A name found in an earlier folder
 * hides the same name, in any case, in a later one. findNameSet matches a name case-insensitively
 * against that merged list, so a user's own file wins over a sample of the same name.
 */
#include "wyrdling/name_sets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "sets/wyrdling_folders.h"

namespace wyrdling {

QStringList nameSetFolders() {
  // Starts as the per-user data folder; forProgramIn swaps in the program's own folder only for a
  // portable copy its user may write.
  QString work = folders::userDataFolder();
  QStringList bundled;
  // Without an application object the running program's folder is unknown.
  if (QCoreApplication::instance()) {
    const folders::WorkFolders found =
        folders::forProgramIn(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), work);
    work = found.work;
    if (!found.bundledRules.isEmpty()) bundled << found.bundledRules;
  }
  // A game that links the library lives elsewhere than Wyrdling's programs.
  const QString installed = QStringLiteral(WYRDLING_INSTALLED_RULES);
  if (QFileInfo(installed).isDir()) bundled << installed;

  // First in the list, so nameSetsIn lets the user's files shadow samples of the same name.
  QStringList list = {QDir::cleanPath(folders::rulesPathFor(work))};
  for (const QString& folder : bundled) list << QDir::cleanPath(folder);
  list.removeDuplicates();  // a portable copy's own Rules folder is both
  return list;
}

QList<NameSet> nameSetsIn(const QStringList& folders) {
  QList<NameSet> sets;
  QSet<QString> seen;
  for (const QString& folder : folders) {
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.nam")}, QDir::Files | QDir::Readable,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
      const QString name = file.completeBaseName();
      // Case-folded names, so "Elves.nam" in the user's Rules hides "elves.nam" among the samples;
      // within a folder the case-insensitive sort decides which of two such files counts.
      if (seen.contains(name.toCaseFolded())) continue;
      seen.insert(name.toCaseFolded());
      sets.push_back({name, file.filePath()});
    }
  }
  return sets;
}

QList<NameSet> installedNameSets() { return nameSetsIn(nameSetFolders()); }

QString findNameSet(const QString& name, const QStringList& folders) {
  for (const NameSet& set : nameSetsIn(folders)) {
    if (set.name.compare(name, Qt::CaseInsensitive) == 0) return set.path;
  }
  // An empty path when no set has that name.
  return {};
}

QString findNameSet(const QString& name) { return findNameSet(name, nameSetFolders()); }

}  // namespace wyrdling
