// Starting the system-information tool: on Windows from the registry's command line or folder, on
// other desktops from a tool on the search path; and the message when nothing starts.
#include "app/information/sys_info.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "scripted_starter.h"
#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"
#ifdef Q_OS_WIN
#include "registry_values.h"
#endif

namespace wyrdling {

namespace {

class StartSysInfoTest : public ::testing::Test {
protected:
  // Each test calls StartSysInfo with the scripted starter and dialogs, then checks only what
  // those two recorded; the third argument is null in every test.
  void run() { StartSysInfo(starter, dialogs, nullptr); }

  // Passes only when exactly one start was asked for, with this program and these arguments, and
  // no message was shown. A successful start must therefore never also show the message. A failed
  // ASSERT here leaves only this helper, not the test.
  void expectStarted(const QString& program, const QStringList& arguments = {}) {
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, program);
    EXPECT_EQ(starter.starts[0].arguments, arguments);
    EXPECT_TRUE(dialogs.messages.empty());
  }

  // The message must appear exactly once, with the program's name as title, this exact text and no
  // icon.
  void expectUnavailable() {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wyrdling"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);
  }

  ScriptedStarter starter;
  ScriptedDialogs dialogs;
};

#ifdef Q_OS_WIN

// The real registry, with the two values the lookup reads set for each test and taken out after it.
class RegistryToolTest : public StartSysInfoTest {
protected:
  // Both values are taken out before each test, because the machine may hold its own. That is why
  // NeitherValueShowsTheMessage sees neither. Values written through set are deleted again when
  // the fixture's RegistryValues is destroyed.
  void SetUp() override {
    values.remove(HKEY_LOCAL_MACHINE, kMsinfoKey, QStringLiteral("PATH"));
    values.remove(HKEY_LOCAL_MACHINE, kLocationKey, QStringLiteral("MSINFO"));
  }
  // Writes the bytes exactly as given, so a test can store a wrong type or zero bytes. The test
  // fails when the registry cannot be written.
  void setPath(DWORD type, const QByteArray& bytes) {
    ASSERT_TRUE(values.set(HKEY_LOCAL_MACHINE, kMsinfoKey, QStringLiteral("PATH"), type, bytes));
  }
  // Stored as REG_SZ in UTF-16 with its terminating zero. For example, "C:\Missing\msinfo32.exe"
  // has 23 characters, which gives 46 bytes plus 2 for the zero, 48 in all.
  void setPath(const QString& commandLine) { setPath(REG_SZ, RegistryValues::utf16(commandLine, true)); }
  void setFolder(const QString& folder) {
    ASSERT_TRUE(values.set(HKEY_LOCAL_MACHINE, kLocationKey, QStringLiteral("MSINFO"), REG_SZ,
                           RegistryValues::utf16(QDir::toNativeSeparators(folder), true)));
  }

  const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
  const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
  RegistryValues values;
};

// The PATH value is handed to the starter as it stands; nothing checks that its file exists.
TEST_F(RegistryToolTest, PathValueIsStartedEvenWhenItsFileIsMissing) {
  setPath(QStringLiteral("C:\\Missing\\msinfo32.exe"));
  run();
  expectStarted(QStringLiteral("C:\\Missing\\msinfo32.exe"));
}

// The start was still attempted once, and its failure alone brings up the message.
TEST_F(RegistryToolTest, FailingStartShowsTheMessage) {
  setPath(QStringLiteral("C:\\Missing\\msinfo32.exe"));
  starter.startsFail = true;
  run();
  EXPECT_EQ(starter.starts.size(), 1u);
  expectUnavailable();
}

// A path that names an existing file is started whole, not split at the space in "msinfo 32.exe".
TEST_F(RegistryToolTest, PathNamingAnExistingFileWithSpacesIsThatFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Common Files/MSInfo")));
  const QString tool = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Common Files/MSInfo/msinfo 32.exe")));
  writeBytes(tool, "tool");
  setPath(tool);
  run();
  expectStarted(tool);
}

// The command line is split into words, with quotes grouping "my report.txt". "&", "del" and "x"
// arrive as plain arguments, so nothing interprets them as shell commands.
TEST_F(RegistryToolTest, PathWithArgumentsIsSplitWithoutAShell) {
  setPath(QStringLiteral("msinfo32.exe /report \"my report.txt\" & del x"));
  run();
  expectStarted(QStringLiteral("msinfo32.exe"), {QStringLiteral("/report"), QStringLiteral("my report.txt"),
                                                 QStringLiteral("&"), QStringLiteral("del"), QStringLiteral("x")});
}

// With only the folder value set, the program started is the folder plus "\MSINFO32.EXE".
TEST_F(RegistryToolTest, FolderValueStartsMsinfo32InIt) {
  QTemporaryDir folder;
  const QString tool = QDir::toNativeSeparators(folder.path()) + QStringLiteral("\\MSINFO32.EXE");
  writeBytes(tool, "tool");
  setFolder(folder.path());
  run();
  expectStarted(tool);
}

// The folder value alone is not enough: without the file in it, nothing is started.
TEST_F(RegistryToolTest, FolderWithoutMsinfo32ShowsTheMessage) {
  QTemporaryDir folder;
  setFolder(folder.path());
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

TEST_F(RegistryToolTest, NeitherValueShowsTheMessage) {
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

// PATH is stored as REG_BINARY with 8-bit bytes. The lookup must count it as present but empty and
// stop there, even though the folder does hold MSINFO32.EXE.
TEST_F(RegistryToolTest, PathOfAnotherTypeIsFoundButEmptySoTheFolderIsNotTried) {
  QTemporaryDir folder;
  writeBytes(QDir::toNativeSeparators(folder.path()) + QStringLiteral("\\MSINFO32.EXE"), "tool");
  setFolder(folder.path());
  setPath(REG_BINARY, "C:\\msinfo32.exe");
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

// A REG_SZ PATH of zero bytes is present but empty too, so the folder is again skipped.
TEST_F(RegistryToolTest, PathOfZeroBytesGoesStraightToTheMessage) {
  QTemporaryDir folder;
  writeBytes(QDir::toNativeSeparators(folder.path()) + QStringLiteral("\\MSINFO32.EXE"), "tool");
  setFolder(folder.path());
  setPath(REG_SZ, QByteArray());
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

#else

// Without a registry the desktop's own tools are looked for on the search path, in a fixed order.
using DesktopToolTest = StartSysInfoTest;

// Tools are looked up in a fixed order: hardinfo2, hardinfo, kinfocenter. The first one found ends
// the search, so gnome-control-center is never looked up.
TEST_F(DesktopToolTest, FirstToolFoundIsStarted) {
  starter.onPath[QStringLiteral("kinfocenter")] = QStringLiteral("/usr/bin/kinfocenter");
  starter.onPath[QStringLiteral("gnome-control-center")] = QStringLiteral("/usr/bin/gnome-control-center");
  run();
  expectStarted(QStringLiteral("/usr/bin/kinfocenter"));
  EXPECT_EQ(starter.lookedUp,
            (QStringList{QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")}));
}

// gnome-control-center is the only tool here that is given an argument.
TEST_F(DesktopToolTest, SettingsToolOpensAtItsInformationPage) {
  starter.onPath[QStringLiteral("gnome-control-center")] = QStringLiteral("/usr/bin/gnome-control-center");
  run();
  expectStarted(QStringLiteral("/usr/bin/gnome-control-center"), {QStringLiteral("info-overview")});
}

// hardinfo's start fails, so both starts are recorded and xfce4-about is used without any message.
TEST_F(DesktopToolTest, ToolThatFailsToStartGivesWayToTheNext) {
  starter.onPath[QStringLiteral("hardinfo")] = QStringLiteral("/usr/bin/hardinfo");
  starter.onPath[QStringLiteral("xfce4-about")] = QStringLiteral("/usr/bin/xfce4-about");
  starter.failingPrograms << QStringLiteral("/usr/bin/hardinfo");
  run();
  ASSERT_EQ(starter.starts.size(), 2u);
  EXPECT_EQ(starter.starts[1].program, QStringLiteral("/usr/bin/xfce4-about"));
  EXPECT_TRUE(dialogs.messages.empty());
}

// When no tool is found, all six names are looked up before the message is shown.
TEST_F(DesktopToolTest, NoToolFoundShowsTheMessage) {
  run();
  EXPECT_EQ(starter.lookedUp.size(), 6);
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

#endif

}  // namespace

}  // namespace wyrdling
