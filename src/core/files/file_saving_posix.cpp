// Saving on POSIX systems without changing what the file is. A regular file is replaced by a
// complete new copy where the copy can take over its owner, group, mode, access list and extended
// attributes and it has no other name; otherwise it is rewritten in place, with its earlier content
// kept in a spare copy until the save is complete. A device or FIFO, or a stream the program has
// open, is written into. The file is opened as the system opens it for any program, following links
// under the system's own protections, and every later step acts on what was opened.
#include "wyrdling/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "errors/file_limits.h"
#include "files/extended_attributes.h"
#include "files/in_place_rewrite.h"
#include "files/local_path.h"
#include "files/posix_files.h"
#include "files/save_steps.h"
#include "files/spare_copies.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;
constexpr int kMostNameTries = 100;
// Each try finds the file another save replaced while this one waited for it.
constexpr int kMostOpenTries = 20;
// How long a save waits for another program's save of the same file, in steps of kLockPollMs.
constexpr int kLockWaitMs = 10'000;
constexpr int kLockPollMs = 20;
// The new content goes over the file in parts of this size.
constexpr qint64 kWritePart = 256 * 1024;

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Where path leads once symbolic links are followed. Only a guess at where an opened file lives,
// which the caller checks against the file itself: the links may change meanwhile.
QByteArray followLinks(QByteArray path) {
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    if (length <= 0 || std::size_t(length) == sizeof target) return path;
    const QByteArray linked(target, length);
    path = linked.startsWith('/') ? linked : folderOf(path) + '/' + linked;
  }
  return path;
}

int openFolder(const QByteArray& folder) {
  return openRetrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Copies the whole content of one file over the start of another.
bool copyContent(int from, int to) {
  if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0) return false;
  QByteArray buffer(64 * 1024, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), std::size_t(buffer.size()));
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!writeEveryByte(to, buffer.constData(), got)) return false;
  }
}

// Writes bytes as the file's whole content, over what it holds: its end is cut only once every byte
// is written, so the file never grows by anything but the new content. false, with errno set, on
// a failure.
bool writeAsWholeContent(int fd, const QByteArray& bytes) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return false;
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 part = std::min(kWritePart, bytes.size() - done);
    if (!writeEveryByte(fd, bytes.constData() + done, part)) return false;
    done += part;
    passSaveStep(done < bytes.size() ? SaveStep::NewContentPartWritten : SaveStep::NewContentWritten);
  }
  return ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
}

WyrdlingError anotherSaveError(const QString& path) {
  return WyrdlingError(ErrorNumber::PathFileAccessError,
                       QCoreApplication::translate("FileErrors",
                                                   "%1 (another program is saving it; try again when it is done)")
                           .arg(shownPath(path)));
}

// While a save runs, one save of a file at a time: an advisory lock on the open file, which every
// save of this program takes, waited for a bounded time. A file system without locks saves as if
// nothing else did.
void lockForSaving(int fd, const QString& path) {
  for (int waited = 0;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return;
    if (waited >= kLockWaitMs) {
      throw anotherSaveError(path);
    }
    const timespec pause{0, kLockPollMs * 1'000'000L};
    ::nanosleep(&pause, nullptr);
    waited += kLockPollMs;
  }
}

// A new file in a folder, named after the file it serves, which the file is removed with unless kept.
class ScratchFile {
public:
  // fd() is -1, with errno set, when no file could be made.
  ScratchFile(int folder, const QByteArray& name, const char* role, mode_t mode) : folder_(folder) {
    for (int attempt = 0; attempt < kMostNameTries && fd_ < 0; ++attempt) {
      name_ = name + '.' + role + '-' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
      do {
        fd_ = ::openat(folder, name_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
      } while (fd_ < 0 && errno == EINTR);
      if (fd_ < 0 && errno != EEXIST) return;
    }
  }
  ~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
    if (fd_ >= 0 && !kept_) ::unlinkat(folder_, name_.constData(), 0);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  int fd() const { return fd_; }
  // Hands over the descriptor of a file that has been renamed.
  int release() { return std::exchange(fd_, -1); }
  // Gives the file the name, replacing whatever has it, and keeps it; false, with errno set, when not.
  bool renameTo(const QByteArray& name) {
    if (::renameat(folder_, name_.constData(), folder_, name.constData()) != 0) return false;
    kept_ = true;
    ::fsync(folder_);  // the new name survives a power loss too
    return true;
  }

private:
  int folder_;
  QByteArray name_;
  int fd_ = -1;
  bool kept_ = false;
};

// While it lives, a reader that goes away makes a write fail with EPIPE, and a file size limit makes
// it fail with EFBIG, instead of ending the program; signals this raised are taken before the old
// mask comes back.
class SignalsHeld {
public:
  SignalsHeld() {
    sigemptyset(&held_);
    sigaddset(&held_, SIGPIPE);
    sigaddset(&held_, SIGXFSZ);
    sigpending(&alreadyPending_);
    pthread_sigmask(SIG_BLOCK, &held_, &previous_);
  }
  ~SignalsHeld() {
    sigset_t pending;
    sigpending(&pending);
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
      if (sigismember(&alreadyPending_, signal) == 1 || sigismember(&pending, signal) != 1) continue;
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, signal);
      const timespec now{0, 0};
      sigtimedwait(&one, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
  sigset_t held_;
  sigset_t previous_;
  sigset_t alreadyPending_;
};

WyrdlingError noReaderError(const QString& path) {
  return WyrdlingError(ErrorNumber::DeviceIoError,
                       QCoreApplication::translate("FileErrors", "%1 (no program is reading from it)")
                           .arg(shownPath(path)));
}

void writeIntoStream(const QByteArray& local, const QString& path, const QByteArray& bytes) {
  // Not blocking: a FIFO without a reader fails at once instead of waiting for one.
  const Descriptor stream(openRetrying(local.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (stream.get() < 0) throw errno == ENXIO ? noReaderError(path) : errnoError(errno, path);
  struct stat status {};
  if (::fstat(stream.get(), &status) != 0) throw errnoError(errno, path);
  if (!S_ISCHR(status.st_mode) && !S_ISFIFO(status.st_mode)) throw notAFileError(status, path);
  // Once open, a reader that is slow is waited for, as every other program writing to it would.
  const int flags = ::fcntl(stream.get(), F_GETFL);
  if (flags < 0 || ::fcntl(stream.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) throw errnoError(errno, path);
  if (!writeEveryByte(stream.get(), bytes.constData(), bytes.size())) {
    throw errno == EPIPE ? noReaderError(path) : errnoError(errno, path);
  }
}

// The standard stream that has this very file open, however a path to it is spelled: standard
// output or standard error first, since a terminal is often all three.
std::optional<int> standardStreamOf(const struct stat& file) {
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO}) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && sameFile(stream, file)) return fd;
  }
  return std::nullopt;
}

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N names by its number:
// one other than the standard streams, or a standard stream that is closed and so names no file.
std::optional<int> descriptorNamed(const QByteArray& local) {
  if (local == "/dev/stdout") return STDOUT_FILENO;
  if (local == "/dev/stderr") return STDERR_FILENO;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!local.startsWith(prefix)) continue;
    bool isNumber = false;
    const int fd = local.mid(qstrlen(prefix)).toInt(&isNumber);
    if (isNumber && fd >= 0) return fd;
  }
  return std::nullopt;
}

// Written through the open descriptor, as the shell's redirection would be: output appended to a
// log goes on appending, and a file the shell opened is neither replaced nor cut under it.
void writeIntoDescriptor(int fd, const QString& path, const QByteArray& bytes) {
  const auto closedError = [&path] {
    return WyrdlingError(ErrorNumber::DeviceIoError,
                         QCoreApplication::translate("WyrdlingError", "%1 (closed)").arg(shownPath(path)));
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw errno == EBADF ? closedError() : errnoError(errno, path);
  if (S_ISDIR(status.st_mode)) throw notAFileError(status, path);
  if (!writeEveryByte(fd, bytes.constData(), bytes.size())) {
    throw errno == EPIPE || errno == EBADF ? closedError() : errnoError(errno, path);
  }
}

bool deniedHere(int error) { return error == EACCES || error == EPERM; }

WyrdlingError takesNoNewFilesError(const QString& path) {
  return WyrdlingError(ErrorNumber::PathFileAccessError,
                       QCoreApplication::translate("FileErrors", "%1 (its folder takes no new files)")
                           .arg(shownPath(path)));
}

// Makes a file that is missing: a complete new copy in its folder, renamed to its name.
void saveNewFile(const QByteArray& local, const QString& path, const QByteArray& bytes) {
  const Descriptor folder(openFolder(folderOf(local)));
  if (folder.get() < 0) throw errnoError(errno, path);
  // The usual permissions, less the umask.
  ScratchFile copy(folder.get(), nameOf(local), "saving", 0666);
  if (copy.fd() < 0) {
    // The folder is there, yet a new name in it is "not found": a folder such as /proc.
    throw errno == ENOENT ? takesNoNewFilesError(path) : errnoError(errno, path);
  }
  if (!writeEveryByte(copy.fd(), bytes.constData(), bytes.size()) || ::fsync(copy.fd()) != 0) {
    throw errnoError(errno, path);
  }
  passSaveStep(SaveStep::NewCopyWritten);
  if (!copy.renameTo(nameOf(local))) throw errnoError(errno, path);
}

// The folder, open, in which the open file has the name nameOf(guess); -1 when the guess is wrong.
int folderHolding(int file, const QByteArray& guess) {
  struct stat opened {};
  if (::fstat(file, &opened) != 0) return -1;
  const int folder = openFolder(folderOf(guess));
  struct stat named {};
  if (folder >= 0 &&
      (::fstatat(folder, nameOf(guess).constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(named, opened))) {
    ::close(folder);
    return -1;
  }
  return folder;
}

// Writes a complete new copy beside the file open as `file`, where folder holds it as name, and
// renames the copy over it. Returns false, having changed nothing, when the copy cannot take the
// file's place with its owner, group, mode, access list and extended attributes; throws on any other
// failure.
bool replaceWithNewCopy(int folder, const QByteArray& name, int file, const struct stat& earlier,
                        const QString& path, const QByteArray& bytes) {
  ScratchFile copy(folder, name, "saving", 0600);
  if (copy.fd() < 0) {
    if (deniedHere(errno)) return false;
    throw errno == ENOENT ? takesNoNewFilesError(path) : errnoError(errno, path);
  }
  struct stat made {};
  if (::fstat(copy.fd(), &made) != 0) throw errnoError(errno, path);
  // The owner first: a change of owner clears the set-user and set-group bits that fchmod sets.
  if ((made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) &&
      ::fchown(copy.fd(), earlier.st_uid, earlier.st_gid) != 0) {
    if (deniedHere(errno)) return false;
    throw errnoError(errno, path);
  }
  if (!copyExtendedAttributes(file, copy.fd())) return false;
  // The mode after the access list: with one, the group's bits are its mask, which this sets again.
  if (::fchmod(copy.fd(), earlier.st_mode & 07777) != 0) {
    if (deniedHere(errno)) return false;
    throw errnoError(errno, path);
  }
  if (::fstat(copy.fd(), &made) != 0) throw errnoError(errno, path);
  if (made.st_mode != earlier.st_mode || made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) {
    return false;
  }
  if (!writeEveryByte(copy.fd(), bytes.constData(), bytes.size()) || ::fsync(copy.fd()) != 0) {
    throw errnoError(errno, path);
  }
  passSaveStep(SaveStep::NewCopyWritten);
  if (!copy.renameTo(name)) {
    // A folder that lets its users replace only their own files (the sticky bit) refuses here.
    if (deniedHere(errno)) return false;
    throw errnoError(errno, path);
  }
  return true;
}

// A file's earlier content, complete and on the disk under the name its user finds it by, until
// removed.
class SpareCopy {
public:
  SpareCopy(int file, const QString& path) {
    int failure = ENOENT;
    for (const SparePlace& place : sparePlaces(canonicalPathOf(path))) {
      if (!place.besideFile) QDir().mkpath(place.folder);
      folder_ = openFolder(localBytesOfPath(place.folder));
      failure = folder_ < 0 ? errno : keepIn(place, file, path);
      if (failure == 0) return;
      if (folder_ >= 0) ::close(folder_);
      folder_ = -1;
    }
    throw errnoError(failure, path);
  }
  ~SpareCopy() {
    if (fd_ >= 0) ::close(fd_);
    if (folder_ >= 0) ::close(folder_);
  }
  SpareCopy(const SpareCopy&) = delete;
  SpareCopy& operator=(const SpareCopy&) = delete;

  int fd() const { return fd_; }
  const QString& shownPath() const { return shownPath_; }
  void remove() { ::unlinkat(folder_, name_.constData(), 0); }

private:
  // 0 once the copy is kept in place's folder, else the error that stopped it there; throws when the
  // copy itself fails.
  int keepIn(const SparePlace& place, int file, const QString& path) {
    ScratchFile copy(folder_, localBytesOfPath(place.name), "earlier", 0600);
    if (copy.fd() < 0) return errno;
    if (!copyContent(file, copy.fd()) || ::fsync(copy.fd()) != 0) throw errnoError(errno, path);
    name_ = localBytesOfPath(place.name);
    // Another user's file of that name, in a folder where only its owner may replace it, says no.
    if (!copy.renameTo(name_)) return errno;
    fd_ = copy.release();
    shownPath_ = QDir::toNativeSeparators(place.path());
    return 0;
  }

  int folder_ = -1;
  int fd_ = -1;
  QByteArray name_;
  QString shownPath_;
};

// The file open as `file` rewritten in place, its earlier content kept in a spare copy meanwhile.
class RewriteOfOpenFile final : public InPlaceRewrite {
public:
  RewriteOfOpenFile(int file, const QString& path) : file_(file), path_(path), spare_(file, path) {}

protected:
  bool writeContent(const QByteArray& bytes) override { return writeAsWholeContent(file_, bytes); }
  bool putBackEarlierContent() override {
    struct stat kept {};
    return ::fstat(spare_.fd(), &kept) == 0 && copyContent(spare_.fd(), file_) && ::ftruncate(file_, kept.st_size) == 0 &&
           ::fsync(file_) == 0;
  }
  void removeSpareCopy() override { spare_.remove(); }
  WyrdlingError lastFailure() const override { return errnoError(errno, path_); }
  QString spareCopyShownPath() const override { return spare_.shownPath(); }

private:
  int file_;
  QString path_;
  SpareCopy spare_;
};

void saveRegularFile(const QByteArray& local, const QString& path, const QByteArray& bytes) {
  for (int attempt = 0; attempt < kMostOpenTries; ++attempt) {
    // Opened as any program opens it: the system refuses a link it must not follow.
    const Descriptor file(openRetrying(local.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
      if (errno != ENOENT) throw errnoError(errno, path);
      struct stat link {};
      if (::lstat(local.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return saveNewFile(local, path, bytes);
      // A link to a file yet to be made: the file is made where the link points, as any program
      // writing through the link would make it, then saved as an existing one.
      const Descriptor made(openRetrying(local.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
      if (made.get() < 0) throw errnoError(errno, path);
      continue;
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) throw errnoError(errno, path);
    if (!S_ISREG(opened.st_mode)) throw notAFileError(opened, path);
    lockForSaving(file.get(), path);
    // Another save may have replaced the file while this one waited: then it is opened afresh.
    struct stat named {};
    if (::stat(local.constData(), &named) != 0 || !sameFile(named, opened)) continue;
    struct stat earlier {};
    if (::fstat(file.get(), &earlier) != 0) throw errnoError(errno, path);
    // A second name would keep the old content if the file were replaced.
    if (earlier.st_nlink == 1) {
      const QByteArray target = followLinks(local);
      const Descriptor folder(folderHolding(file.get(), target));
      if (folder.get() >= 0 && replaceWithNewCopy(folder.get(), nameOf(target), file.get(), earlier, path, bytes)) {
        return;
      }
    }
    return RewriteOfOpenFile(file.get(), path).writeOver(bytes);
  }
  throw anotherSaveError(path);
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  if (bytes.size() > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath(path));
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
  const SignalsHeld held;
  const QByteArray local = localBytesOfPath(path);
  struct stat status {};
  const bool found = ::stat(local.constData(), &status) == 0;
  const int statError = found ? 0 : errno;
  if (found) {
    if (const std::optional<int> fd = standardStreamOf(status)) {
      if (*fd != STDIN_FILENO) return writeIntoDescriptor(*fd, path, bytes);
      // What the program reads would be lost under what it writes.
      if (S_ISREG(status.st_mode)) {
        throw WyrdlingError(ErrorNumber::PathFileAccessError,
                            QCoreApplication::translate("WyrdlingError",
                                                        "%1 is the file on standard input, which is read, not written")
                                .arg(shownPath(path)));
      }
    }
  }
  if (const std::optional<int> fd = descriptorNamed(local)) return writeIntoDescriptor(*fd, path, bytes);
  if (found) {
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode)) return writeIntoStream(local, path, bytes);
    if (!S_ISREG(status.st_mode)) throw notAFileError(status, path);
  } else if (statError != ENOENT) {
    throw errnoError(statError, path);
  }
  saveRegularFile(local, path, bytes);
}

void writeBackEarlierContent(const QString& path, const QByteArray& bytes) {
  const SignalsHeld held;
  const QByteArray local = localBytesOfPath(path);
  const Descriptor file(openRetrying(local.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    if (errno == ENOENT) return writeFileAtomically(path, bytes);
    throw errnoError(errno, path);
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw errnoError(errno, path);
  if (!S_ISREG(status.st_mode)) throw notAFileError(status, path);
  lockForSaving(file.get(), path);
  if (!writeAsWholeContent(file.get(), bytes)) throw errnoError(errno, path);
}

bool isSpareCopyOf(const QString& sparePath, const QString& filePath) {
  struct stat spare {};
  if (::lstat(localBytesOfPath(sparePath).constData(), &spare) != 0 || !S_ISREG(spare.st_mode)) return false;
  if (spare.st_uid == ::geteuid()) return true;
  struct stat file {};
  return ::stat(localBytesOfPath(filePath).constData(), &file) == 0 && file.st_uid == spare.st_uid;
}

}  // namespace wyrdling
