#include <QAbstractItemModel>
#include <QDir>

#include "namefile/name_file.h"
#include "support/temporary_folder.h"
#include "ui/error_report.h"
#include "ui/main_window_fixture.h"
#include "ui/public_vars.h"

namespace {

const QByteArray kSmallFile = "\"A header\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"ri\"\r\n\"[last]\"\r\n\"on\"\r\n\"[stop]\"\r\n";

// The file commands work in the program folder's Rules folder, as start-up sets it.
class FileCommandsTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(folder()).mkpath("Rules/Old"));
    basPublicVar::RulesPath = rulesPathFor(folder());
    window->CommonDialog1.InitDir = basPublicVar::RulesPath;
    showAndActivate();
  }

  QString folder() const { return programFolder.path(); }
  QString rules(const QString& name) const { return folder() + "/Rules/" + name; }
  QString lastReport() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }
  QString wydIni() const { return QString::fromLatin1(fileBytes(folder() + "/wyd.ini")); }
};

}  // namespace

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileRecordsItAndMakesNames) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  dialogs.fileChoices = {rules("Elves.nam")};
  window->mnuFileOpen->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  EXPECT_EQ(document().header(), "A header\r\n");
  EXPECT_EQ(window->txtGenName->crLfText().count("\r\n"), 20);
  EXPECT_EQ(wydIni(), "\"/Rules/Elves.nam\"\r\n");
  EXPECT_EQ(window->CommonDialog1.FileName, rules("Elves.nam"));
  EXPECT_EQ(dialogs.fileDialogs, QStringList{"open|(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*|" + basPublicVar::RulesPath});
}

TEST_F(FileCommandsTest, ACancelledDialogSaysNothingButEmptiesTheFileNameSoSaveThenFails) {
  document().setCaption("Wyrdling : Elves.nam");
  window->CommonDialog1.FileName = rules("Elves.nam");
  dialogs.fileChoices = {std::nullopt, std::nullopt};
  window->mnuFileOpen->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window->CommonDialog1.FileName, QString());
  window->mnuFileSaveAs->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");

  window->mnuFileSave->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(lastReport().contains("\r\rmnuFileSave\r\r")) << lastReport().toStdString();
  EXPECT_TRUE(lastReport().contains("Error #52\r"));
}

TEST_F(FileCommandsTest, NewAppendsDotNamAlwaysAndNamesTheFileInCaptionAndHeader) {
  document().setEntries(NamePart::First, {"Ka"});
  document().setOutput("Kaon\r\n");
  dialogs.textAnswers = {"Elves.nam"};
  window->mnuFileNew->trigger();
  EXPECT_EQ(dialogs.prompts, QStringList{"Wyrdling|File Name ?"});
  EXPECT_EQ(window->CommonDialog1.FileName, basPublicVar::RulesPath + "Elves.nam.nam");
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam.nam");
  EXPECT_EQ(document().header(), "Elves.nam.nam");
  EXPECT_EQ(document().list(NamePart::First).count(), 0);
  EXPECT_EQ(document().output(), QString());
  EXPECT_EQ(QApplication::focusWidget(), window->txtFirst);
  EXPECT_FALSE(QFile::exists(rules("Elves.nam.nam")));

  window->mnuFileSave->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(QFile::exists(rules("Elves.nam.nam")));
  EXPECT_EQ(wydIni(), "\"/Rules/Elves.nam.nam\"\r\n");
}

TEST_F(FileCommandsTest, NewWithAnEmptyAnswerEmptiesTheDocumentAndKeepsTheCaption) {
  document().setCaption("Wyrdling : Elves.nam");
  document().setEntries(NamePart::Last, {"on"});
  document().setOutput("Kaon\r\n");
  window->mnuFileNew->trigger();
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  EXPECT_EQ(document().list(NamePart::Last).count(), 0);
  EXPECT_EQ(document().output(), QString());
  EXPECT_EQ(document().header(), QString());
}

TEST_F(FileCommandsTest, SaveAsWritesTheFileAndCaptionsItFromTheRulesFolder) {
  document().setEntries(NamePart::First, {"Ka"});
  dialogs.fileChoices = {rules("Old/Mine.nam")};
  window->mnuFileSaveAs->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Old/Mine.nam");
  EXPECT_TRUE(fileBytes(rules("Old/Mine.nam")).contains("\"Ka\"\r\n"));
  EXPECT_EQ(wydIni(), "\"/Rules/Old/Mine.nam\"\r\n");
}

TEST_F(FileCommandsTest, OpeningAFileOutsideTheProgramFolderFailsAfterTheCaptionChanged) {
  QTemporaryDir elsewhere;
  writeBytes(elsewhere.path() + "/Far.nam", kSmallFile);
  document().setEntries(NamePart::Middle, {"ri"});
  dialogs.fileChoices = {elsewhere.path() + "/Far.nam"};
  window->mnuFileOpen->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(lastReport().contains("\rmnuFileOpen\r"));
  EXPECT_NE(window->windowTitle(), "MyApp");
  EXPECT_EQ(document().list(NamePart::Middle).count(), 0);
  EXPECT_EQ(document().header(), QString());
}

TEST_F(FileCommandsTest, AFileWithoutStopIsReportedKeepsWhatWasReadAndMakesNoNewNames) {
  writeBytes(rules("Cut.nam"), "\"h\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n");
  document().setOutput("earlier names\r\n");
  dialogs.fileChoices = {rules("Cut.nam")};
  window->mnuFileOpen->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(lastReport().contains("Error #62\r"));
  EXPECT_TRUE(lastReport().contains("\rmnuFileOpen\r"));
  EXPECT_EQ(document().list(NamePart::First).entries(), QStringList{"Ka"});
  EXPECT_EQ(document().output(), "earlier names\r\n");
}

TEST_F(FileCommandsTest, StartUpReadsAnUnquotedRecordAndRewritesItQuoted) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  writeBytes(folder() + "/wyd.ini", "\\Rules\\Elves.nam\r\n");
  window->Form_Load();
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  EXPECT_EQ(document().list(NamePart::First).entries(), QStringList{"Ka"});
  EXPECT_EQ(wydIni(), "\"/Rules/Elves.nam\"\r\n");
  EXPECT_EQ(document().output().count("\r\n"), 20);
  EXPECT_EQ(window->CommonDialog1.FileName, QString());
}

TEST_F(FileCommandsTest, StartUpFallsBackToTheSampleAndTellsOnlyOfARecordedFileThatFailed) {
  writeBytes(rules("Rules.nam"), kSmallFile);
  struct Case {
    const char* name;
    QByteArray record;  // empty: no wyd.ini at all
    bool told;
  };
  const Case cases[] = {
      {"no record", "", false},
      {"empty record", "\"\"\r\n", false},
      {"missing file", "\"/Rules/Gone.nam\"\r\n", true},
      {"file without [stop]", "\"/Rules/Cut.nam\"\r\n", true},
  };
  writeBytes(rules("Cut.nam"), "\"h\"\r\n\"[first]\"\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(folder() + "/wyd.ini");
    if (!c.record.isEmpty()) writeBytes(folder() + "/wyd.ini", c.record);
    dialogs.messages.clear();
    window->Form_Load();
    window->showStartupNotice();
    window->showStartupNotice();  // once only
    EXPECT_EQ(window->windowTitle(), "Wyrdling : Rules.nam");
    EXPECT_EQ(document().list(NamePart::Last).entries(), QStringList{"on"});
    ASSERT_EQ(dialogs.messages.size(), c.told ? 1u : 0u);
    if (c.told) {
      const QString recorded = QString::fromLatin1(c.record.mid(1, c.record.size() - 4));
      EXPECT_TRUE(dialogs.messages[0].text.contains(recorded)) << dialogs.messages[0].text.toStdString();
    }
    EXPECT_EQ(wydIni(), "\"/Rules/Rules.nam\"\r\n");
  }

  QFile::remove(rules("Rules.nam"));
  QFile::remove(folder() + "/wyd.ini");
  window->Form_Load();
  EXPECT_EQ(window->windowTitle(), "Wyrdling");
  EXPECT_EQ(document().list(NamePart::Last).count(), 0);
  EXPECT_EQ(document().output(), QString("\r\n").repeated(20));
}
