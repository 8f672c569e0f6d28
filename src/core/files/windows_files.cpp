/*
 * Turns Windows system error codes into the program's numbered errors, each carrying the path with
 * native separators, and spots paths that name devices instead of files. systemError picks the
 * number from the code. lastError hands it GetLastError, so it must run straight after the failing
 * call, before another system call can change that value. The device checks read only the path
 * text, so they can refuse a path before anything is opened.
 */
#include "files/windows_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace wyrdling {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers do not name.
constexpr DWORD kDiskQuotaExceeded = 1295;

// True when the folder that would hold path exists; the file itself need not exist.
bool parentIsFolder(const QString& path) { return QFileInfo(QFileInfo(path).absolutePath()).isDir(); }

}  // namespace

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

std::wstring widePath(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

WyrdlingError systemError(DWORD error, const QString& path) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      // A missing file is told apart by its folder: for C:\notes\a.txt, the result is FileNotFound
      // when C:\notes exists and PathNotFound when it does not.
      return parentIsFolder(path) ? WyrdlingError(ErrorNumber::FileNotFound, shownPath(path))
                                  : WyrdlingError(ErrorNumber::PathNotFound, shownPath(path));
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return WyrdlingError(ErrorNumber::PathNotFound, shownPath(path));
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return WyrdlingError(ErrorNumber::PermissionDenied, shownPath(path));
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return WyrdlingError(ErrorNumber::BadFileName, shownPath(path));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
    case ERROR_FILE_TOO_LARGE:
      return WyrdlingError(ErrorNumber::DiskFull, shownPath(path));
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
      return WyrdlingError(ErrorNumber::DeviceIoError, shownPath(path));
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return WyrdlingError(ErrorNumber::OutOfMemory, shownPath(path));
    // Every code not listed above becomes the general access error, still naming the path.
    default:
      return WyrdlingError(ErrorNumber::PathFileAccessError, shownPath(path));
  }
}

WyrdlingError lastError(const QString& path) { return systemError(GetLastError(), path); }

WyrdlingError notAFileError(const QString& path, bool folder) {
  const QString what = folder ? QCoreApplication::translate("FileErrors", "%1 is a folder")
                              : QCoreApplication::translate("FileErrors", "%1 is not a regular file");
  return WyrdlingError(ErrorNumber::PathFileAccessError, what.arg(shownPath(path)));
}

bool isDeviceNamespace(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  return native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\GLOBALROOT"), Qt::CaseInsensitive);
}

bool isNamedPipe(const QString& path) {
  return QDir::toNativeSeparators(path).startsWith(QLatin1String("\\\\.\\pipe\\"), Qt::CaseInsensitive);
}

bool isReservedDeviceName(const QString& path) {
  // The name before the first dot, trimmed and in capitals: "con.txt" gives CON and "nul.tar.gz"
  // gives NUL, so an extension never hides a reserved name.
  const QString base = QFileInfo(path).completeBaseName().section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  static const QStringList kNames = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
  if (kNames.contains(base)) return true;
  // Only four-character names ending in a digit from 1 to 9 count: COM1 and LPT9 are reserved,
  // COM0 and COM10 are not.
  return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
         base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
}

}  // namespace wyrdling
