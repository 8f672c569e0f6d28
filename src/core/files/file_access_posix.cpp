// Reading files on POSIX systems: open(2) without blocking, fstat, and reads under the size bound.
#include "wyrdling/file_access.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/file_limits.h"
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

// Reads to the end, never holding more than the bound: a file that grows, a pipe or a device that
// never ends fails as too large instead of filling memory.
QByteArray readToEnd(int fd, qint64 expectedSize, const QString& path) {
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(expectedSize, kMaxTextFileBytes)) + 1);
  qsizetype filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath(path));
      bytes.resize(std::min<qsizetype>(std::max<qsizetype>(filled * 2, 64 * 1024), kMaxTextFileBytes + 1));
    }
    const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw WyrdlingError(errno == ENOMEM ? ErrorNumber::OutOfMemory : ErrorNumber::DeviceIoError, shownPath(path));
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
