#include "programs/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "programs/program_info.h"

namespace wyrdling {

QString rulesPathFor(const QString& folder) {
  const QString separator = QDir::separator();
  const QString native = QDir::toNativeSeparators(folder);
  const QString base = native.endsWith(separator) ? native : native + separator;
  return base + kRulesFolder + separator;
}

QString programFolder() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }

QString userDataFolder() {
#ifdef Q_OS_WIN
  // %APPDATA% as the user's session sets it, as XDG_DATA_HOME is taken on Linux; the known folder
  // when it is not set.
  const QString roaming = qEnvironmentVariable("APPDATA");
  if (!roaming.isEmpty()) return QDir::toNativeSeparators(QDir(roaming).filePath(program_info::kTitle));
#endif
  // The command-line companion has a name of its own but shares the window program's files.
  const QString running = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(program_info::kTitle);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QCoreApplication::setApplicationName(running);
  return QDir::toNativeSeparators(folder);
}

bool isInstalledProgramsFolder(const QString& folder) {
#ifdef Q_OS_WIN
  // Program Files may be writable (an administrator, an old system, Wine), but a program installed
  // there is shared by every user: each keeps their files in their own data folder.
  const QString native = QDir::toNativeSeparators(QDir::cleanPath(folder)) + QLatin1Char('\\');
  for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
    const QString programs = QDir::toNativeSeparators(QDir::cleanPath(qEnvironmentVariable(variable)));
    if (!programs.isEmpty() && native.startsWith(programs + QLatin1Char('\\'), Qt::CaseInsensitive)) return true;
  }
#else
  Q_UNUSED(folder);
#endif
  return false;
}

bool canWriteIn(const QString& folder) {
  // Trying is the only answer that holds for permission bits, access lists and read-only mounts.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("wyrdling-probe-XXXXXX")));
  return probe.open();
}

QStringList bundledRulesCandidates(const QString& programFolder) {
  const QDir program(programFolder);
  return {QDir::toNativeSeparators(program.filePath(kRulesFolder)),
          QDir::toNativeSeparators(QDir::cleanPath(program.filePath(QStringLiteral("../share/wyrdling/Rules"))))};
}

ProgramFolders ProgramFolders::forProgramIn(const QString& programFolder, const QString& dataFolder) {
  ProgramFolders folders;
  folders.program = programFolder;
  for (const QString& candidate : bundledRulesCandidates(programFolder)) {
    if (QFileInfo(candidate).isDir()) {
      folders.bundledRules = candidate;
      break;
    }
  }
  const bool portable = folders.bundledRules == bundledRulesCandidates(programFolder).constFirst();
  folders.work =
      portable && !isInstalledProgramsFolder(programFolder) && canWriteIn(programFolder) ? programFolder : dataFolder;
  return folders;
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
