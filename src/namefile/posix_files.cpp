/*
 * Turns POSIX failures into WyrdlingErrors that name the path with native separators. errnoError
 * maps an errno to an ErrorNumber, notAFileError reports a path that stat shows to be a folder or
 * another non-regular file, and openRetrying calls open again when a signal interrupts it.
 */
#include "namefile/posix_files.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

WyrdlingError errnoError(int error, const QString& path) {
  switch (error) {
    case ENOENT:
      // ENOENT is split by whether the parent folder exists: for "/data/x.nam", an existing /data
      // gives FileNotFound and a missing one gives PathNotFound.
      return QFileInfo(QFileInfo(path).absolutePath()).isDir()
                 ? WyrdlingError(ErrorNumber::FileNotFound, shownPath(path))
                 : WyrdlingError(ErrorNumber::PathNotFound, shownPath(path));
    case ENOTDIR:
      return WyrdlingError(ErrorNumber::PathNotFound, shownPath(path));
    case EACCES:
    case EPERM:
    case EROFS:
      return WyrdlingError(ErrorNumber::PermissionDenied, shownPath(path));
    case ENAMETOOLONG:
      return WyrdlingError(ErrorNumber::BadFileName, shownPath(path));
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WyrdlingError(ErrorNumber::DiskFull, shownPath(path));
    case EIO:
      return WyrdlingError(ErrorNumber::DeviceIoError, shownPath(path));
    case ENOMEM:
      return WyrdlingError(ErrorNumber::OutOfMemory, shownPath(path));
    // Any errno not listed above falls into the general PathFileAccessError.
    default:
      return WyrdlingError(ErrorNumber::PathFileAccessError, shownPath(path));
  }
}

WyrdlingError notAFileError(const struct stat& status, const QString& path) {
  const QString what = S_ISDIR(status.st_mode) ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
  return WyrdlingError(ErrorNumber::PathFileAccessError, QStringLiteral("%1 is %2").arg(shownPath(path), what));
}

int openRetrying(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}
