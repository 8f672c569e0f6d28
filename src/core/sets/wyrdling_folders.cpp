#include "sets/wyrdling_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace wyrdling::folders {

namespace {

// The name of the data folder every program of Wyrdling shares, whatever the running program's name.
const QString kWyrdling = QStringLiteral("Wyrdling");

}  // namespace

QString rulesPathFor(const QString& folder) {
  const QString separator = QDir::separator();
  const QString native = QDir::toNativeSeparators(folder);
  const QString base = native.endsWith(separator) ? native : native + separator;
  return base + kRulesFolder + separator;
}

QString userDataFolder() {
#ifdef Q_OS_WIN
  // %APPDATA% as the user's session sets it, as XDG_DATA_HOME is taken on Linux; the known folder
  // when it is not set.
  const QString roaming = qEnvironmentVariable("APPDATA");
  if (!roaming.isEmpty()) return QDir::toNativeSeparators(QDir(roaming).filePath(kWyrdling));
#endif
  // The command-line companion has a name of its own but shares the window program's files.
  const QString running = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(kWyrdling);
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

WorkFolders forProgramIn(const QString& programFolder, const QString& dataFolder) {
  WorkFolders folders;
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

}  // namespace wyrdling::folders
