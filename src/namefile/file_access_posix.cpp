// File access on POSIX systems: open(2) without blocking, fstat, and QSaveFile for the replace.
#include "namefile/file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_limits.h"
#include "common/wyrdling_error.h"
#include "namefile/local_path.h"

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// What a path that is no regular file is, as a message names it.
QString kindOf(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return QStringLiteral("a folder");
  if (S_ISSOCK(status.st_mode)) return QStringLiteral("a socket, not a file");
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("a named pipe, not a regular file");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return QStringLiteral("a device, not a regular file");
  return QStringLiteral("not a regular file");
}

WyrdlingError errnoError(int error, const QString& path) {
  switch (error) {
    case ENOENT:
      return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? WyrdlingError(ErrorNumber::FileNotFound, shown(path))
                                                               : WyrdlingError(ErrorNumber::PathNotFound, shown(path));
    case ENOTDIR:
      return WyrdlingError(ErrorNumber::PathNotFound, shown(path));
    case EACCES:
    case EPERM:
    case EROFS:
      return WyrdlingError(ErrorNumber::PermissionDenied, shown(path));
    case ENAMETOOLONG:
      return WyrdlingError(ErrorNumber::BadFileName, shown(path));
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WyrdlingError(ErrorNumber::DiskFull, shown(path));
    case EIO:
      return WyrdlingError(ErrorNumber::DeviceIoError, shown(path));
    case ENOMEM:
      return WyrdlingError(ErrorNumber::OutOfMemory, shown(path));
    case ELOOP:
      return WyrdlingError(ErrorNumber::PathFileAccessError,
                           QStringLiteral("%1 leads into a loop of symbolic links").arg(shown(path)));
    default: {
      // The kind of thing that is there says most (a socket cannot be opened at all); else the system's word.
      struct stat status {};
      if (::stat(localBytesOfPath(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return WyrdlingError(ErrorNumber::PathFileAccessError,
                             QStringLiteral("%1 is %2").arg(shown(path), kindOf(status)));
      }
      return WyrdlingError(ErrorNumber::PathFileAccessError,
                           QStringLiteral("%1 (%2)").arg(shown(path), QString::fromLocal8Bit(std::strerror(error))));
    }
  }
}

WyrdlingError notAFileError(const struct stat& status, const QString& path) {
  return WyrdlingError(ErrorNumber::PathFileAccessError, QStringLiteral("%1 is %2").arg(shown(path), kindOf(status)));
}

// Why QSaveFile could not start: it refuses a target its user may not write without a word from the
// system, and makes the new file beside the target, in a folder that exists but may take no new files.
WyrdlingError saveOpenError(int error, const QString& path) {
  if (error == 0 && !QFileInfo(path).isWritable()) return WyrdlingError(ErrorNumber::PermissionDenied, shown(path));
  if (error == ENOENT) {
    return WyrdlingError(ErrorNumber::PathFileAccessError,
                         QStringLiteral("%1 (its folder takes no new files)").arg(shown(path)));
  }
  return errnoError(error, path);
}

// Closes the descriptor it was given, unless it is standard input.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

int openForReading(const QString& path, int extraFlags) {
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  int fd;
  do {
    fd = ::open(localBytesOfPath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | extraFlags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw errnoError(errno, path);
  return fd;
}

struct stat statusOf(int fd, const QString& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw errnoError(errno, path);
  return status;
}

// Reads to the end, never holding more than the bound: a file that grows, a pipe or a device that
// never ends fails as too large instead of filling memory.
QByteArray readToEnd(int fd, qint64 expectedSize, const QString& path) {
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(expectedSize, kMaxTextFileBytes)) + 1);
  qsizetype filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shown(path));
      bytes.resize(std::min<qsizetype>(std::max<qsizetype>(filled * 2, 64 * 1024), kMaxTextFileBytes + 1));
    }
    const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw WyrdlingError(errno == ENOMEM ? ErrorNumber::OutOfMemory : ErrorNumber::DeviceIoError, shown(path));
    }
    filled += got;
  }
  bytes.truncate(filled);
  return bytes;
}

}  // namespace

QByteArray readWholeFile(const QString& path) {
  // Not blocking: opening a FIFO must not wait for a writer before it can be refused.
  const Descriptor file(openForReading(path, O_NONBLOCK));
  const struct stat status = statusOf(file.get(), path);
  if (!S_ISREG(status.st_mode)) throw notAFileError(status, path);
  if (status.st_size > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shown(path));
  return readToEnd(file.get(), status.st_size, path);
}

QByteArray readWholeInput(const QString& pathOrDash) {
  if (pathOrDash == QLatin1String("-")) {
    const struct stat status = statusOf(STDIN_FILENO, pathOrDash);
    if (S_ISDIR(status.st_mode)) throw notAFileError(status, pathOrDash);
    return readToEnd(STDIN_FILENO, S_ISREG(status.st_mode) ? status.st_size : 0, pathOrDash);
  }
  struct stat named {};
  if (::stat(localBytesOfPath(pathOrDash).constData(), &named) == 0 && S_ISFIFO(named.st_mode)) {
    // A pipe is read as a shell reads one: waiting for its writer.
    const Descriptor pipe(openForReading(pathOrDash, 0));
    return readToEnd(pipe.get(), 0, pathOrDash);
  }
  return readWholeFile(pathOrDash);
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  if (bytes.size() > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shown(path));
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  const QFileInfo target(path);
  if (!QFileInfo(target.absolutePath()).isDir()) throw WyrdlingError(ErrorNumber::PathNotFound, shown(path));
  if (target.isDir()) throw WyrdlingError(ErrorNumber::PathFileAccessError, shown(path));

  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) throw saveOpenError(errno, path);
  // commit() in Qt 6.4 does not fail when its final flush does, so every byte is flushed and checked
  // here first; the temporary file goes with the QSaveFile when this throws.
  errno = 0;
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    throw errnoError(errno == 0 ? EIO : errno, path);
  }
  errno = 0;
  if (!file.commit()) throw errnoError(errno == 0 ? EIO : errno, path);
}
