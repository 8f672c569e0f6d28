/*
 * Works out where a file's spare copy lives, and finds or restores one left by a save that did not
 * finish. Every lookup goes through canonicalPathOf and then sparePlaces, so saving and restoring
 * agree on the same three candidate paths, tried in the same order.
 */
#include "files/spare_copies.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "wyrdling/error.h"
#include "wyrdling/file_access.h"

namespace wyrdling {

namespace {

// "NAME (earlier).EXT", with what comes between the brackets after "earlier" when there is some.
QString spareName(const QString& fileName, const QString& more) {
  const QString mark = more.isEmpty() ? QStringLiteral(" (earlier)") : QStringLiteral(" (earlier, %1)").arg(more);
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  // dot <= 0 covers no dot and a leading dot: ".profile" becomes ".profile (earlier)", while
  // "a.tar.gz" becomes "a.tar (earlier).gz".
  if (dot <= 0) return fileName + mark;
  return fileName.left(dot) + mark + fileName.mid(dot);
}

}  // namespace

QString SparePlace::path() const { return QDir(folder).filePath(name); }

QString canonicalPathOf(const QString& path) {
  const QFileInfo file(path);
  const QString canonical = file.canonicalFilePath();
  return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

std::vector<SparePlace> sparePlaces(const QString& canonicalPath) {
  const QFileInfo file(canonicalPath);
  // The first 8 hex digits of SHA-256 over the UTF-8 path, which tell apart same-named files from
  // different folders in the shared folders.
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
  const QString dataFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath(QStringLiteral("Wyrdling/earlier"));
  return {{file.absolutePath(), spareName(file.fileName(), QString()), true},
          {dataFolder, spareName(file.fileName(), hash), false},
          {QDir::tempPath(), spareName(file.fileName(), hash), false}};
}

std::optional<QString> unfinishedSaveCopy(const QString& path) {
  const QString canonical = canonicalPathOf(path);
  // The first place holding an acceptable copy wins.
  for (const SparePlace& place : sparePlaces(canonical)) {
    if (isSpareCopyOf(place.path(), canonical)) return QDir::toNativeSeparators(place.path());
  }
  return std::nullopt;
}

void restoreUnfinishedSave(const QString& path) {
  const std::optional<QString> spare = unfinishedSaveCopy(path);
  if (!spare) {
    throw WyrdlingError(ErrorNumber::FileNotFound,
                        QCoreApplication::translate("FileErrors", "%1 (no earlier content of it is kept)")
                            .arg(QDir::toNativeSeparators(path)));
  }
  // The spare copy is removed only after writeBackEarlierContent returns, so a throw leaves it in
  // place to be found again.
  writeBackEarlierContent(canonicalPathOf(path), readWholeFile(*spare));
  QFile::remove(*spare);
}

}  // namespace wyrdling
