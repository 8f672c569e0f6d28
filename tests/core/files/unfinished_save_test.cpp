// A save that is killed at any step leaves the file with its earlier content or its new content, or
// leaves the earlier content in a spare copy that the next start finds and puts back. Two saves of a
// file at once end with one of them whole, and a save as root follows no link the system refuses.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/save_steps.h"
#include "support/temporary_folder.h"
#include "wyrdling/error.h"
#include "wyrdling/file_access.h"

namespace wyrdling {

namespace {

// Bigger than a part of an in-place write, so a kill can fall between two parts; the new content
// is shorter, so a file cut short of its end would show the earlier one's tail.
QByteArray content(char letter, int size) {
  QByteArray bytes(size, letter);
  for (int at = 80; at < size; at += 81) bytes[at] = '\n';
  return bytes;
}
const QByteArray kEarlier = content('e', 900 * 1024);
const QByteArray kNew = content('n', 600 * 1024);

SaveStep stepToStopAt;

// Saves in a child process that is killed outright at the step; true when it got there.
bool saveKilledAt(const QString& path, SaveStep step) {
  const pid_t child = fork();
  if (child == 0) {
    stepToStopAt = step;
    saveStepReached = [](SaveStep reached) {
      if (reached == stepToStopAt) raise(SIGKILL);
    };
    try {
      writeFileAtomically(path, kNew);
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool isSymlinkProtected() {
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int value = 0;
  return setting >> value && value == 1;
}

}  // namespace

TEST(UnfinishedSave, AFileKilledAtAnyStepOfItsSaveIsWholeOrPutBackWholeOnTheNextStart) {
  struct Case {
    const char* name;
    bool secondName;  // a second hard link: the file is rewritten in place
    SaveStep step;
  };
  const Case cases[] = {
      {"replaced, the copy written", false, SaveStep::NewCopyWritten},
      {"in place, the spare copy kept", true, SaveStep::EarlierContentKept},
      {"in place, part of the new content written", true, SaveStep::NewContentPartWritten},
      {"in place, all written, its end not yet cut", true, SaveStep::NewContentWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString path = folder.filePath("names.nam");
    writeBytes(path, kEarlier);
    if (c.secondName) {
      ASSERT_EQ(::link(QFile::encodeName(path), QFile::encodeName(folder.filePath("link.nam"))), 0);
    }

    ASSERT_TRUE(saveKilledAt(path, c.step));

    const std::optional<QString> spare = unfinishedSaveCopy(path);
    if (fileBytes(path) == kEarlier || fileBytes(path) == kNew) {
      EXPECT_FALSE(spare.has_value() && fileBytes(*spare) != kEarlier) << "a spare copy that is not the earlier content";
    } else {
      ASSERT_TRUE(spare.has_value()) << "the file is damaged and nothing tells where its earlier content is";
      EXPECT_EQ(QFileInfo(*spare).fileName(), "names (earlier).nam");
      EXPECT_EQ(fileBytes(*spare), kEarlier);
    }
    if (spare) {
      restoreUnfinishedSave(path);
      EXPECT_EQ(fileBytes(path), kEarlier);
      EXPECT_FALSE(unfinishedSaveCopy(path).has_value()) << "the spare copy stays after it was put back";
    }
    if (c.secondName) {
      EXPECT_EQ(fileBytes(folder.filePath("link.nam")), fileBytes(path)) << "a link was broken";
    }

    // The next save after the restart completes as any other.
    writeFileAtomically(path, kNew);
    EXPECT_EQ(fileBytes(path), kNew);
    EXPECT_FALSE(unfinishedSaveCopy(path).has_value());
  }
}

TEST(UnfinishedSave, ASpareCopyTheRunningUserDidNotMakeIsNotOffered) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to give the copy another owner";
  QTemporaryDir folder;
  const QString path = folder.filePath("names.nam");
  writeBytes(path, kEarlier);
  const QString planted = folder.filePath("names (earlier).nam");
  writeBytes(planted, kNew);
  ASSERT_TRUE(unfinishedSaveCopy(path).has_value());
  ASSERT_EQ(::chown(QFile::encodeName(planted), 65534, 65534), 0);
  EXPECT_FALSE(unfinishedSaveCopy(path).has_value()) << "another user's file would be written into this one";
}

TEST(UnfinishedSave, TwoSavesOfOneFileAtOnceEndWithTheLaterWhole) {
  for (const bool secondName : {true, false}) {
    SCOPED_TRACE(secondName ? "in place" : "replaced");
    QTemporaryDir folder;
    const QString path = folder.filePath("names.nam");
    writeBytes(path, kEarlier);
    if (secondName) {
      ASSERT_EQ(::link(QFile::encodeName(path), QFile::encodeName(folder.filePath("link.nam"))), 0);
    }
    int reached[2];
    int carryOn[2];
    ASSERT_EQ(pipe(reached), 0);
    ASSERT_EQ(pipe(carryOn), 0);

    // The first save stops with its bytes written, before it is done, until told to carry on.
    const pid_t first = fork();
    if (first == 0) {
      static int tell = reached[1];
      static int wait = carryOn[0];
      saveStepReached = [](SaveStep step) {
        if (step != SaveStep::NewContentWritten && step != SaveStep::NewCopyWritten) return;
        char token = 'r';
        if (write(tell, &token, 1) != 1 || read(wait, &token, 1) != 1) _exit(3);
      };
      try {
        writeFileAtomically(path, kEarlier + kEarlier);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    char token = 0;
    ASSERT_EQ(read(reached[0], &token, 1), 1);
    const pid_t second = fork();
    if (second == 0) {
      try {
        writeFileAtomically(path, kNew);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    // The second has had time to get in the first's way, if it could.
    usleep(200'000);
    ASSERT_EQ(write(carryOn[1], "c", 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fileBytes(path), kNew) << "not the second save's content, whole";
    for (const int fd : {reached[0], reached[1], carryOn[0], carryOn[1]}) close(fd);
  }
}

// Root saves to a name in a shared folder whose sticky bit lets every user make and swap names,
// while another user swaps that name between a file of theirs and a link to a file of root's.
TEST(UnfinishedSave, RootSavingInASharedFolderNeverWritesWhereAnotherUsersLinkPoints) {
  if (geteuid() != 0 || !isSymlinkProtected()) {
    GTEST_SKIP() << "needs root, and the system's protection of links in shared folders";
  }
  QTemporaryDir shared;
  QTemporaryDir own;
  ASSERT_EQ(::chmod(QFile::encodeName(shared.path()), 01777), 0);
  const QString secret = own.filePath("secret");
  writeBytes(secret, "root's alone\n");
  ASSERT_EQ(::chmod(QFile::encodeName(secret), 0600), 0);
  const QByteArray name = QFile::encodeName(shared.filePath("names.nam"));

  const pid_t swapper = fork();
  if (swapper == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    const QByteArray link = QFile::encodeName(shared.filePath("l"));
    const QByteArray file = QFile::encodeName(shared.filePath("f"));
    for (;;) {
      if (symlink(QFile::encodeName(secret).constData(), link.constData()) == 0) rename(link.constData(), name.constData());
      const int made = open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (made >= 0) close(made);
      rename(file.constData(), name.constData());
    }
  }
  // The name is the other user's from the start: a file root made there, that user could not swap.
  struct stat named {};
  while (lstat(name.constData(), &named) != 0) usleep(1000);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // Each try is a fraction of a millisecond; the flaw showed within a second.
  while (std::chrono::steady_clock::now() < end) {
    try {
      writeFileAtomically(QFile::decodeName(name), "\"saved by root\"\r\n");
    } catch (const WyrdlingError&) {
      // Refused, as a link the system will not follow should be.
    }
  }
  kill(swapper, SIGKILL);
  waitpid(swapper, nullptr, 0);
  EXPECT_EQ(fileBytes(secret), "root's alone\n");
}

}  // namespace wyrdling
