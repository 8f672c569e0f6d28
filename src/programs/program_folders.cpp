#include "programs/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "sets/wyrdling_folders.h"

namespace wyrdling {

QString rulesPathFor(const QString& folder) { return folders::rulesPathFor(folder); }
QString programFolder() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }
QString userDataFolder() { return folders::userDataFolder(); }
bool isInstalledProgramsFolder(const QString& folder) { return folders::isInstalledProgramsFolder(folder); }
bool canWriteIn(const QString& folder) { return folders::canWriteIn(folder); }
QStringList bundledRulesCandidates(const QString& programFolder) { return folders::bundledRulesCandidates(programFolder); }

ProgramFolders ProgramFolders::forProgramIn(const QString& programFolder, const QString& dataFolder) {
  const folders::WorkFolders found = folders::forProgramIn(programFolder, dataFolder);
  return {programFolder, found.work, found.bundledRules};
}

namespace {

// The samples a work folder has been offered: one file name a line, kept beside the last-file record,
// so a sample the user deleted is not copied again while one added in a later version still arrives.
QString offeredSamplesFile(const ProgramFolders& folders) { return QDir(folders.work).filePath(kOfferedSamplesFile); }

QStringList offeredSamples(const ProgramFolders& folders) {
  QFile record(offeredSamplesFile(folders));
  if (!record.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool recordOfferedSamples(const ProgramFolders& folders, const QStringList& names) {
  QSaveFile record(offeredSamplesFile(folders));
  const QByteArray lines = (names.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
  return record.open(QIODevice::WriteOnly) && record.write(lines) == lines.size() && record.commit();
}

}  // namespace

QStringList seedWorkFolder(const ProgramFolders& folders) {
  QStringList failed;
  if (folders.work == folders.program) return failed;
  const QDir rules(rulesPathFor(folders.work));
  // Made even without samples: the last-file record and the user's name files go here.
  if (!rules.mkpath(QStringLiteral("."))) return {rules.path()};
  if (folders.bundledRules.isEmpty()) return failed;

  const QDir bundled(folders.bundledRules);
  QStringList offered = offeredSamples(folders);
  // A set is known by its name in any case, so a user's elves.nam is their Elves.
  const QStringList own = rules.entryList(QDir::Files);
  const auto has = [](const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
  };
  bool changed = false;
  for (const QString& name : bundled.entryList(QDir::Files)) {
    if (has(offered, name)) continue;
    if (!has(own, name)) {
      // copy() never replaces a file, so a name file of the user's stays as it is.
      if (!QFile::copy(bundled.filePath(name), rules.filePath(name))) {
        failed << name;
        continue;
      }
      // The copy is the user's to edit, whatever the installed file's permissions were.
      QFile::setPermissions(rules.filePath(name), QFile::permissions(rules.filePath(name)) | QFile::WriteOwner);
    }
    offered << name;
    changed = true;
  }
  if (changed && !recordOfferedSamples(folders, offered)) failed << offeredSamplesFile(folders);
  return failed;
}

}  // namespace wyrdling
