// Where the program works: its Rules folder, a portable copy's own folder or the user's data folder,
// and the samples a data folder is given once each.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "programs/program_folders.h"
#include "support/temporary_folder.h"

namespace wyrdling {

namespace {

#ifndef Q_OS_WIN
// Runs check as a user without privileges: root may write anywhere, whatever the permission bits
// say, so as root the check runs in a child that has become "nobody". Returns check's answer.
bool asUnprivilegedUser(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(check() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become an unprivileged user";
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}
#endif

class ProgramFoldersTest : public testing::Test {
protected:
  void SetUp() override {
    // Others may look in, as in an installation.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
  }
  void TearDown() override {
    for (const QString& folder : lockedFolders) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString make(const QString& relative) {
    const QString path = QDir::toNativeSeparators(root.path() + "/" + relative);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }
  // Read and enter only, for everyone.
  void lock(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);
    lockedFolders << folder;
  }
  QString native(const QString& relative) const { return QDir::toNativeSeparators(root.path() + "/" + relative); }

  QTemporaryDir root;
  QStringList lockedFolders;
};

}  // namespace

TEST(RulesPath, IsTheRulesFolderWithOneSeparatorBetween) {
  EXPECT_EQ(rulesPathFor(QDir::toNativeSeparators("/opt/Names")), QDir::toNativeSeparators("/opt/Names/Rules/"));
  EXPECT_EQ(rulesPathFor(QDir::toNativeSeparators("/")), QDir::toNativeSeparators("/Rules/"));
}

TEST_F(ProgramFoldersTest, APortableCopyWorksInItsOwnFolderAndAnInstallInTheUsersDataFolder) {
  make("portable/Rules");
  make("prefix/bin");
  make("prefix/share/wyrdling/Rules");
  make("bare");
  const QString data = native("data");
  struct Case {
    const char* program;
    QString work;
    QString bundled;
  };
  const Case cases[] = {
      {"portable", native("portable"), native("portable/Rules")},
      {"prefix/bin", data, native("prefix/share/wyrdling/Rules")},
      {"bare", data, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const ProgramFolders folders = ProgramFolders::forProgramIn(native(c.program), data);
    EXPECT_EQ(folders.program, native(c.program));
    EXPECT_EQ(folders.work, c.work);
    EXPECT_EQ(folders.bundledRules, c.bundled);
  }
}

#ifdef Q_OS_WIN
// Program Files is shared by every user, whether or not this one may write there (an administrator
// may): a copy installed there works in the user's own data folder.
TEST_F(ProgramFoldersTest, ACopyInProgramFilesWorksInTheDataFolder) {
  const QString programFiles = make("Program Files");
  make("Program Files/Wyrdling/Rules");
  make("Program Files Elsewhere/Wyrdling/Rules");
  const QByteArray saved = qgetenv("ProgramFiles");
  qputenv("ProgramFiles", programFiles.toLocal8Bit());
  const QString data = native("data");
  EXPECT_EQ(ProgramFolders::forProgramIn(native("Program Files/Wyrdling"), data).work, data);
  // A folder whose name only begins like it is not inside it.
  EXPECT_EQ(ProgramFolders::forProgramIn(native("Program Files Elsewhere/Wyrdling"), data).work,
            native("Program Files Elsewhere/Wyrdling"));
  qputenv("ProgramFiles", saved);
}
#else
TEST_F(ProgramFoldersTest, APortableCopyItsUserCannotWriteToWorksInTheDataFolder) {
  make("portable/Rules");
  lock(native("portable"));
  const QString data = native("data");
  EXPECT_TRUE(asUnprivilegedUser([&] {
    const ProgramFolders folders = ProgramFolders::forProgramIn(native("portable"), data);
    return !canWriteIn(native("portable")) && folders.work == data && folders.bundledRules == native("portable/Rules");
  }));
  // The same user may write where everyone may, so the answer above is the folder's, not the user's.
  const QString open = make("open");
  QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                  QFile::ExeOther);
  EXPECT_TRUE(asUnprivilegedUser([&] { return canWriteIn(open); }));
}
#endif

TEST_F(ProgramFoldersTest, TheFirstStartCopiesTheSamplesAndNeverOverAUsersFile) {
  const QString bundled = make("prefix/share/wyrdling/Rules");
  make("prefix/bin");
  writeBytes(bundled + "/Rules.nam", "sample");
  writeBytes(bundled + "/Elves.nam", "elves");
  QFile::setPermissions(bundled + "/Elves.nam", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  const ProgramFolders folders = ProgramFolders::forProgramIn(native("prefix/bin"), native("data"));

  EXPECT_EQ(seedWorkFolder(folders), QStringList());
  EXPECT_EQ(fileBytes(native("data/Rules/Rules.nam")), "sample");
  EXPECT_EQ(fileBytes(native("data/Rules/Elves.nam")), "elves");
  EXPECT_TRUE(QFile::permissions(native("data/Rules/Elves.nam")) & QFile::WriteOwner) << "the copy is the user's";

  // Later starts leave the folder to its user: changed and deleted samples stay so.
  writeBytes(native("data/Rules/Rules.nam"), "mine");
  QFile::remove(native("data/Rules/Elves.nam"));
  EXPECT_EQ(seedWorkFolder(folders), QStringList());
  EXPECT_EQ(fileBytes(native("data/Rules/Rules.nam")), "mine");
  EXPECT_FALSE(QFile::exists(native("data/Rules/Elves.nam")));

  // A later version's new samples still arrive, but never over a set of the user's in another case.
  writeBytes(bundled + "/Orcs.nam", "orcs");
  writeBytes(bundled + "/Gnomes.nam", "gnomes");
  writeBytes(native("data/Rules/gnomes.nam"), "my gnomes");
  EXPECT_EQ(seedWorkFolder(folders), QStringList());
  EXPECT_EQ(fileBytes(native("data/Rules/Orcs.nam")), "orcs");
  // (Where names ignore case, as on Windows, only the folder's listing tells the two apart.)
  EXPECT_FALSE(QDir(native("data/Rules")).entryList(QDir::Files).contains(QStringLiteral("Gnomes.nam")));
  EXPECT_EQ(fileBytes(native("data/Rules/gnomes.nam")), "my gnomes");
  EXPECT_FALSE(QFile::exists(native("data/Rules/Elves.nam")));
}

TEST_F(ProgramFoldersTest, AUserOfAnEarlierVersionGetsTheSamplesTheyLack) {
  // The earlier version filled the folder once and kept no record of what it offered.
  const QString bundled = make("prefix/share/wyrdling/Rules");
  make("prefix/bin");
  make("data/Rules");
  writeBytes(bundled + "/Elves.nam", "new elves");
  writeBytes(bundled + "/Towns.nam", "towns");
  writeBytes(native("data/Rules/Elves.nam"), "elves as the user left them");
  EXPECT_EQ(seedWorkFolder(ProgramFolders::forProgramIn(native("prefix/bin"), native("data"))), QStringList());
  EXPECT_EQ(fileBytes(native("data/Rules/Towns.nam")), "towns");
  EXPECT_EQ(fileBytes(native("data/Rules/Elves.nam")), "elves as the user left them");
}

TEST_F(ProgramFoldersTest, AnInstallWithoutSamplesStillGetsItsDataFolder) {
  make("bare");
  EXPECT_EQ(seedWorkFolder(ProgramFolders::forProgramIn(native("bare"), native("data"))), QStringList());
  EXPECT_TRUE(QFileInfo(native("data/Rules")).isDir());
}

TEST_F(ProgramFoldersTest, APortableCopyIsNotSeeded) {
  make("portable/Rules");
  writeBytes(native("portable/Rules/Rules.nam"), "sample");
  const ProgramFolders folders = ProgramFolders::forProgramIn(native("portable"), native("data"));
  EXPECT_EQ(seedWorkFolder(folders), QStringList());
  EXPECT_FALSE(QFile::exists(native("data")));
}

}  // namespace wyrdling
