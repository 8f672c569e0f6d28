// Saving on Windows without changing what the file is: devices written into but never replaced, and
// a replace that keeps the earlier file whole until the new one is complete. A file the replace
// would change (its owner, its access list, a second name) is rewritten in place instead, its
// earlier content kept aside until then.
#include "wyrdling/file_access.h"

#include "files/windows_files.h"

#include <aclapi.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <optional>

#include "errors/file_limits.h"
#include "files/in_place_rewrite.h"
#include "files/save_steps.h"
#include "files/spare_copies.h"

namespace wyrdling {

namespace {

constexpr int kMostNameTries = 100;
// How long a save waits for another program that holds the file, in steps of kOpenPollMs.
constexpr int kOpenWaitMs = 2'000;
constexpr int kOpenPollMs = 20;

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
  passSaveStep(SaveStep::NewCopyWritten);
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

// Opens an existing file for a save. The share mode lets others read it but not write it while the
// save runs, so a second save waits here, a bounded time, for the first to end; so does a save of a
// file that a scanner or backup program holds for a moment. INVALID_HANDLE_VALUE, with the last
// error set, when it cannot be opened.
HANDLE openForSaving(const QString& target) {
  for (int waited = 0;; waited += kOpenPollMs) {
    const HANDLE opened = CreateFileW(widePath(target).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (opened != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION || waited >= kOpenWaitMs) {
      return opened;
    }
    Sleep(kOpenPollMs);
  }
}

// Writes bytes as the file's whole content, over what it holds, and flushes it.
bool writeAsWholeContent(HANDLE file, const QByteArray& bytes) {
  if (!moveTo(file, 0) || !writeAll(file, bytes)) return false;
  passSaveStep(SaveStep::NewContentWritten);
  return SetEndOfFile(file) && FlushFileBuffers(file);
}

// The earlier content, complete and flushed under the name its user finds it by; its path.
QString keepSpareCopy(HANDLE file, const QString& target, const QString& path) {
  DWORD failure = ERROR_PATH_NOT_FOUND;
  for (const SparePlace& place : sparePlaces(canonicalPathOf(target))) {
    if (!place.besideFile) QDir().mkpath(place.folder);
    ScratchFile copy(place.folder, place.name, QStringLiteral("earlier"), FILE_ATTRIBUTE_NORMAL);
    if (copy.handle() == INVALID_HANDLE_VALUE) {
      failure = GetLastError();
      continue;
    }
    if (!copyContent(file, copy.handle()) || !FlushFileBuffers(copy.handle()) || !copy.close()) throw lastError(path);
    if (!MoveFileExW(widePath(copy.path()).c_str(), widePath(place.path()).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      failure = GetLastError();
      continue;
    }
    copy.keep();
    return QDir::toNativeSeparators(place.path());
  }
  throw systemError(failure, path);
}

// The file itself rewritten in place, which keeps every name, its owner and its permissions; its
// earlier content is kept in a spare copy meanwhile.
class RewriteOfOpenFile final : public InPlaceRewrite {
public:
  RewriteOfOpenFile(HANDLE file, const QString& target, const QString& path)
      : file_(file), path_(path), sparePath_(keepSpareCopy(file, target, path)) {}

protected:
  bool writeContent(const QByteArray& bytes) override { return writeAsWholeContent(file_, bytes); }
  bool putBackEarlierContent() override {
    Handle spare(CreateFileW(widePath(sparePath_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                             nullptr));
    LARGE_INTEGER earlierSize{};
    return spare.get() != INVALID_HANDLE_VALUE && GetFileSizeEx(spare.get(), &earlierSize) &&
           copyContent(spare.get(), file_) && truncateAt(file_, earlierSize.QuadPart) && FlushFileBuffers(file_);
  }
  void removeSpareCopy() override { DeleteFileW(widePath(sparePath_).c_str()); }
  WyrdlingError lastFailure() const override { return lastError(path_); }
  QString spareCopyShownPath() const override { return sparePath_; }

private:
  HANDLE file_;
  QString path_;
  QString sparePath_;
};

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  if (bytes.size() > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath(path));
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  if (isReservedDeviceName(path) || isNamedPipe(path)) return writeIntoDevice(path, bytes);
  if (isDeviceNamespace(path)) throw notAFileError(path, false);
  const QFileInfo target(path);
  if (!QFileInfo(target.absolutePath()).isDir()) throw WyrdlingError(ErrorNumber::PathNotFound, shownPath(path));
  const QString targetPath = target.absoluteFilePath();
  const DWORD attributes = GetFileAttributesW(widePath(targetPath).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    replaceWithNewCopy(targetPath, nullptr, FILE_ATTRIBUTE_NORMAL, path, bytes);
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) throw notAFileError(path, true);
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) throw WyrdlingError(ErrorNumber::PermissionDenied, shownPath(path));

  // Opened for writing first, so that a file another program holds, or this user may not write, is
  // refused before anything is made beside it.
  Handle file(openForSaving(targetPath));
  if (file.get() == INVALID_HANDLE_VALUE) throw lastError(path);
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
    Handle again(openForSaving(targetPath));
    if (again.get() == INVALID_HANDLE_VALUE) throw lastError(path);
    return RewriteOfOpenFile(again.get(), targetPath, path).writeOver(bytes);
  }
  RewriteOfOpenFile(file.get(), targetPath, path).writeOver(bytes);
}

void writeBackEarlierContent(const QString& path, const QByteArray& bytes) {
  if (GetFileAttributesW(widePath(path).c_str()) == INVALID_FILE_ATTRIBUTES) return writeFileAtomically(path, bytes);
  Handle file(openForSaving(path));
  if (file.get() == INVALID_HANDLE_VALUE) throw lastError(path);
  if (GetFileType(file.get()) != FILE_TYPE_DISK) throw notAFileError(path, false);
  if (!writeAsWholeContent(file.get(), bytes)) throw lastError(path);
}

bool isSpareCopyOf(const QString& sparePath, const QString&) {
  const DWORD attributes = GetFileAttributesW(widePath(sparePath).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

}  // namespace wyrdling
