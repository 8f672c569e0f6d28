// File access on Windows: wide-character paths (never the ANSI code page), handles opened without
// waiting, devices written into but never replaced, and a replace that keeps the earlier file whole
// until the new one is complete.
#include "namefile/file_access.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

#include "common/file_limits.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers do not name.
constexpr DWORD kDiskQuotaExceeded = 1295;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

std::wstring widePath(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

bool parentIsFolder(const QString& path) { return QFileInfo(QFileInfo(path).absolutePath()).isDir(); }

WyrdlingError systemError(DWORD error, const QString& path) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return parentIsFolder(path) ? WyrdlingError(ErrorNumber::FileNotFound, shown(path))
                                  : WyrdlingError(ErrorNumber::PathNotFound, shown(path));
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return WyrdlingError(ErrorNumber::PathNotFound, shown(path));
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return WyrdlingError(ErrorNumber::PermissionDenied, shown(path));
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return WyrdlingError(ErrorNumber::BadFileName, shown(path));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
    case ERROR_FILE_TOO_LARGE:
      return WyrdlingError(ErrorNumber::DiskFull, shown(path));
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
      return WyrdlingError(ErrorNumber::DeviceIoError, shown(path));
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return WyrdlingError(ErrorNumber::OutOfMemory, shown(path));
    default:
      return WyrdlingError(ErrorNumber::PathFileAccessError, shown(path));
  }
}

WyrdlingError lastError(const QString& path) { return systemError(GetLastError(), path); }

WyrdlingError notAFileError(const QString& path, bool folder) {
  const QString what = folder ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
  return WyrdlingError(ErrorNumber::PathFileAccessError, QStringLiteral("%1 is %2").arg(shown(path), what));
}

// Paths in the device namespace (\\.\COM1, \\.\PhysicalDrive0, \\?\GLOBALROOT\...) name devices, not
// files: refused before anything is opened, as opening some of them may wait or touch hardware.
bool isDeviceNamespace(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  return native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\GLOBALROOT"), Qt::CaseInsensitive);
}

bool isNamedPipe(const QString& path) {
  return QDir::toNativeSeparators(path).startsWith(QLatin1String("\\\\.\\pipe\\"), Qt::CaseInsensitive);
}

// CON, NUL, COM1 and the other names Windows keeps for devices, in any folder and with any extension.
bool isReservedDeviceName(const QString& path) {
  const QString base = QFileInfo(path).completeBaseName().section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  static const QStringList kNames = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
  if (kNames.contains(base)) return true;
  return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
         base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
}

class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  // Closes now, so that a failure to close (the last write-back) can be reported.
  bool close() {
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

private:
  HANDLE handle_;
};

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

// Reads to the end, never holding more than the bound. A pipe whose writer has gone has ended.
QByteArray readToEnd(HANDLE handle, qint64 expectedSize, const QString& path) {
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(expectedSize, kMaxTextFileBytes)) + 1);
  qsizetype filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shown(path));
      bytes.resize(std::min<qsizetype>(std::max<qsizetype>(filled * 2, 64 * 1024), kMaxTextFileBytes + 1));
    }
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - filled, 1 << 30));
    if (!ReadFile(handle, bytes.data() + filled, wanted, &got, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) break;
      throw WyrdlingError(error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY ? ErrorNumber::OutOfMemory
                                                                                          : ErrorNumber::DeviceIoError,
                          shown(path));
    }
    if (got == 0) break;
    filled += got;
  }
  bytes.truncate(filled);
  return bytes;
}

bool writeAll(HANDLE handle, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    DWORD done = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - written, 1 << 30));
    if (!WriteFile(handle, bytes.constData() + written, chunk, &done, nullptr) || done == 0) return false;
    written += done;
  }
  return true;
}

// Writes into a character device or a pipe that is already there (NUL, CON, a named pipe), as a
// shell's redirection would: such a thing is never replaced by a file.
void writeIntoDevice(const QString& path, const QByteArray& bytes) {
  const HANDLE opened = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) throw lastError(path);
  Handle device(opened);
  const DWORD type = GetFileType(device.get());
  if (type != FILE_TYPE_CHAR && type != FILE_TYPE_PIPE) throw notAFileError(path, false);
  if (!writeAll(device.get(), bytes)) throw lastError(path);
}

}  // namespace

QByteArray readWholeFile(const QString& path) {
  Handle file(openForReading(path));
  const qint64 size = regularFileSize(file.get(), path);
  if (size > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shown(path));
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

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  if (bytes.size() > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shown(path));
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  if (isReservedDeviceName(path) || isNamedPipe(path)) return writeIntoDevice(path, bytes);
  if (isDeviceNamespace(path)) throw notAFileError(path, false);
  const QFileInfo target(path);
  if (!QFileInfo(target.absolutePath()).isDir()) throw WyrdlingError(ErrorNumber::PathNotFound, shown(path));
  const std::wstring wideTarget = widePath(target.absoluteFilePath());
  const DWORD attributes = GetFileAttributesW(wideTarget.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw notAFileError(path, true);
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    throw WyrdlingError(ErrorNumber::PermissionDenied, shown(path));
  }

  // Every byte goes to a new file beside the target and reaches the disk before the target changes.
  const QString temporary = QDir(target.absolutePath())
                                .filePath(QStringLiteral(".%1.%2.tmp")
                                              .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
  const std::wstring wideTemporary = widePath(temporary);
  // The new file takes the earlier one's attributes (hidden, say), so that replacing keeps them.
  const DWORD kept = attributes == INVALID_FILE_ATTRIBUTES
                         ? FILE_ATTRIBUTE_NORMAL
                         : attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  const HANDLE created = CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept, nullptr);
  if (created == INVALID_HANDLE_VALUE) throw lastError(path);
  Handle file(created);
  bool written = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
  DWORD error = written ? ERROR_SUCCESS : GetLastError();
  if (!file.close() && written) {
    written = false;
    error = GetLastError();
  }
  if (written) {
    // One rename puts the complete file in place: the earlier one stays whole until then, and
    // whole if the rename fails (another program holding it open, say).
    if (MoveFileExW(wideTemporary.c_str(), wideTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return;
    }
    error = GetLastError();
  }
  DeleteFileW(wideTemporary.c_str());
  throw systemError(error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error, path);
}

}  // namespace wyrdling
