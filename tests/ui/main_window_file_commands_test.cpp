// The File commands as the user meets them: dialogs, reports and messages. The rules behind them
// are the session's, tested without a window.
#include <QDir>

#include "support/temporary_folder.h"
#include "ui/main_window_fixture.h"

namespace wyrdling {

namespace {

// A quoted header line and one entry in each of the three bracketed sections, ended by "[stop]",
// each line ending in CRLF.
const QByteArray kSmallFile = "\"A header\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"ri\"\r\n\"[last]\"\r\n\"on\"\r\n\"[stop]\"\r\n";

// Before each test this creates Rules/Old inside the program folder and shows the window. An
// ASSERT failure in SetUp stops the test.
class FileCommandsTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(folder()).mkpath("Rules/Old"));
    showAndActivate();
  }

  QString folder() const { return programFolder.path(); }
  // A native path inside the Rules folder.
  QString rules(const QString& name) const { return QDir::toNativeSeparators(folder() + "/Rules/" + name); }
  // Text of the latest message box, or empty when none was shown.
  QString lastReport() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }
};

}  // namespace

TEST_F(FileCommandsTest, OpenShowsTheDialogInTheRulesFolderAndShowsTheFileWithNewNames) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  dialogs.fileChoices = {rules("Elves.nam")};
  control<QAction>("mnuFileOpen")->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  // The dialog gets the three-pair filter and the Rules folder with a trailing separator.
  EXPECT_EQ(dialogs.fileDialogs,
            QStringList{"open|(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*|" + QDir::toNativeSeparators(folder() + "/Rules/")});
  // The title names the file relative to the Rules folder.
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(), "A header\r\n");
  EXPECT_EQ(control<PartListBox>("lstFirst")->model()->rowCount(), 1);
  // Opening also fills the output with twenty generated names.
  EXPECT_EQ(control<TextBox>("txtGenName")->crLfText().count("\r\n"), 20);
}

TEST_F(FileCommandsTest, ACancelledDialogSaysNothingAndSaveStillWritesTheCurrentFile) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  dialogs.fileChoices = {rules("Elves.nam")};
  control<QAction>("mnuFileOpen")->trigger();
  // The added entry makes the document differ from the file, so Open asks to save first; No is
  // scripted for that.
  document().addEntry(NamePart::First, "Ki");
  dialogs.saveAnswers = {SaveAnswer::No};
  // One cancel for the Open dialog and one for the Save As dialog.
  dialogs.fileChoices = {std::nullopt, std::nullopt};
  control<QAction>("mnuFileOpen")->trigger();
  control<QAction>("mnuFileSaveAs")->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  // Both cancels leave the current file and its title as they were.
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");

  control<QAction>("mnuFileSave")->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  // Save needs no dialog and writes the added entry after Ka.
  EXPECT_TRUE(fileBytes(rules("Elves.nam")).contains("\"Ka\"\r\n\"Ki\"\r\n"));
}

TEST_F(FileCommandsTest, SaveRightAfterStartUpWritesTheFileStartUpOpened) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  // The record "/Rules/Elves.nam" is relative to the program folder; Form_Load reads it and opens
  // that file.
  writeBytes(folder() + "/wyd.ini", "\"/Rules/Elves.nam\"\r\n");
  window->Form_Load();
  ASSERT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  control<EntryBox>("txtLast")->setText("ys");
  // Return adds "ys" to the last-part list.
  QTest::keyClick(control<EntryBox>("txtLast"), Qt::Key_Return);
  control<QAction>("mnuFileSave")->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(fileBytes(rules("Elves.nam")).contains("\"on\"\r\n\"ys\"\r\n"));
}

TEST_F(FileCommandsTest, NewWithoutANameChangesNothing) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  dialogs.fileChoices = {rules("Elves.nam")};
  control<QAction>("mnuFileOpen")->trigger();
  const QString names = control<TextBox>("txtGenName")->crLfText();
  dialogs.textAnswers = {""};  // what a cancelled prompt answers too
  control<QAction>("mnuFileNew")->trigger();
  // Only the name prompt was asked; with an empty answer nothing below changes.
  EXPECT_EQ(dialogs.prompts.size(), 1);
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(), "A header\r\n");
  EXPECT_EQ(control<PartListBox>("lstFirst")->model()->rowCount(), 1);
  EXPECT_EQ(control<TextBox>("txtGenName")->crLfText(), names);
  EXPECT_EQ(session().currentFile(), rules("Elves.nam"));
  control<QAction>("mnuFileSave")->trigger();  // the document, not an emptied one
  // The header is saved as one quoted field that holds its own CRLF.
  EXPECT_TRUE(fileBytes(rules("Elves.nam")).startsWith("\"A header\r\n\"\r\n\"[first]\"\r\n\"Ka\"\r\n"));
}

TEST_F(FileCommandsTest, AHeaderKeepsItsBytesOverRoundsOfSaveAndOpen) {
  // A file without quotes is read too.
  writeBytes(rules("Elves.nam"), "Elves of the wood\r\nby me\r\n[first]\r\nKa\r\n[middle]\r\n[last]\r\n[stop]\r\n");
  dialogs.fileChoices = {rules("Elves.nam")};
  control<QAction>("mnuFileOpen")->trigger();
  control<QAction>("mnuFileSave")->trigger();
  const QByteArray saved = fileBytes(rules("Elves.nam"));
  // The first save rewrites it in the quoted form, the header as one field holding both lines.
  EXPECT_TRUE(saved.startsWith("\"Elves of the wood\r\nby me\r\n\"\r\n\"[first]\""));
  // Every later open and save gives the same bytes.
  for (int round = 0; round < 3; ++round) {
    dialogs.fileChoices = {rules("Elves.nam")};
    control<QAction>("mnuFileOpen")->trigger();
    EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(), "Elves of the wood\r\nby me\r\n");
    control<QAction>("mnuFileSave")->trigger();
    ASSERT_EQ(fileBytes(rules("Elves.nam")), saved) << "round " << round;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileCommandsTest, NewAsksForANameAndPutsTheCursorInTheFirstEntryBox) {
  document().setEntries(NamePart::First, {"Ka"});
  // Used if a save-changes question comes before the new document.
  dialogs.saveAnswers = {SaveAnswer::No};
  dialogs.textAnswers = {"Elves"};
  control<QAction>("mnuFileNew")->trigger();
  EXPECT_EQ(dialogs.prompts, QStringList{"Wyrdling|File Name ?"});
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Elves.nam");
  // The new document's header is the given name with ".nam" added.
  EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(), "Elves.nam");
  EXPECT_EQ(control<PartListBox>("lstFirst")->model()->rowCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), control<EntryBox>("txtFirst"));

  control<QAction>("mnuFileSave")->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  // Save writes the new file into the Rules folder without a dialog.
  EXPECT_TRUE(QFile::exists(rules("Elves.nam")));
}

TEST_F(FileCommandsTest, SaveAsCaptionsTheFileFromTheRulesFolder) {
  document().setEntries(NamePart::First, {"Ka"});
  dialogs.fileChoices = {rules("Old/Mine.nam")};
  control<QAction>("mnuFileSaveAs")->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  // A file below the Rules folder is captioned by its path from there, in native separators.
  EXPECT_EQ(window->windowTitle(), "Wyrdling : " + QDir::toNativeSeparators("Old/Mine.nam"));
  EXPECT_TRUE(fileBytes(rules("Old/Mine.nam")).contains("\"Ka\"\r\n"));
}

TEST_F(FileCommandsTest, AFailedOpenIsReportedAndTheUsersDocumentStaysOnScreen) {
  document().setEntries(NamePart::Middle, {"ri"});
  control<TextBox>("txtHeader")->setPlainText("typed by the user");
  // No is the answer to the save-changes question that comes before the dialog.
  dialogs.saveAnswers = {SaveAnswer::No};
  dialogs.fileChoices = {rules("Gone.nam")};
  control<QAction>("mnuFileOpen")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // A missing file gives error 53 in a report naming the Open handler.
  EXPECT_TRUE(lastReport().contains("Error #53\r"));
  EXPECT_TRUE(lastReport().contains("\rmnuFileOpen\r"));
  // The failed open leaves the user's header and entries as they were.
  EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(), "typed by the user");
  EXPECT_EQ(control<PartListBox>("lstMid")->model()->rowCount(), 1);
}

TEST_F(FileCommandsTest, AFileWithoutStopIsReportedShowsWhatWasReadAndKeepsTheNames) {
  // A file that ends before "[stop]".
  writeBytes(rules("Cut.nam"), "\"h\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n");
  session().setOutput("earlier names\r\n");
  dialogs.fileChoices = {rules("Cut.nam")};
  control<QAction>("mnuFileOpen")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // It is reported as error 62.
  EXPECT_TRUE(lastReport().contains("Error #62\r"));
  EXPECT_TRUE(lastReport().contains("\rmnuFileOpen\r"));
  // The entry read before the end is shown, and no new names replace the earlier output.
  EXPECT_EQ(control<PartListBox>("lstFirst")->model()->rowCount(), 1);
  EXPECT_EQ(control<TextBox>("txtGenName")->crLfText(), "earlier names\r\n");
}

TEST_F(FileCommandsTest, SaveOntoAFileReadOnlyInPartAsksFirstAndNoLeavesItAsItWas) {
  // A plain text file without sections is read only in part, which gives error 62.
  const QByteArray names = "Aaliyah\nAdell\n";
  writeBytes(rules("n.txt"), names);
  dialogs.fileChoices = {rules("n.txt")};
  control<QAction>("mnuFileOpen")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(lastReport().contains("Error #62\r"));

  // Saving over a file that was not read whole asks first, with No as the default answer.
  dialogs.yesNoAnswers = {false};
  control<QAction>("mnuFileSave")->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].startsWith("Wyrdling|" + rules("n.txt") + " was not read whole"));
  EXPECT_EQ(dialogs.yesNoDefaults, std::vector<DefaultAnswer>{DefaultAnswer::No});
  // No writes nothing and shows no message.
  EXPECT_EQ(dialogs.messages.size(), 1u);  // No is no failure
  EXPECT_EQ(fileBytes(rules("n.txt")), names);

  // Leaving it asks to save, as for a changed document; Save there asks again before replacing it.
  dialogs.saveAnswers = {SaveAnswer::Yes};
  dialogs.yesNoAnswers = {false};
  control<QAction>("mnuFileExit")->trigger();
  EXPECT_EQ(dialogs.questions.size(), 3);
  EXPECT_EQ(dialogs.questions[1], "Wyrdling|Save changes to n.txt?");
  // The refused replacement also leaves the program running, with the file's bytes unchanged.
  EXPECT_EQ(endings, 0);
  EXPECT_EQ(fileBytes(rules("n.txt")), names);
}

TEST_F(FileCommandsTest, ALastFileRecordThatCannotBeWrittenIsToldOnceAfterAGoodSave) {
  // A folder named wyd.ini keeps the last-file record from being written.
  ASSERT_TRUE(QDir(folder()).mkdir("wyd.ini"));
  dialogs.fileChoices = {rules("A.nam"), rules("B.nam")};
  control<QAction>("mnuFileSaveAs")->trigger();
  control<QAction>("mnuFileSaveAs")->trigger();
  EXPECT_TRUE(QFile::exists(rules("A.nam")));
  EXPECT_TRUE(QFile::exists(rules("B.nam")));
  // Both files are written, and the record failure is told once, as a plain message rather than an
  // error report.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Wyrdling");
  EXPECT_TRUE(dialogs.messages[0].text.contains("wyd.ini"));
  EXPECT_FALSE(dialogs.messages[0].text.contains("Error #"));
}

TEST_F(FileCommandsTest, FinishingStartUpTellsWhatFailedThenOpensTheFileGivenOnTheCommandLine) {
  // The record points at a file that does not exist.
  writeBytes(folder() + "/wyd.ini", "\"/Rules/Gone.nam\"\r\n");
  writeBytes(rules("Given.nam"), kSmallFile);
  window->Form_Load();
  window->setFileToOpen(rules("Given.nam"));
  // Form_Load's failure is told only here, and then the file given on the command line is opened.
  window->finishStartup();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(rules("Gone.nam")));
  EXPECT_EQ(window->windowTitle(), "Wyrdling : Given.nam");
  EXPECT_EQ(control<TextBox>("txtHeader")->crLfText(), "A header\r\n");

  window->finishStartup();  // once only
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace wyrdling
