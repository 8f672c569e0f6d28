/*
 * Converts between full paths and the records that name them. recordFor cuts the work folder off a
 * path inside it, and keeps other drive or double-separator paths whole. Any other path gets one
 * more separator in front. pathOfRecord undoes this, putting a relative record after the work
 * folder. Paths are compared by the platform's case rule.
 */
#include "session/record_paths.h"

#include <QDir>

namespace wyrdling {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

bool startsWithDrive(const QString& path) {
  return path.size() >= 2 && path[0].isLetter() && path[1] == QLatin1Char(':');
}

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

}  // namespace

bool isInsideFolder(const QString& folder, const QString& path) {
  const QString base = QDir::toNativeSeparators(folder);
  const QString native = QDir::toNativeSeparators(path);
  // An empty folder, or a path that is the folder itself, is never inside.
  if (base.isEmpty() || !native.startsWith(base, kPathCase) || native.size() == base.size()) return false;
  // A drive's root ends in a separator; any other folder is followed by one.
  return isSeparator(base.back()) || native[base.size()] == QDir::separator();
}

QString recordFor(const QString& workFolder, const QString& fullPath) {
  const QString native = QDir::toNativeSeparators(fullPath);
  // For work folder /w and path /w/Rules/Elves.nam this gives /Rules/Elves.nam.
  if (isInsideFolder(workFolder, native)) return native.mid(workFolder.size());
  // /home/ann/Elves.nam becomes //home/ann/Elves.nam, which isAbsoluteRecord takes as absolute.
  return startsWithDrive(native) || native.startsWith(QStringLiteral("\\\\")) ? native : QDir::separator() + native;
}

bool isAbsoluteRecord(const QString& record) {
  return startsWithDrive(record) || (record.size() >= 2 && isSeparator(record[0]) && isSeparator(record[1]));
}

QString pathOfRecord(const QString& workFolder, const QString& record) {
  if (!isAbsoluteRecord(record)) return workFolder + record;
#ifdef Q_OS_WIN
  return QDir::toNativeSeparators(record);
#else
  // cleanPath folds the leading pair of separators back into one.
  return QDir::toNativeSeparators(QDir::cleanPath(record));
#endif
}

}  // namespace wyrdling
