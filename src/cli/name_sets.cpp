#include "cli/name_sets.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "common/program_folders.h"
#include "common/wyrdling_error.h"

QStringList nameSetFolders() {
  const ProgramFolders folders = ProgramFolders::ofThisProgram();
  QStringList list = {QDir::cleanPath(rulesPathFor(folders.work))};
  if (!folders.bundledRules.isEmpty()) list << QDir::cleanPath(folders.bundledRules);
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
      if (seen.contains(name.toCaseFolded())) continue;
      seen.insert(name.toCaseFolded());
      sets.push_back({name, file.filePath()});
    }
  }
  return sets;
}

QString findNameSet(const QString& name, const QStringList& folders) {
  for (const NameSet& set : nameSetsIn(folders)) {
    if (set.name.compare(name, Qt::CaseInsensitive) == 0) return set.path;
  }
  return {};
}

bool namesASet(const QString& argument) {
  const bool bareName = !argument.contains(QLatin1Char('/')) && !argument.contains(QDir::separator());
  return bareName && argument != QLatin1String("-") && !QFileInfo::exists(argument);
}

QString nameFileArgument(const QString& argument) {
  if (!namesASet(argument)) return argument;
  const QString found = findNameSet(argument, nameSetFolders());
  if (found.isEmpty()) {
    throw WyrdlingError(ErrorNumber::FileNotFound,
                        argument + QStringLiteral(" (nor a set of that name: --list shows the sets)"));
  }
  return found;
}
