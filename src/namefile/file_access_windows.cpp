// File access on Windows: wide-character paths (never the ANSI code page), handles opened without
// waiting, devices written into but never replaced, and a replace that keeps the earlier file whole
// until the new one is complete. A file the replace would change (its owner, its access list, a
// second name) is rewritten in place instead, its earlier content kept aside until then.
#include "namefile/file_access.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <optional>

#include "common/file_limits.h"
#include "namefile/spare_copy_folders.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers do not name.
constexpr DWORD kDiskQuotaExceeded = 1295;
constexpr int kMostNameTries = 100;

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
    if (!WriteFile(handle, bytes.constData() + written, chunk, &done, nullptr)) return false;
    if (done == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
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

// A new file, made only for this save, in a folder: removed when done unless kept.
class ScratchFile {
public:
  // handle() is INVALID_HANDLE_VALUE, with the last error set, when no file could be made.
  ScratchFile(const QString& folder, const QString& name, const QString& role, DWORD attributes) {
    for (int attempt = 0; attempt < kMostNameTries && handle_ == INVALID_HANDLE_VALUE; ++attempt) {
      path_ = QDir(folder).filePath(
          QStringLiteral(".%1.%2-%3").arg(name, role, QUuid::createUuid().toString(QUuid::Id128).left(12)));
      handle_ = CreateFileW(widePath(path_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes,
                            nullptr);
      if (handle_ == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return;
    }
    made_ = handle_ != INVALID_HANDLE_VALUE;
  }
  ~ScratchFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    if (made_ && !kept_) DeleteFileW(widePath(path_).c_str());
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  HANDLE handle() const { return handle_; }
  const QString& path() const { return path_; }
  // Closes now, so that a failure to close (the last write-back) can be reported.
  bool close() {
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }
  // Leaves the file where it is: it has been moved into place, or holds what must not be lost.
  void keep() { kept_ = true; }

private:
  QString path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool made_ = false;
  bool kept_ = false;
};

// Who owns a file and who may do what with it, as the system holds them for an open file.
class FileSecurity {
public:
  explicit FileSecurity(HANDLE file) {
    if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner_,
                        nullptr, &access_, nullptr, &descriptor_) != ERROR_SUCCESS) {
      descriptor_ = nullptr;
    }
  }
  ~FileSecurity() {
    if (descriptor_ != nullptr) LocalFree(descriptor_);
  }
  FileSecurity(const FileSecurity&) = delete;
  FileSecurity& operator=(const FileSecurity&) = delete;

  // A file system that keeps no security (FAT, say) has nothing to lose.
  bool known() const { return descriptor_ != nullptr; }
  bool sameAs(const FileSecurity& other) const {
    if (!known() || !other.known()) return known() == other.known();
    if ((owner_ == nullptr) != (other.owner_ == nullptr)) return false;
    if (owner_ != nullptr && !EqualSid(owner_, other.owner_)) return false;
    return sameEntries(access_, other.access_);
  }

private:
  static bool sameEntries(PACL one, PACL other) {
    if (one == nullptr || other == nullptr) return one == other;
    if (one->AceCount != other->AceCount) return false;
    for (WORD i = 0; i < one->AceCount; ++i) {
      void* first = nullptr;
      void* second = nullptr;
      if (!GetAce(one, i, &first) || !GetAce(other, i, &second)) return false;
      const WORD size = static_cast<ACE_HEADER*>(first)->AceSize;
      if (size != static_cast<ACE_HEADER*>(second)->AceSize || std::memcmp(first, second, size) != 0) return false;
    }
    return true;
  }

  PSID owner_ = nullptr;
  PACL access_ = nullptr;
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
};

bool deniedHere(DWORD error) { return error == ERROR_ACCESS_DENIED; }

// Writes a complete new copy beside target and moves it over target in one step: the earlier file
// stays whole until then, and whole if the move fails (another program holding it open, say).
// earlier is the existing file's security, or null for a new file. Returns false, having changed
// nothing, when the copy would not have the existing file's owner and access list, or cannot take
// its place, while the file itself may still be written; throws on any other failure.
bool replaceWithNewCopy(const QString& target, const FileSecurity* earlier, DWORD attributes, const QString& path,
                        const QByteArray& bytes) {
  const bool existing = earlier != nullptr;
  ScratchFile copy(QFileInfo(target).absolutePath(), QFileInfo(target).fileName(), QStringLiteral("saving"), attributes);
  if (copy.handle() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (existing && deniedHere(error)) return false;
    throw systemError(error, path);
  }
  // A new file takes what its folder hands down, not what the earlier file was given.
  if (existing && !FileSecurity(copy.handle()).sameAs(*earlier)) return false;
  if (!writeAll(copy.handle(), bytes) || !FlushFileBuffers(copy.handle()) || !copy.close()) throw lastError(path);
  if (!MoveFileExW(widePath(copy.path()).c_str(), widePath(target).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // A file that may be written but not deleted is refused here.
    const DWORD error = GetLastError();
    if (existing && deniedHere(error)) return false;
    throw systemError(error, path);
  }
  copy.keep();
  return true;
}

bool moveTo(HANDLE file, qint64 offset) {
  LARGE_INTEGER position{};
  position.QuadPart = offset;
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

bool truncateAt(HANDLE file, qint64 size) { return moveTo(file, size) && SetEndOfFile(file); }

// Copies the whole content of one file over the start of another.
bool copyContent(HANDLE from, HANDLE to) {
  if (!moveTo(from, 0) || !moveTo(to, 0)) return false;
  QByteArray buffer(64 * 1024, Qt::Uninitialized);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, buffer.data(), DWORD(buffer.size()), &got, nullptr)) return false;
    if (got == 0) return true;
    if (!writeAll(to, buffer.left(got))) return false;
  }
}

// Writes the new content over the file itself, which keeps every name, its owner and its
// permissions. The earlier content is first copied aside and flushed, and is put back if the write
// fails.
void rewriteInPlace(HANDLE file, const QString& target, const QString& path, const QByteArray& bytes) {
  std::optional<ScratchFile> spare;
  for (const QString& folder : spareCopyFolders(QFileInfo(target).absolutePath())) {
    spare.emplace(folder, QFileInfo(target).fileName(), QStringLiteral("earlier"), FILE_ATTRIBUTE_NORMAL);
    if (spare->handle() != INVALID_HANDLE_VALUE) break;
  }
  if (spare->handle() == INVALID_HANDLE_VALUE) throw lastError(path);
  LARGE_INTEGER earlierSize{};
  if (!GetFileSizeEx(file, &earlierSize) || !copyContent(file, spare->handle()) || !FlushFileBuffers(spare->handle())) {
    throw lastError(path);
  }

  if (moveTo(file, 0) && writeAll(file, bytes) && SetEndOfFile(file) && FlushFileBuffers(file)) return;
  const WyrdlingError failure = lastError(path);
  // The earlier content goes back over room the file already had, so a full disk does not stop it.
  if (copyContent(spare->handle(), file) && truncateAt(file, earlierSize.QuadPart) && FlushFileBuffers(file)) {
    throw failure;
  }
  spare->keep();
  throw failure.describedAs(QStringLiteral("%1; its earlier content is kept in %2")
                                .arg(failure.description(), shown(spare->path())));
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
  const QString targetPath = target.absoluteFilePath();
  const DWORD attributes = GetFileAttributesW(widePath(targetPath).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    replaceWithNewCopy(targetPath, nullptr, FILE_ATTRIBUTE_NORMAL, path, bytes);
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) throw notAFileError(path, true);
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) throw WyrdlingError(ErrorNumber::PermissionDenied, shown(path));

  // Opened for writing first, so that a file another program holds, or this user may not write, is
  // refused before anything is made beside it.
  const HANDLE opened = CreateFileW(widePath(targetPath).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) throw lastError(path);
  Handle file(opened);
  BY_HANDLE_FILE_INFORMATION earlier{};
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &earlier)) {
    throw notAFileError(path, false);
  }
  // A second name would keep the old content if the file were replaced.
  if (earlier.nNumberOfLinks == 1) {
    const FileSecurity security(file.get());
    file.close();
    const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (replaceWithNewCopy(targetPath, &security, kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept, path, bytes)) return;
    const HANDLE reopened = CreateFileW(widePath(targetPath).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (reopened == INVALID_HANDLE_VALUE) throw lastError(path);
    Handle again(reopened);
    return rewriteInPlace(again.get(), targetPath, path, bytes);
  }
  rewriteInPlace(file.get(), targetPath, path, bytes);
}

}  // namespace wyrdling
