/*
 * Lists the folders a spare copy may go in, in order: the file's own, the application's data
 * folder (created here), then temp.
 */
#include "files/spare_copy_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace wyrdling {

QStringList spareCopyFolders(const QString& fileFolder) {
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(dataFolder);
  return {fileFolder, dataFolder, QDir::tempPath()};
}

}  // namespace wyrdling
