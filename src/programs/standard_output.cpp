/*
 * Writes the programs' own output to the standard streams and reports failures.
 * holdClosedStandardStreams must run before the program opens any file, or its hold comes too
 * late. writeEvery writes and flushes, leaving errno behind. writeWhole passes that errno to
 * standardOutputError, which turns it into a numbered error. helpTextOf rewrites the parser's
 * usage line.
 */
#include "programs/standard_output.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include "files/posix_files.h"
#endif

namespace wyrdling {

void holdClosedStandardStreams() {
#ifndef _WIN32
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // F_GETFD succeeds on an open descriptor. Only a -1 with EBADF marks the stream as closed; any
    // other failure leaves the stream alone.
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the stream's own, the lower ones being taken already.
    const int held = ::open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    // If the null device lands on some other number, that descriptor is not kept.
    if (held >= 0 && held != stream) ::close(held);
  }
#endif
}

WyrdlingError standardOutputError(int errorCode) {
  const QString detail = QCoreApplication::translate("FileErrors", "standard output");
  switch (errorCode) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return WyrdlingError(ErrorNumber::DiskFull, detail);
    // writeEvery clears errno before writing, so 0 here means the write failed without the system
    // giving a reason.
    case 0:
      return WyrdlingError(ErrorNumber::DeviceIoError, detail);
    case EPIPE:
    case EBADF:
      return WyrdlingError(ErrorNumber::DeviceIoError,
                           QCoreApplication::translate("WyrdlingError", "standard output (closed)"));
    default:
      return WyrdlingError(ErrorNumber::DeviceIoError,
                           QStringLiteral("%1 (%2)").arg(detail, QString::fromLocal8Bit(std::strerror(errorCode))));
  }
}

bool writeEvery(std::FILE* stream, QByteArrayView bytes) {
  errno = 0;
#ifdef _WIN32
  const auto size = static_cast<std::size_t>(bytes.size());
  return (size == 0 || std::fwrite(bytes.data(), 1, size, stream) == size) && std::fflush(stream) == 0;
#else
  // Straight to the descriptor: the C library gives up on a pipe that does not block once it is full.
  return std::fflush(stream) == 0 && writeEveryByte(::fileno(stream), bytes.data(), bytes.size());
#endif
}

void writeWhole(std::FILE* stream, QByteArrayView bytes) {
  if (!writeEvery(stream, bytes)) {
    // errno is saved before any further call. clearerr resets the stream's error and end-of-file
    // flags.
    const int failure = errno;
    std::clearerr(stream);
    throw standardOutputError(failure);
  }
}

QString helpTextOf(const QCommandLineParser& parser, const QString& command) {
  QString text = parser.helpText();
  const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
  // Only the first occurrence is replaced, and only when it lies on the first line. For example,
  // "Usage: /usr/bin/wyd [options]" with the command "wyd" becomes "Usage: wyd [options]". An
  // empty first argument replaces nothing.
  const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
  if (at >= 0 && (lineEnd < 0 || at < lineEnd)) text.replace(at, started.size(), command);
  return text;
}

}  // namespace wyrdling
