// Starting the system-information tool: from the registry's command line or folder, or from a desktop
// tool on the search path, and the message when nothing starts.
#include "app/information/sys_info.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "scripted_registry.h"
#include "scripted_starter.h"
#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"

namespace {

const QByteArray kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

class StartSysInfoTest : public ::testing::Test {
protected:
  void setPath(std::uint32_t type, const QByteArray& bytes) { registry.keys[kMsinfoKey]["PATH"] = {type, bytes}; }
  void setFolder(const QString& folder) {
    registry.keys[kLocationKey]["MSINFO"] = {registry::kString, folder.toLatin1() + '\0'};
  }

  void run() { StartSysInfo(registry, starter, dialogs, nullptr); }

  // The values asked for, as "key|value" joined by ";".
  QString queried() const { return QString::fromLatin1(registry.queries.join(';')); }

  void expectStarted(const QString& program, const QStringList& arguments = {}) {
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, program);
    EXPECT_EQ(starter.starts[0].arguments, arguments);
    EXPECT_TRUE(dialogs.messages.empty());
  }

  void expectUnavailable() {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wyrdling"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);
  }

  ScriptedRegistry registry;
  ScriptedStarter starter;
  ScriptedDialogs dialogs;
};

TEST_F(StartSysInfoTest, PathValueIsStartedEvenWhenItsFileIsMissing) {
  setPath(registry::kString, QByteArray("C:\\Missing\\msinfo32.exe\0", 24));
  run();
  expectStarted(QStringLiteral("C:\\Missing\\msinfo32.exe"));
  EXPECT_EQ(queried(), QString::fromLatin1(kMsinfoKey + "|PATH"));
}

TEST_F(StartSysInfoTest, FailingStartShowsTheMessage) {
  setPath(registry::kString, "C:\\Missing\\msinfo32.exe");
  starter.startsFail = true;
  run();
  EXPECT_EQ(starter.starts.size(), 1u);
  expectUnavailable();
}

TEST_F(StartSysInfoTest, PathNamingAnExistingFileWithSpacesIsThatFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Common Files/MSInfo")));
  const QString tool = folder.filePath(QStringLiteral("Common Files/MSInfo/msinfo 32.exe"));
  writeBytes(tool, "tool");
  setPath(registry::kString, tool.toLatin1());
  run();
  expectStarted(tool);
}

TEST_F(StartSysInfoTest, PathWithArgumentsIsSplitWithoutAShell) {
  setPath(registry::kString, "msinfo32.exe /report \"my report.txt\" ; rm -rf x");
  run();
  expectStarted(QStringLiteral("msinfo32.exe"),
                {QStringLiteral("/report"), QStringLiteral("my report.txt"), QStringLiteral(";"), QStringLiteral("rm"),
                 QStringLiteral("-rf"), QStringLiteral("x")});
}

TEST_F(StartSysInfoTest, FolderValueStartsMsinfo32InIt) {
  QTemporaryDir folder;
  const QString tool = folder.path() + QDir::separator() + QStringLiteral("MSINFO32.EXE");
  writeBytes(tool, "tool");
  setFolder(folder.path());
  run();
  expectStarted(tool);
  EXPECT_EQ(queried(), QString::fromLatin1(kLocationKey + "|MSINFO"));
}

TEST_F(StartSysInfoTest, FolderWithoutMsinfo32ShowsTheMessage) {
  QTemporaryDir folder;
  setFolder(folder.path());
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

TEST_F(StartSysInfoTest, NeitherValueShowsTheMessage) {
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

TEST_F(StartSysInfoTest, PathOfAnotherTypeIsFoundButEmptySoTheFolderIsNotTried) {
  QTemporaryDir folder;
  writeBytes(folder.path() + QDir::separator() + QStringLiteral("MSINFO32.EXE"), "tool");
  setFolder(folder.path());
  setPath(3 /* REG_BINARY */, "C:\\msinfo32.exe");
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
  EXPECT_EQ(queried(), QString::fromLatin1(kMsinfoKey + "|PATH"));
}

TEST_F(StartSysInfoTest, PathOfZeroBytesGoesStraightToTheMessage) {
  QTemporaryDir folder;
  writeBytes(folder.path() + QDir::separator() + QStringLiteral("MSINFO32.EXE"), "tool");
  setFolder(folder.path());
  setPath(registry::kString, QByteArray());
  run();
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
  EXPECT_EQ(queried(), QString::fromLatin1(kMsinfoKey + "|PATH"));
  EXPECT_EQ(registry.keysOpen, 0);
}

// Without a registry the desktop's own tools are looked for on the search path, in a fixed order.
class DesktopToolTest : public StartSysInfoTest {
protected:
  void SetUp() override { registry.hasRegistry = false; }
};

TEST_F(DesktopToolTest, FirstToolFoundIsStarted) {
  starter.onPath[QStringLiteral("kinfocenter")] = QStringLiteral("/usr/bin/kinfocenter");
  starter.onPath[QStringLiteral("gnome-control-center")] = QStringLiteral("/usr/bin/gnome-control-center");
  run();
  expectStarted(QStringLiteral("/usr/bin/kinfocenter"));
  EXPECT_EQ(starter.lookedUp,
            (QStringList{QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")}));
  EXPECT_TRUE(registry.queries.isEmpty());
}

TEST_F(DesktopToolTest, SettingsToolOpensAtItsInformationPage) {
  starter.onPath[QStringLiteral("gnome-control-center")] = QStringLiteral("/usr/bin/gnome-control-center");
  run();
  expectStarted(QStringLiteral("/usr/bin/gnome-control-center"), {QStringLiteral("info-overview")});
}

TEST_F(DesktopToolTest, ToolThatFailsToStartGivesWayToTheNext) {
  starter.onPath[QStringLiteral("hardinfo")] = QStringLiteral("/usr/bin/hardinfo");
  starter.onPath[QStringLiteral("xfce4-about")] = QStringLiteral("/usr/bin/xfce4-about");
  starter.failingPrograms << QStringLiteral("/usr/bin/hardinfo");
  run();
  ASSERT_EQ(starter.starts.size(), 2u);
  EXPECT_EQ(starter.starts[1].program, QStringLiteral("/usr/bin/xfce4-about"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DesktopToolTest, NoToolFoundShowsTheMessage) {
  run();
  EXPECT_EQ(starter.lookedUp.size(), 6);
  EXPECT_TRUE(starter.starts.empty());
  expectUnavailable();
}

}  // namespace
