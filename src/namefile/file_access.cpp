/*
 * Reads a whole file through QFile and writes one through QSaveFile, turning every failure into a
 * numbered WyrdlingError. A failed open goes to openError, which looks at the path itself before
 * the device's error code, so a bad name, missing folder, missing file or folder target gets its
 * own error. A failed read or write goes to transferError, which sets a full disk apart from other
 * I/O faults.
 */
#include "namefile/file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/wyrdling_error.h"

namespace {

enum class Access { Read, Write };

// The checks run from the path outward, and the first that matches wins; the device's own error
// counts only when the path looks usable.
WyrdlingError openError(const QFileDevice& file, const QString& path, Access access) {
  const QString shown = QDir::toNativeSeparators(path);
  if (path.isEmpty()) return WyrdlingError(ErrorNumber::BadFileName);
  const QFileInfo info(path);
  if (!QFileInfo(info.absolutePath()).isDir()) return WyrdlingError(ErrorNumber::PathNotFound, shown);
  // Only a read needs the file to exist already; a write creates it.
  if (access == Access::Read && !info.exists()) return WyrdlingError(ErrorNumber::FileNotFound, shown);
  if (info.isDir()) return WyrdlingError(ErrorNumber::PathFileAccessError, shown);
  if (file.error() == QFileDevice::PermissionsError) return WyrdlingError(ErrorNumber::PermissionDenied, shown);
  if (file.error() == QFileDevice::ResourceError) return WyrdlingError(ErrorNumber::DiskFull, shown);
  return WyrdlingError(ErrorNumber::PathFileAccessError, shown);
}

WyrdlingError transferError(const QFileDevice& file, const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  if (file.error() == QFileDevice::ResourceError) return WyrdlingError(ErrorNumber::DiskFull, shown);
  return WyrdlingError(ErrorNumber::DeviceIoError, shown);
}

}  // namespace

QByteArray readWholeFile(const QString& path) {
  QFile file(path);
  // The empty and folder cases skip open() and go straight to openError, which names them.
  if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    throw openError(file, path, Access::Read);
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw transferError(file, path);
  return bytes;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly)) {
    throw openError(file, path, Access::Write);
  }
  // commit() flushes what is still buffered and fails if any write did, before the rename.
  // The temporary file goes with the QSaveFile when this throws.
  if (file.write(bytes) != bytes.size() || !file.commit()) throw transferError(file, path);
}
