// Hostile and odd inputs through the reading path the window uses: each ends in names or a clear
// numbered error, at once, without hanging or exhausting memory.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <vector>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "errors/file_limits.h"
#include "wyrdling/file_access.h"
#include "wyrdling/error.h"
#ifndef Q_OS_WIN
#include "files/local_path.h"
#endif
#include "support/temporary_folder.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

// The smallest body that completes a file after a header: "[first]" holding the one name "Ka",
// empty middle and last sections, then "[stop]". A case that ends in 0 must read back exactly
// {"Ka"} as its first names.
const QByteArray kLists = "\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";

// What one read gave. When the read fails before anything is read, header and first keep the
// values of a default-constructed NameFile.
struct Outcome {
  int number = 0;  // 0 when the file read to its "[stop]"
  QString header;
  QStringList first;
};

// A partial read is caught first, so its number is kept along with what was read before the
// failure. Any other WyrdlingError keeps only its number. Any other exception passes out and fails
// the test.
Outcome readFrom(const QString& path) {
  Outcome outcome;
  NameFile file;
  try {
    file = readNameFile(path);
  } catch (const NameFileReadPartly& partly) {
    outcome.number = partly.number();
    file = partly.partial();
  } catch (const WyrdlingError& error) {
    outcome.number = error.number();
  }
  outcome.header = file.header;
  outcome.first = file.list(NamePart::First).entries();
  return outcome;
}

// The fixed seed gives the same 4096 bytes on every run, so the "random bytes" case always expects
// the same number, 62.
QByteArray randomBytes(int size) {
  QRandomGenerator random(5);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = char(random.bounded(256));
  return bytes;
}

#ifndef Q_OS_WIN
// A file named by raw bytes, which Qt's own file names cannot spell when they are not valid UTF-8.
QString writeByName(const QByteArray& name, const QByteArray& bytes) {
  // O_TRUNC and mode 0600 give a fresh file only the owner may read. A short write counts as a
  // failure, as does a failed open.
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || ::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size()) ADD_FAILURE() << "cannot write";
  if (fd >= 0) ::close(fd);
  // pathFromLocalBytes turns the raw bytes into the QString the reader takes.
  // FileNamesKeepEveryByteThroughTheirText checks that this text gives back the same bytes.
  return pathFromLocalBytes(name);
}
#endif

// Writes the low byte, then the high byte, of each UTF-16 unit, with no byte-order mark; callers
// add "\xFF\xFE" themselves. A character outside the BMP goes out as its two surrogate units.
QByteArray utf16LittleEndian(const QString& text) {
  QByteArray bytes;
  for (QChar c : text) bytes += char(c.unicode() & 0xFF), bytes += char(c.unicode() >> 8);
  return bytes;
}

}  // namespace

TEST(HostileInput, EveryInputEndsInNamesOrANumberedError) {
  QTemporaryDir folder;
  const QString oversized = folder.path() + "/oversized.nam";
  {
    QFile file(oversized);
    // One byte past kMaxTextFileBytes, so the size check alone must refuse the file, with number
    // 1003.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kMaxTextFileBytes + 1));  // sparse, quick
  }
  struct Case {
    const char* name;
    QByteArray bytes;  // written to the file when the path is not given
    QString path;
    // The expected error number; 0 means the file read through to "[stop]".
    int number;
    QString header;
  };
  std::vector<Case> cases = {
      {"empty", "", {}, 62, ""},
      {"header only", "\"h\"\r\n", {}, 62, "h\r\n"},
      {"random bytes", randomBytes(4096), {}, 62, {}},
      {"unterminated quote", "\"h\r\n" + kLists.mid(1), {}, 62, {}},
      {"NUL in the header", QByteArray("\"a\0b\"\r\n", 7) + kLists, {}, 0, QString::fromLatin1("a\0b\r\n", 5)},
      {"UTF-8 mark", "\xEF\xBB\xBF\"\xC5\x81\"\r\n" + kLists, {}, 0, QString::fromUtf8("Ł\r\n")},
      {"UTF-16 mark", "\xFF\xFE" + utf16LittleEndian(QString::fromUtf8("\"Ω\"\r\n") + QString::fromLatin1(kLists)), {}, 0, QString::fromUtf8("Ω\r\n")},
      {"folder", {}, folder.path(), 75, {}},
      {"over the size bound, refused before it is read", {}, oversized, 1003, {}},
  };
#ifdef Q_OS_WIN
  const QString wideName = folder.path() + QStringLiteral("/\u03a9mega \u5de5.nam");
  writeBytes(wideName, "\"h\"\r\n" + kLists);
  cases.insert(cases.end(), {
      {"the null device", {}, "NUL", 75, {}},
      {"the console", {}, "CON", 75, {}},
      {"a device path", {}, "\\\\.\\PhysicalDrive0", 75, {}},
      {"a name beyond the ANSI code page", {}, wideName, 0, "h\r\n"},
  });
#else
  // Opening a FIFO for reading normally blocks until some process opens it for writing. The case
  // only passes if the reader refuses it with 75 instead of waiting.
  const QString fifo = folder.path() + "/fifo.nam";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  cases.insert(cases.end(), {
      {"FIFO, refused without waiting for a writer", {}, fifo, 75, {}},
      {"device", {}, "/dev/zero", 75, {}},
      {"a name that is not UTF-8", {}, writeByName(QFile::encodeName(folder.path()) + "/\xC9lf\xFF.nam", "\"h\"\r\n" + kLists),
       0, "h\r\n"},
  });
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString path = c.path;
    // Cases without a path all write the same case.nam, each one overwriting the last, so no bytes
    // carry over between cases.
    if (path.isEmpty()) {
      path = folder.path() + "/case.nam";
      writeBytes(path, c.bytes);
    }
    const Outcome outcome = readFrom(path);
    EXPECT_EQ(outcome.number, c.number);
    if (!c.header.isNull()) {
      EXPECT_EQ(outcome.header, c.header);
    }
    // Every case that reads through carries kLists, so its first names must be exactly {"Ka"}.
    if (c.number == 0) {
      EXPECT_EQ(outcome.first, QStringList{"Ka"});
    }
  }
}

#ifdef Q_OS_WIN
TEST(HostileInput, AFileAnotherProgramHoldsWithoutSharingIsPermissionDenied) {
  QTemporaryDir folder;
  const QString path = QDir::toNativeSeparators(folder.path() + "/locked.nam");
  writeBytes(path, "\"h\"\r\n" + kLists);
  // A share mode of 0 lets no other open of the file succeed while this handle stays open.
  const HANDLE held = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(readFrom(path).number, 70);
  CloseHandle(held);
  // Once the handle is closed the same file reads, which shows the 70 came from the lock and not
  // from the file's bytes.
  EXPECT_EQ(readFrom(path).number, 0);
}
#else
TEST(HostileInput, AFileThatMayNotBeReadIsPermissionDenied) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/private.nam";
  writeBytes(path, "\"h\"\r\n" + kLists);
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
  // Root reads any file, so the check runs in a child that has given up root for "nobody".
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // Under root, the folder is opened to others so the path stays reachable. The group is dropped
  // before the user, because a process that is no longer root may not change its group.
  if (child == 0) {
    if (geteuid() == 0 && (chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0 || setgid(65534) != 0 ||
                           setuid(65534) != 0)) {
      // _exit ends the child without running the exit handlers and stdio flushing it inherited
      // from the test process.
      _exit(3);
    }
    _exit(readFrom(path).number == 70 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not error 70; 3: could not give up root";
}
#endif

#ifndef Q_OS_WIN
// The names are plain ASCII, valid UTF-8, and a byte sequence that is not valid UTF-8. Each must
// come back byte for byte after passing through QString.
TEST(HostileInput, FileNamesKeepEveryByteThroughTheirText) {
  for (const QByteArray& name : {QByteArray("/tmp/plain.nam"), QByteArray("/tmp/\xC3\xA9l\xCE\xA9.nam"),
                                 QByteArray("/tmp/\xFF\xC3(\xED\xA0\x80\xF0\x9F\x98.nam")}) {
    EXPECT_EQ(localBytesOfPath(pathFromLocalBytes(name)), name);
  }
  // Valid UTF-8 becomes the ordinary text its bytes spell.
  EXPECT_EQ(pathFromLocalBytes("/tmp/\xC3\xA9.nam"), QString::fromUtf8("/tmp/é.nam"));
}
#endif

}  // namespace wyrdling
