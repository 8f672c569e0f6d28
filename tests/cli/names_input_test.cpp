// What wyrdling-names reads besides a plain file: standard input ("-") and pipes, under the same size
// bound as the window; devices and oversized input end in a numbered error, never in a hang or abort.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "cli/program_run.h"
#include "errors/file_limits.h"
#include "support/temporary_folder.h"

namespace wyrdling {

namespace {

const QByteArray kNameFile = "\"h\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"ri\"\r\n\"[last]\"\r\n\"on\"\r\n\"[stop]\"\r\n";

}  // namespace

TEST(NamesInput, ReadsStandardInputAndAPipeAsItReadsAFile) {
  QTemporaryDir folder;
  const QString file = folder.path() + "/names.nam";
  writeBytes(file, kNameFile);
  const QStringList options{"-s", "7", "-n", "5"};
  const ProgramRun fromFile = runNames(QStringList{file} + options, {});
  ASSERT_EQ(fromFile.status, 0);
  ASSERT_EQ(fromFile.out.count('\n'), 5);
  EXPECT_EQ(runNames(QStringList{"-"} + options, kNameFile).out, fromFile.out);

#ifdef Q_OS_WIN
  // A named pipe, written by a server that waits for the program to connect and closes its end when
  // done, as a writing program does (a forced disconnect would drop what is still unread).
  const QString pipeName = QStringLiteral("\\\\.\\pipe\\wyrdling-names-test-%1").arg(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeW(reinterpret_cast<LPCWSTR>(pipeName.utf16()), PIPE_ACCESS_OUTBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  std::thread writer([&] {
    DWORD written = 0;
    if (ConnectNamedPipe(server, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
      WriteFile(server, kNameFile.constData(), DWORD(kNameFile.size()), &written, nullptr);
    }
    CloseHandle(server);
  });
  const ProgramRun fromPipe = runNames(QStringList{pipeName} + options, {});
  writer.join();
  EXPECT_EQ(fromPipe.status, 0) << fromPipe.err.toStdString();
  EXPECT_EQ(fromPipe.out, fromFile.out);

  // A name outside every ANSI code page: the program takes its arguments as UTF-16.
  const QString wideName = folder.path() + QStringLiteral("/\u03a9mega \u5de5.nam");
  ASSERT_TRUE(QFile::copy(file, wideName));
  EXPECT_EQ(runNames(QStringList{wideName} + options, {}).out, fromFile.out) << "a name beyond the ANSI code page";
}

#else
  const QString fifo = folder.path() + "/names.pipe";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  std::thread writer([&] {
    QFile pipe(fifo);
    if (pipe.open(QIODevice::WriteOnly)) pipe.write(kNameFile);
  });
  const ProgramRun fromPipe = runNames(QStringList{fifo} + options, {});
  writer.join();
  EXPECT_EQ(fromPipe.out, fromFile.out);

  // A name that is not valid UTF-8, passed as its bytes through the shell (QProcess would re-encode it).
  const QByteArray oddName = QFile::encodeName(folder.path()) + "/n\xFFo.nam";
  ASSERT_EQ(::link(QFile::encodeName(file).constData(), oddName.constData()), 0);
  const QByteArray command = "'" WYRDLING_NAMES_PROGRAM "' \"$(printf '%s/n\\377o.nam' '" +
                             QFile::encodeName(folder.path()) + "')\" -s 7 -n 5";
  std::FILE* output = ::popen(command.constData(), "r");
  ASSERT_NE(output, nullptr);
  QByteArray printed;
  char buffer[256];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) printed.append(buffer, qsizetype(got));
  EXPECT_EQ(::pclose(output), 0);
  EXPECT_EQ(QString::fromUtf8(printed), fromFile.out) << "a name that is not UTF-8";
}

#endif

TEST(NamesInput, ADeviceOrInputOverTheBoundIsANumberedError) {
#ifdef Q_OS_WIN
  // A bare word names a set, as on any system; these are paths.
  const QStringList devices{".\\NUL", ".\\CON", "\\\\.\\PhysicalDrive0"};
#else
  const QStringList devices{"/dev/zero"};
#endif
  for (const QString& name : devices) {
    const ProgramRun device = runNames({name}, {});
    EXPECT_EQ(device.status, 1) << name.toStdString();
    EXPECT_TRUE(device.err.startsWith("wyrdling-names: Error #75: ")) << device.err.toStdString();
  }

  const ProgramRun oversized = runNames({"-"}, QByteArray(kMaxTextFileBytes + 1, 'a'));
  EXPECT_EQ(oversized.status, 1);
  EXPECT_TRUE(oversized.err.startsWith("wyrdling-names: Error #1003: File too large")) << oversized.err.toStdString();
  EXPECT_EQ(oversized.out, QString());
}

#ifndef Q_OS_WIN
// Symbolic links, sockets and /proc are POSIX matters.
TEST(NamesInput, WhatIsNoFileToReadOrWriteSaysWhatItIs) {
  QTemporaryDir folder;
  const QString loop = folder.filePath("loop.nam");
  ASSERT_EQ(::symlink("loop.nam", QFile::encodeName(loop).constData()), 0);
  const QString socketPath = folder.filePath("names.socket");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketBytes = QFile::encodeName(socketPath);
  ASSERT_LT(socketBytes.size(), qsizetype(sizeof address.sun_path));
  std::memcpy(address.sun_path, socketBytes.constData(), std::size_t(socketBytes.size()));
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  struct Case {
    QStringList arguments;
    QString err;
  };
  const Case cases[] = {
      {{loop}, QStringLiteral("Error #75: Path/File access error: %1 leads into a loop of symbolic links").arg(loop)},
      {{socketPath}, QStringLiteral("Error #75: Path/File access error: %1 is a socket, not a file").arg(socketPath)},
      {{folder.path()}, QStringLiteral("Error #75: Path/File access error: %1 is a folder").arg(folder.path())},
      {{"/dev/zero"}, QStringLiteral("Error #75: Path/File access error: /dev/zero is a device, not a regular file")},
      // Root may open a file of /proc for writing; nobody may make a new file beside it.
      {{"--learn", "-", "-o", "/proc/version"},
       ::geteuid() == 0
           ? QStringLiteral("Error #75: Path/File access error: /proc/version (its folder takes no new files)")
           : QStringLiteral("Error #70: Permission denied: /proc/version")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun run = runNames(c.arguments, "Aldric\nBrenna\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, QStringLiteral("wyrdling-names: ") + c.err + QLatin1Char('\n'));
  }
  ::close(listener);
}
#endif

#ifndef Q_OS_WIN
// An output name that is not valid UTF-8 is written under its own bytes, as input names are read.
TEST(NamesInput, AnOutputNameThatIsNotUtf8KeepsItsBytes) {
  QTemporaryDir folder;
  writeBytes(folder.path() + "/examples.txt", "Aldric\nBrenna\n");
  const QByteArray command = "cd '" + QFile::encodeName(folder.path()) + "' && '" WYRDLING_NAMES_PROGRAM
                             "' --learn examples.txt -o \"$(printf 'n\\377o.nam')\" 2>/dev/null";
  ASSERT_EQ(std::system(command.constData()), 0);
  const QByteArray oddName = QFile::encodeName(folder.path()) + "/n\xFFo.nam";
  struct stat status {};
  EXPECT_EQ(::stat(oddName.constData(), &status), 0) << "no file under the name's own bytes";
  EXPECT_GT(status.st_size, 0);
  ::unlink(oddName.constData());  // a name Qt cannot spell, so the folder's own cleanup would miss it
}
#endif

// A save that did not finish left the file cut short and its earlier content beside it: reading the
// file says where that content is and how to put it back, and --restore does.
TEST(NamesInput, AFileWhoseSaveDidNotFinishIsToldAndRestoreBringsBackItsEarlierContent) {
  QTemporaryDir folder;
  const QString file = folder.filePath("my names.nam");
  const QString spare = folder.filePath("my names (earlier).nam");
  writeBytes(file, "\"h\"\r\n\"[first]\"\r\n\"Ka");
  writeBytes(spare, kNameFile);

  const ProgramRun damaged = runNames({file, "-n", "1"}, {});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_TRUE(damaged.err.contains(QDir::toNativeSeparators(spare))) << damaged.err.toStdString();
  EXPECT_TRUE(damaged.err.contains("wyrdling-names --restore \"" + file + "\"")) << damaged.err.toStdString();

  const ProgramRun restored = runNames({"--restore", file}, {});
  EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
  EXPECT_EQ(fileBytes(file), kNameFile);
  EXPECT_FALSE(QFile::exists(spare));
  const ProgramRun again = runNames({file, "-n", "1"}, {});
  EXPECT_EQ(again.status, 0);
  EXPECT_TRUE(again.err.isEmpty()) << again.err.toStdString();

  // Nothing left to put back is an error, and changes nothing.
  EXPECT_EQ(runNames({"--restore", file}, {}).status, 1);
  EXPECT_EQ(fileBytes(file), kNameFile);
}

}  // namespace wyrdling
