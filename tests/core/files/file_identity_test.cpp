// A save never changes what the file is: a regular file keeps its owner, group, mode and links, a
// device or FIFO is written into, and a failure leaves the earlier content. Every case runs as the
// user running the tests and, when that is root, once more as an unprivileged user, since root may
// write where others may not.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "wyrdling/file_access.h"
#include "support/temporary_folder.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr gid_t kUsers = 100;

const QByteArray kEarlier = "\"earlier\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
const QByteArray kSaved = "\"saved\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";

// Who saves, and which other owner and group the cases can give a file this saver may write.
struct Saver {
  const char* name;
  bool becomesNobody;
  uid_t uid;
  gid_t gid;
  std::optional<uid_t> otherUser;
  std::optional<gid_t> otherGroup;
};

std::vector<Saver> savers() {
  if (geteuid() == kRoot) {
    return {{"root", false, kRoot, 0, kNobody, kNoGroup}, {"an unprivileged user", true, kNobody, kNoGroup, kRoot, kUsers}};
  }
  std::optional<gid_t> otherGroup;
  std::vector<gid_t> groups(std::size_t(getgroups(0, nullptr)));
  groups.resize(std::size_t(getgroups(int(groups.size()), groups.data())));
  for (gid_t group : groups) {
    if (group != getegid()) otherGroup = group;
  }
  return {{"the user running the tests", false, geteuid(), getegid(), std::nullopt, otherGroup}};
}

// The folders of one case: the one the files are in, and the saver's data folder.
struct Place {
  QString folder;
  QString data;
  QString at(const QString& name) const { return folder + "/" + name; }
};

void own(const QString& path, uid_t uid, gid_t gid) {
  if (geteuid() == kRoot) {
    ASSERT_EQ(lchown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
  }
}

void changeMode(const QString& path, mode_t mode) { ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0); }

Place makePlace(const QString& root, const QString& name, const Saver& saver) {
  const Place place{root + "/" + name, root + "/" + name + "-data"};
  EXPECT_TRUE(QDir().mkpath(place.folder) && QDir().mkpath(place.data));
  own(place.folder, saver.uid, saver.gid);
  own(place.data, saver.uid, saver.gid);
  return place;
}

QString makeFile(const QString& path, uid_t uid, gid_t gid, mode_t mode) {
  writeBytes(path, kEarlier);
  own(path, uid, gid);
  changeMode(path, mode);
  return path;
}

// Saves in a child process as the saver, its data folder being place.data, under a file size
// limit that stands in for a full disk. Returns the save's error number, 0 for success, or -1 when
// the child could not become the saver or did not end by itself.
int saveBy(const Saver& saver, const Place& place, const QString& path, const QByteArray& bytes,
           rlim_t sizeLimit = RLIM_INFINITY) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const gid_t groups[] = {saver.gid, kUsers};
    if (saver.becomesNobody && (setgroups(2, groups) != 0 || setgid(saver.gid) != 0 || setuid(saver.uid) != 0)) _exit(255);
    setenv("XDG_DATA_HOME", QFile::encodeName(place.data).constData(), 1);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{sizeLimit, sizeLimit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    int number = 0;
    try {
      writeFileAtomically(path, bytes);
    } catch (const WyrdlingError& error) {
      number = error.number();
    }
    _exit(number < 255 ? number : 254);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

struct Identity {
  uid_t owner;
  gid_t group;
  mode_t mode;  // file kind and permission bits
  nlink_t links;
  bool operator==(const Identity&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Identity& identity) {
  return out << "owner " << identity.owner << ", group " << identity.group << ", mode " << std::oct << identity.mode
             << std::dec << ", " << identity.links << " links";
}

Identity identityOf(const QString& path, bool followLink = true) {
  struct stat status {};
  const QByteArray local = QFile::encodeName(path);
  if ((followLink ? ::stat(local.constData(), &status) : ::lstat(local.constData(), &status)) != 0) return {};
  return {status.st_uid, status.st_gid, status.st_mode, status.st_nlink};
}

// Every file below a folder, hidden ones included: what a save may leave behind.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next().mid(folder.size());
  files.sort();
  return files;
}

// A file's extended attributes by name, its access list (system.posix_acl_access) among them.
std::map<std::string, QByteArray> attributesOf(const QString& path) {
  const QByteArray local = QFile::encodeName(path);
  QByteArray names(64 * 1024, '\0');
  const ssize_t namesSize = llistxattr(local.constData(), names.data(), std::size_t(names.size()));
  std::map<std::string, QByteArray> attributes;
  for (const QByteArray& name : names.left(namesSize < 0 ? 0 : namesSize).split('\0')) {
    if (name.isEmpty()) continue;
    QByteArray value(64 * 1024, '\0');
    const ssize_t size = lgetxattr(local.constData(), name.constData(), value.data(), std::size_t(value.size()));
    attributes[name.toStdString()] = size < 0 ? QByteArray("<unreadable>") : value.left(size);
  }
  return attributes;
}

// An access list as the system keeps it: its owner, user `user` and others may read and write, its
// owning group only read.
QByteArray accessList(uid_t user) {
  struct Entry {
    quint16 tag;
    quint16 permissions;
    quint32 id;
  };
  constexpr quint32 kNoId = 0xFFFFFFFF;
  const Entry entries[] = {{0x01, 6, kNoId}, {0x02, 6, user}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 4, kNoId}};
  const quint32 version = 2;
  QByteArray bytes(reinterpret_cast<const char*>(&version), sizeof version);
  for (const Entry& entry : entries) bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  return bytes;
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value) {
  return setxattr(QFile::encodeName(path).constData(), name, value.constData(), std::size_t(value.size()), 0) == 0;
}

class FileIdentityTest : public testing::Test {
protected:
  void SetUp() override {
    // Others may enter, as the unprivileged saver must.
    changeMode(root.path(), 0755);
  }

  QTemporaryDir root;
};

}  // namespace

TEST_F(FileIdentityTest, ASavedRegularFileKeepsItsOwnerGroupModeAndLinksAndAFailureItsContent) {
  struct Made {
    QString save;                       // the path the save is given
    QStringList names;  // every name of the file, which must all show the same content
  };
  struct Case {
    const char* name;
    // Makes the file as this saver would find it; nothing when the saver cannot have the case.
    std::function<std::optional<Made>(const Place&, const Saver&)> make;
    int number;  // the save's error number, 0 for success
    rlim_t sizeLimit = RLIM_INFINITY;
  };
  // Past the size limit of the full-disk cases, which the earlier content stays under.
  const QByteArray large = kSaved + QByteArray(8192, ' ');
  const Case cases[] = {
      {"another user's file",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         if (!saver.otherUser) return std::nullopt;
         const QString file = makeFile(place.at("names.nam"), *saver.otherUser, *saver.otherUser, 0666);
         return Made{file, {file}};
       },
       0},
      {"a group of the saver's other than its own",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         if (!saver.otherGroup) return std::nullopt;
         const QString file = makeFile(place.at("names.nam"), saver.uid, *saver.otherGroup, 0664);
         return Made{file, {file}};
       },
       0},
      {"an unusual mode",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0640);
         return Made{file, {file}};
       },
       0},
      {"a second hard link",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0644);
         EXPECT_EQ(link(QFile::encodeName(file).constData(), QFile::encodeName(place.at("other.nam")).constData()), 0);
         return Made{file, {file, place.at("other.nam")}};
       },
       0},
      {"a symbolic link to a file in another folder",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         EXPECT_TRUE(QDir(place.folder).mkdir("real"));
         own(place.at("real"), saver.uid, saver.gid);
         const QString file = makeFile(place.at("real/names.nam"), saver.uid, saver.gid, 0644);
         EXPECT_EQ(symlink("real/names.nam", QFile::encodeName(place.at("link.nam")).constData()), 0);
         own(place.at("link.nam"), saver.uid, saver.gid);
         return Made{place.at("link.nam"), {file}};
       },
       0},
      {"a writable file in a folder the saver cannot write",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0644);
         changeMode(place.folder, 0555);
         return Made{file, {file}};
       },
       0},
      {"a file the saver may not write, refused",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         if (saver.uid == kRoot) return std::nullopt;
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0444);
         return Made{file, {file}};
       },
       70},
      {"a full disk while a hard-linked file is rewritten in place",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0644);
         EXPECT_EQ(link(QFile::encodeName(file).constData(), QFile::encodeName(place.at("other.nam")).constData()), 0);
         return Made{file, {file, place.at("other.nam")}};
       },
       61, 4096},
      {"a full disk while a file in a folder the saver cannot write is saved",
       [](const Place& place, const Saver& saver) -> std::optional<Made> {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0644);
         changeMode(place.folder, 0555);
         return Made{file, {file}};
       },
       61, 4096},
  };
  for (const Saver& saver : savers()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", saved by " + saver.name);
      const Place place = makePlace(root.path(), QString::number(&c - cases) + saver.name, saver);
      const std::optional<Made> made = c.make(place, saver);
      if (!made) continue;
      const Identity before = identityOf(made->names.constFirst());
      const mode_t kindSaved = identityOf(made->save, false).mode;
      const QStringList filesBefore = filesBelow(place.folder);

      EXPECT_EQ(saveBy(saver, place, made->save, c.number == 61 ? large : kSaved, c.sizeLimit), c.number);
      for (const QString& name : made->names) {
        EXPECT_EQ(fileBytes(name), c.number == 0 ? kSaved : kEarlier) << name.toStdString();
        EXPECT_EQ(identityOf(name), before) << name.toStdString();
      }
      EXPECT_EQ(identityOf(made->save, false).mode, kindSaved) << "a symbolic link stays one";
      EXPECT_EQ(filesBelow(place.folder), filesBefore) << "nothing is left beside the file";
      EXPECT_EQ(filesBelow(place.data), QStringList()) << "no copy of the earlier content is left";
      changeMode(place.folder, 0755);
    }
  }
}

TEST_F(FileIdentityTest, ASavedFileKeepsItsAccessListAndExtendedAttributesAndGetsNoOthers) {
  const QString probe = root.filePath(QStringLiteral("probe"));
  writeBytes(probe, kEarlier);
  if (!setAttribute(probe, "user.probe", "1") || !setAttribute(probe, "system.posix_acl_access", accessList(4242))) {
    GTEST_SKIP() << "the file system of the temporary folder keeps no user attributes or access lists";
  }
  QFile::remove(probe);
  struct Case {
    const char* name;
    // Makes the file as this saver would find it and returns its path.
    std::function<QString(const Place&, const Saver&)> make;
  };
  const Case cases[] = {
      {"a file with an access list and an attribute",
       [](const Place& place, const Saver& saver) {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0644);
         EXPECT_TRUE(setAttribute(file, "user.origin", "the coast"));
         EXPECT_TRUE(setAttribute(file, "system.posix_acl_access", accessList(4242)));
         return file;
       }},
      {"a file without an access list in a folder that gives new files one",
       [](const Place& place, const Saver& saver) {
         const QString file = makeFile(place.at("names.nam"), saver.uid, saver.gid, 0644);
         EXPECT_TRUE(setAttribute(place.folder, "system.posix_acl_default", accessList(4242)));
         return file;
       }},
  };
  for (const Saver& saver : savers()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", saved by " + saver.name);
      const Place place = makePlace(root.path(), QString::number(&c - cases) + saver.name, saver);
      const QString file = c.make(place, saver);
      const Identity before = identityOf(file);
      const std::map<std::string, QByteArray> attributesBefore = attributesOf(file);
      const QStringList filesBefore = filesBelow(place.folder);

      EXPECT_EQ(saveBy(saver, place, file, kSaved), 0);
      EXPECT_EQ(fileBytes(file), kSaved);
      EXPECT_EQ(identityOf(file), before) << "the group's bits too";
      EXPECT_EQ(attributesOf(file), attributesBefore);
      EXPECT_EQ(filesBelow(place.folder), filesBefore) << "nothing is left beside the file";
    }
  }
}

TEST_F(FileIdentityTest, ADeviceOrFifoIsWrittenIntoAndAnyOtherKindRefused) {
  for (const Saver& saver : savers()) {
    SCOPED_TRACE(saver.name);
    const Place place = makePlace(root.path(), saver.name, saver);
    const QString fifo = place.at("names.fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    own(fifo, saver.uid, saver.gid);
    const QString socketPath = place.at("names.socket");
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    struct Case {
      const char* name;
      QString path;
      int number;
    };
    const Case cases[] = {
        {"the null device", "/dev/null", 0},
        {"a full device", "/dev/full", 61},
        {"a FIFO nobody reads, at once", fifo, 57},
        {"a socket", socketPath, 75},
        {"a folder", place.folder, 75},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const Identity before = identityOf(c.path, false);
      EXPECT_EQ(saveBy(saver, place, c.path, kSaved), c.number);
      EXPECT_EQ(identityOf(c.path, false), before) << "it is still what it was";
    }

    // A reader is there before the save opens the FIFO, so the test waits on nothing.
    const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(saveBy(saver, place, fifo, kSaved), 0);
    QByteArray received(kSaved.size() + 1, '\0');
    received.resize(read(reader, received.data(), std::size_t(received.size())));
    EXPECT_EQ(received, kSaved);
    EXPECT_TRUE(S_ISFIFO(identityOf(fifo).mode));
    ::close(reader);

    // A reader that goes away part-way fails the save, and the saving program goes on. The child
    // holding the only read end leaves once the save has begun to write: the save fills the pipe
    // and waits, so it is still writing when the reader goes.
    const int leavingReader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leavingReader, 0);
    const pid_t leaving = fork();
    ASSERT_GE(leaving, 0);
    if (leaving == 0) {
      pollfd written{leavingReader, POLLIN, 0};
      _exit(poll(&written, 1, 60000) == 1 && (written.revents & POLLIN) ? 0 : 1);
    }
    ::close(leavingReader);
    EXPECT_EQ(saveBy(saver, place, fifo, QByteArray(1024 * 1024, 'x')), 57);
    int status = 0;
    EXPECT_EQ(waitpid(leaving, &status, 0), leaving);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader saw the save begin";
    ::close(socketFd);
  }
}

}  // namespace wyrdling
