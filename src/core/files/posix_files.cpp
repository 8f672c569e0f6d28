/*
 * Turns errno from failed file calls into the program's numbered errors, names the kind of thing
 * that stands where a regular file was expected, and wraps open and write so that signals and full
 * non-blocking streams do not cut them short. errnoError falls back on stat through
 * localBytesOfPath, so a path that is not valid UTF-8 still reaches the system as its own bytes.
 */
#include "files/posix_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>

#include "files/local_path.h"

namespace wyrdling {

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

namespace {

// What a path that is no regular file is, as a message tells it of the path (%1).
const char* kindOf(const struct stat& status) {
  // These return untranslated source text only marked for translation; notAFileError translates it
  // in the same FileErrors context before filling in the path.
  if (S_ISDIR(status.st_mode)) return QT_TRANSLATE_NOOP("FileErrors", "%1 is a folder");
  if (S_ISSOCK(status.st_mode)) return QT_TRANSLATE_NOOP("FileErrors", "%1 is a socket, not a file");
  if (S_ISFIFO(status.st_mode)) return QT_TRANSLATE_NOOP("FileErrors", "%1 is a named pipe, not a regular file");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return QT_TRANSLATE_NOOP("FileErrors", "%1 is a device, not a regular file");
  }
  return QT_TRANSLATE_NOOP("FileErrors", "%1 is not a regular file");
}

}  // namespace

WyrdlingError errnoError(int error, const QString& path) {
  switch (error) {
    case ENOENT:
      // A missing file in a folder that exists is FileNotFound; when the folder above it is
      // missing too, the error is PathNotFound.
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
    case ELOOP:
      return WyrdlingError(ErrorNumber::PathFileAccessError,
                           QCoreApplication::translate("FileErrors", "%1 leads into a loop of symbolic links")
                               .arg(shownPath(path)));
    default: {
      // The kind of thing that is there says most (a socket cannot be opened at all); else the system's word.
      struct stat status {};
      // stat follows symbolic links; the message changes only when something exists there and is
      // not a regular file.
      if (::stat(localBytesOfPath(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return notAFileError(status, path);
      }
      return WyrdlingError(ErrorNumber::PathFileAccessError,
                           QStringLiteral("%1 (%2)").arg(shownPath(path), QString::fromLocal8Bit(std::strerror(error))));
    }
  }
}

WyrdlingError notAFileError(const struct stat& status, const QString& path) {
  return WyrdlingError(ErrorNumber::PathFileAccessError,
                       QCoreApplication::translate("FileErrors", kindOf(status)).arg(shownPath(path)));
}

int openRetrying(const char* path, int flags, mode_t mode) {
  int fd;
  // A signal arriving during open makes it fail with EINTR, which says nothing about the file, so
  // the call is simply made again.
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool writeEveryByte(int fd, const char* data, qint64 size) {
  while (size > 0) {
    // A short write just advances data and size, and the loop writes the rest.
    const ssize_t written = ::write(fd, data, std::size_t(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
      // Its reader is slow: wait until it takes more. A reader that went away shows in the next write.
      pollfd ready{fd, POLLOUT, 0};
      // A timeout of -1 waits without limit; an interrupted poll goes straight back to the write.
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
      continue;
    }
    data += written;
    size -= written;
  }
  return true;
}

}  // namespace wyrdling
