// Saving on POSIX systems without changing what the file is. A regular file is replaced by a
// complete new copy where the copy can take over its owner, group, mode, access list and extended
// attributes and it has no other name; otherwise it is rewritten in place, with its earlier content
// kept in a copy until the save is complete. A device or FIFO, or a stream the program has open, is
// written into.
#include "wyrdling/file_access.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/file_limits.h"
#include "files/extended_attributes.h"
#include "files/local_path.h"
#include "files/posix_files.h"
#include "files/spare_copy_folders.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;
constexpr int kMostNameTries = 100;

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// The file that path names once symbolic links are followed, also when the last link names a file
// that does not exist yet: the save makes that file and the link stays.
QByteArray followLinks(QByteArray path) {
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    if (length <= 0 || std::size_t(length) == sizeof target) return path;  // the save's own calls report it
    const QByteArray linked(target, length);
    path = linked.startsWith('/') ? linked : folderOf(path) + '/' + linked;
  }
  return path;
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

// A new file in a folder, named after the file it serves, which the file is removed with unless kept.
class ScratchFile {
public:
  // fd() is -1, with errno set, when no file could be made.
  ScratchFile(const QByteArray& folder, const QByteArray& name, const char* role, mode_t mode) {
    for (int attempt = 0; attempt < kMostNameTries && fd_ < 0; ++attempt) {
      path_ = folder + '/' + name + '.' + role + '-' +
              QByteArray::number(QRandomGenerator::global()->generate(), 36);
      fd_ = openRetrying(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
      if (fd_ < 0 && errno != EEXIST) return;
    }
  }
  ~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
    if (fd_ >= 0 && !kept_) ::unlink(path_.constData());
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  int fd() const { return fd_; }
  const QByteArray& path() const { return path_; }
  // Leaves the file where it is: it has been renamed into place, or holds what must not be lost.
  void keep() { kept_ = true; }

private:
  QByteArray path_;
  int fd_ = -1;
  bool kept_ = false;
};

// While it lives, a reader that goes away makes a write fail with EPIPE instead of ending the
// program; the signal this raised is taken before the old mask comes back.
class BrokenPipeHeld {
public:
  BrokenPipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~BrokenPipeHeld() {
    sigset_t pending;
    sigpending(&pending);
    if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec now{0, 0};
      sigtimedwait(&pipe_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  BrokenPipeHeld(const BrokenPipeHeld&) = delete;
  BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

private:
  sigset_t pipe_;
  sigset_t previous_;
  bool alreadyPending_ = false;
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
  const BrokenPipeHeld held;
  if (!writeEveryByte(stream.get(), bytes.constData(), bytes.size())) {
    throw errno == EPIPE ? noReaderError(path) : errnoError(errno, path);
  }
}

// The standard stream that has this very file open, however a path to it is spelled: standard
// output or standard error first, since a terminal is often all three.
std::optional<int> standardStreamOf(const struct stat& file) {
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO}) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino) return fd;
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
  const BrokenPipeHeld held;
  if (!writeEveryByte(fd, bytes.constData(), bytes.size())) {
    throw errno == EPIPE || errno == EBADF ? closedError() : errnoError(errno, path);
  }
}

bool deniedHere(int error) { return error == EACCES || error == EPERM; }

// Writes a complete new copy beside target and renames it over target. earlier is the existing
// file's status and file its descriptor, or null and -1 for a new file. Returns false, having changed
// nothing, when the copy cannot take the existing file's place with its owner, group, mode, access
// list and extended attributes; throws on any other failure.
bool replaceWithNewCopy(const QByteArray& target, const struct stat* earlier, int file, const QString& path,
                        const QByteArray& bytes) {
  // A new file gets the usual permissions, less the umask; an existing one's are set below.
  ScratchFile copy(folderOf(target), nameOf(target), "saving", earlier ? 0600 : 0666);
  if (copy.fd() < 0) {
    if (earlier && deniedHere(errno)) return false;
    // The folder is there, yet a new name in it is "not found": a folder such as /proc, which takes
    // no new files.
    struct stat folder {};
    if (errno == ENOENT && ::stat(folderOf(target).constData(), &folder) == 0 && S_ISDIR(folder.st_mode)) {
      throw WyrdlingError(ErrorNumber::PathFileAccessError,
                          QCoreApplication::translate("FileErrors", "%1 (its folder takes no new files)")
                              .arg(shownPath(path)));
    }
    throw errnoError(errno, path);
  }
  if (earlier) {
    struct stat made {};
    if (::fstat(copy.fd(), &made) != 0) throw errnoError(errno, path);
    // The owner first: a change of owner clears the set-user and set-group bits that fchmod sets.
    if ((made.st_uid != earlier->st_uid || made.st_gid != earlier->st_gid) &&
        ::fchown(copy.fd(), earlier->st_uid, earlier->st_gid) != 0) {
      if (deniedHere(errno)) return false;
      throw errnoError(errno, path);
    }
    if (!copyExtendedAttributes(file, copy.fd())) return false;
    // The mode after the access list: with one, the group's bits are its mask, which this sets again.
    if (::fchmod(copy.fd(), earlier->st_mode & 07777) != 0) {
      if (deniedHere(errno)) return false;
      throw errnoError(errno, path);
    }
    if (::fstat(copy.fd(), &made) != 0) throw errnoError(errno, path);
    if (made.st_mode != earlier->st_mode || made.st_uid != earlier->st_uid || made.st_gid != earlier->st_gid) {
      return false;
    }
  }
  if (!writeEveryByte(copy.fd(), bytes.constData(), bytes.size()) || ::fsync(copy.fd()) != 0) throw errnoError(errno, path);
  if (::rename(copy.path().constData(), target.constData()) != 0) {
    // A folder that lets its users replace only their own files (the sticky bit) refuses here.
    if (earlier && deniedHere(errno)) return false;
    throw errnoError(errno, path);
  }
  copy.keep();
  return true;
}

void rewriteInPlace(int fd, const QByteArray& target, const struct stat& earlier, const QString& path,
                    const QByteArray& bytes) {
  std::optional<ScratchFile> spare;
  for (const QString& folder : spareCopyFolders(pathFromLocalBytes(folderOf(target)))) {
    spare.emplace(localBytesOfPath(folder), nameOf(target), "earlier", 0600);
    if (spare->fd() >= 0) break;
  }
  if (spare->fd() < 0) throw errnoError(errno, path);
  // Until this copy is complete and on the disk, nothing of the file is touched.
  if (!copyContent(fd, spare->fd()) || ::fsync(spare->fd()) != 0) throw errnoError(errno, path);

  if (::lseek(fd, 0, SEEK_SET) == 0 && writeEveryByte(fd, bytes.constData(), bytes.size()) &&
      ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0) {
    return;
  }
  const WyrdlingError failure = errnoError(errno, path);
  // The earlier content goes back over blocks the file already had, so a full disk does not stop it.
  if (copyContent(spare->fd(), fd) && ::ftruncate(fd, earlier.st_size) == 0 && ::fsync(fd) == 0) throw failure;
  spare->keep();
  throw failure.describedAs(QCoreApplication::translate("FileErrors", "%1; its earlier content is kept in %2")
                                .arg(failure.description(), shownPath(pathFromLocalBytes(spare->path()))));
}

void saveRegularFile(const QByteArray& local, const QString& path, const QByteArray& bytes) {
  const QByteArray target = followLinks(local);
  const Descriptor file(openRetrying(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    if (errno != ENOENT) throw errnoError(errno, path);
    replaceWithNewCopy(target, nullptr, -1, path, bytes);
    return;
  }
  struct stat earlier {};
  if (::fstat(file.get(), &earlier) != 0) throw errnoError(errno, path);
  if (!S_ISREG(earlier.st_mode)) throw notAFileError(earlier, path);
  // A second name would keep the old content if the file were replaced.
  if (earlier.st_nlink == 1 && replaceWithNewCopy(target, &earlier, file.get(), path, bytes)) return;
  rewriteInPlace(file.get(), target, earlier, path, bytes);
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  if (bytes.size() > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath(path));
  if (path.isEmpty()) throw WyrdlingError(ErrorNumber::BadFileName);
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

}  // namespace wyrdling
