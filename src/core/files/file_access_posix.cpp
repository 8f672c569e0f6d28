// Reading files on POSIX systems: open(2) without blocking, fstat, and reads under the size bound.
#include "wyrdling/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/file_limits.h"
#include "files/bounded_read.h"
#include "files/local_path.h"
#include "files/posix_files.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

int openForReading(const QString& path, int extraFlags) {
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  const int fd = openRetrying(localBytesOfPath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | extraFlags);
  if (fd < 0) throw errnoError(errno, path);
  return fd;
}

struct stat statusOf(int fd, const QString& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw errnoError(errno, path);
  return status;
}

QByteArray readToEnd(int fd, qint64 expectedSize, const QString& path) {
  return readBounded(expectedSize, shownPath(path), [fd, &path](char* buffer, qsizetype room) -> qsizetype {
    for (;;) {
      const ssize_t got = ::read(fd, buffer, std::size_t(room));
      if (got >= 0) return got;
      if (errno == EINTR) continue;
      throw WyrdlingError(errno == ENOMEM ? ErrorNumber::OutOfMemory : ErrorNumber::DeviceIoError, shownPath(path));
    }
  });
}

}  // namespace

QByteArray readWholeFile(const QString& path) {
  // Not blocking: opening a FIFO must not wait for a writer before it can be refused.
  const Descriptor file(openForReading(path, O_NONBLOCK));
  const struct stat status = statusOf(file.get(), path);
  if (!S_ISREG(status.st_mode)) throw notAFileError(status, path);
  if (status.st_size > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath(path));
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

}  // namespace wyrdling
