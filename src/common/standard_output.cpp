/*
 * Writes program output to a C stream whole and flushed, turns the errno of a failed write into a
 * WyrdlingError, and makes a parser's help name the program by its command.
 */
#include "common/standard_output.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

WyrdlingError standardOutputError(int errorCode) {
  const QString detail = QStringLiteral("standard output");
  switch (errorCode) {
    // A full disk, an exceeded quota or a file that is too large all report DiskFull.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return WyrdlingError(ErrorNumber::DiskFull, detail);
    // Errno 0 means the failure set no code, so a plain I/O error is reported without a reason.
    case 0:
      return WyrdlingError(ErrorNumber::DeviceIoError, detail);
    default:
      return WyrdlingError(ErrorNumber::DeviceIoError,
                           QStringLiteral("%1 (%2)").arg(detail, QString::fromLocal8Bit(std::strerror(errorCode))));
  }
}

void writeWhole(std::FILE* stream, QByteArrayView bytes) {
  // errno is cleared first so that a code left by an earlier call is not reported as this write's
  // failure.
  errno = 0;
  const auto size = static_cast<std::size_t>(bytes.size());
  if ((size > 0 && std::fwrite(bytes.data(), 1, size, stream) != size) || std::fflush(stream) != 0) {
    const int failure = errno;
    // The stream's error flag is cleared so the stream can be written to again after the throw.
    std::clearerr(stream);
    throw standardOutputError(failure);
  }
}

QString helpTextOf(const QCommandLineParser& parser, const QString& command) {
  QString text = parser.helpText();
  const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
  const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
  // Only a match on the first line, the usage line, is replaced.
  if (at >= 0 && (lineEnd < 0 || at < lineEnd)) text.replace(at, started.size(), command);
  return text;
}
