// Reading on Windows: wide-character paths (never the ANSI code page), handles opened without
// waiting, and only regular files and pipes, under the size bound.
#include "wyrdling/file_access.h"

#include <algorithm>

#include "errors/file_limits.h"
#include "files/bounded_read.h"
#include "files/windows_files.h"

namespace wyrdling {

namespace {

// Opens for reading without waiting: a folder opens too (so it can be told from a file that cannot
// be read), and the others may go on writing and deleting while it is read.
HANDLE openForReading(const QString& path) {
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  if (isDeviceNamespace(path) || isReservedDeviceName(path)) throw notAFileError(path, false);
  const HANDLE handle =
      CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // Without the right to open a folder, its attributes still tell what it is.
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      throw notAFileError(path, true);
    }
    throw systemError(error, path);
  }
  return handle;
}

// The size of a regular file on disk; throws for a folder, a device (NUL, CON, COM1) or a pipe.
qint64 regularFileSize(HANDLE handle, const QString& path) {
  if (GetFileType(handle) != FILE_TYPE_DISK) throw notAFileError(path, false);
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) throw notAFileError(path, false);
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) throw notAFileError(path, true);
  return (static_cast<qint64>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
}

// A pipe whose writer has gone has ended.
QByteArray readToEnd(HANDLE handle, qint64 expectedSize, const QString& path) {
  return readBounded(expectedSize, shownPath(path), [handle, &path](char* buffer, qsizetype room) -> qsizetype {
    DWORD got = 0;
    if (ReadFile(handle, buffer, static_cast<DWORD>(std::min<qsizetype>(room, 1 << 30)), &got, nullptr)) return got;
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
    throw WyrdlingError(error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY ? ErrorNumber::OutOfMemory
                                                                                        : ErrorNumber::DeviceIoError,
                        shownPath(path));
  });
}

}  // namespace

QByteArray readWholeFile(const QString& path) {
  Handle file(openForReading(path));
  const qint64 size = regularFileSize(file.get(), path);
  if (size > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath(path));
  return readToEnd(file.get(), size, path);
}

QByteArray readWholeInput(const QString& pathOrDash) {
  if (pathOrDash == QLatin1String("-")) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) return {};
    qint64 size = 0;
    if (GetFileType(input) == FILE_TYPE_DISK) {
      LARGE_INTEGER length{};
      if (GetFileSizeEx(input, &length)) size = length.QuadPart;
    }
    return readToEnd(input, size, pathOrDash);
  }
  // A named pipe is read as a shell reads one: to the end its writer gives.
  if (isNamedPipe(pathOrDash)) {
    const HANDLE opened = CreateFileW(widePath(pathOrDash).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE) throw lastError(pathOrDash);
    Handle pipe(opened);
    return readToEnd(pipe.get(), 0, pathOrDash);
  }
  return readWholeFile(pathOrDash);
}

}  // namespace wyrdling
