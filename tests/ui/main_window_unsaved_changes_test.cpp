// Exit, closing the window, Open and New ask before they drop changes that were not saved, and
// only then.
#include <QCloseEvent>
#include <QDir>

#include "support/temporary_folder.h"
#include "ui/main_window_fixture.h"

namespace wyrdling {

namespace {

// Two name files that differ in their title and first entry, so the window title shows which one
// is loaded.
const QByteArray kMine = "\"Mine\r\n\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
const QByteArray kOther = "\"Other\r\n\"\r\n\"[first]\"\r\n\"Zu\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";

enum class Command { Exit, Close, Open, New };

// Gives SCOPED_TRACE a label, so a failure names its command. The final return is reached only by
// a value outside the enum.
const char* nameOf(Command command) {
  switch (command) {
    case Command::Exit:
      return "Exit";
    case Command::Close:
      return "close box";
    case Command::Open:
      return "Open";
    case Command::New:
      return "New";
  }
  return "";
}

// The window shows Rules/Mine.nam, opened with Open.
class UnsavedChangesTest : public MainWindowTest {
protected:
  // The files are written before Open, the window is active, and the file choice is scripted
  // before the trigger so that Open loads Mine.nam. The asserts make every test start from a
  // loaded, unmodified document.
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(programFolder.path()).mkpath("Rules"));
    writeBytes(rules("Mine.nam"), kMine);
    writeBytes(rules("Other.nam"), kOther);
    showAndActivate();
    dialogs.fileChoices = {rules("Mine.nam")};
    control<QAction>("mnuFileOpen")->trigger();
    ASSERT_EQ(window->windowTitle(), "Wyrdling : Mine.nam");
    ASSERT_FALSE(document().isModified());
  }

  // Native separators put the path in the same form the window's title and file checks rely on.
  QString rules(const QString& name) const { return QDir::toNativeSeparators(programFolder.path() + "/Rules/" + name); }

  // Runs the command with whatever the dialogs after the question will be asked; true when it went
  // on past the question.
  bool run(Command command) {
    // Each branch judges "went on" by a visible effect: Exit by the end counter growing, Close by
    // the event being accepted, Open and New by the title naming the new file.
    switch (command) {
      case Command::Exit: {
        const int before = endings;
        control<QAction>("mnuFileExit")->trigger();
        return endings > before;
      }
      case Command::Close: {
        // The close box's event, without the window going away when it is taken.
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
        return close.isAccepted();
      }
      case Command::Open:
        // The file choice is appended after any scripted answers. When the save question is
        // cancelled it is never used.
        dialogs.fileChoices.push_back(rules("Other.nam"));
        control<QAction>("mnuFileOpen")->trigger();
        return window->windowTitle() == "Wyrdling : Other.nam";
      case Command::New:
        // New's name prompt is answered "Fresh", so success shows as the title naming Fresh.nam.
        dialogs.textAnswers.push_back("Fresh");
        control<QAction>("mnuFileNew")->trigger();
        return window->windowTitle() == "Wyrdling : Fresh.nam";
    }
    return false;
  }
};

const Command kCommands[] = {Command::Exit, Command::Close, Command::Open, Command::New};

}  // namespace

TEST_F(UnsavedChangesTest, WithoutChangesNoCommandAsks) {
  // Every command goes on, so each later command starts from whatever document the one before
  // left: Other.nam after Open, Fresh.nam after New. None of these has changes.
  for (Command command : kCommands) {
    SCOPED_TRACE(nameOf(command));
    EXPECT_TRUE(run(command));
    EXPECT_TRUE(dialogs.questions.isEmpty());
  }
}

TEST_F(UnsavedChangesTest, EachCommandAsksAndFollowsTheAnswer) {
  struct Case {
    SaveAnswer answer;
    bool goesOn;
    bool saves;
  };
  // Four commands times three answers makes twelve rounds.
  const Case cases[] = {{SaveAnswer::Yes, true, true}, {SaveAnswer::No, true, false}, {SaveAnswer::Cancel, false, false}};
  for (Command command : kCommands) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(nameOf(command)) + ", answer " + std::to_string(int(c.answer)));
      // Each round rewrites and reopens Mine.nam, so a save from the round before cannot leak in.
      // The No answer handles the question raised when a Cancel left the edit unsaved.
      writeBytes(rules("Mine.nam"), kMine);
      dialogs.saveAnswers = {SaveAnswer::No};  // the edit the last case kept
      dialogs.fileChoices = {rules("Mine.nam")};
      control<QAction>("mnuFileOpen")->trigger();
      ASSERT_EQ(window->windowTitle(), "Wyrdling : Mine.nam");
      // Return in the entry box adds the typed text to the first list, which marks the document
      // modified.
      control<EntryBox>("txtFirst")->setText("Added");
      QTest::keyClick(control<EntryBox>("txtFirst"), Qt::Key_Return);
      // The questions asked while reopening are cleared, so the check below sees only this
      // command's question.
      dialogs.questions.clear();
      dialogs.saveAnswers = {c.answer};

      EXPECT_EQ(run(command), c.goesOn);
      EXPECT_EQ(dialogs.questions, QStringList{"Wyrdling|Save changes to Mine.nam?"});
      // The entry appears in the file on disk only when the answer was Yes.
      EXPECT_EQ(fileBytes(rules("Mine.nam")).contains("\"Added\"\r\n"), c.saves);
      EXPECT_TRUE(dialogs.messages.empty());
      // After Cancel nothing may change: the same file is shown, the edit is still in the list and
      // the document is still modified.
      if (!c.goesOn) {
        EXPECT_EQ(window->windowTitle(), "Wyrdling : Mine.nam");
        EXPECT_TRUE(document().list(NamePart::First).entries().contains("Added"));
        EXPECT_TRUE(document().isModified());
      }
    }
  }
}

TEST_F(UnsavedChangesTest, HeaderEditsCountAndTheCaptionNamesTheDocument) {
  control<TextBox>("txtHeader")->setPlainText("typed");
  EXPECT_TRUE(document().isModified());
  // With a caption that carries no file name, the question says "Untitled", so the name in it
  // comes from the caption, not from the open file.
  session().setCaption("Wyrdling");
  dialogs.saveAnswers = {SaveAnswer::Cancel};
  control<QAction>("mnuFileExit")->trigger();
  EXPECT_EQ(dialogs.questions, QStringList{"Wyrdling|Save changes to Untitled?"});
  EXPECT_EQ(endings, 0);
}

// The window as a start with no name file leaves it: an untitled document, no current file.
class UntitledChangesTest : public MainWindowTest {
protected:
  // The document has no current file and one Last entry, so it is modified. Yes is scripted as the
  // answer to the save question.
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(programFolder.path()).mkpath("Rules"));
    showAndActivate();
    ASSERT_TRUE(session().currentFile().isEmpty());
    document().addEntry(NamePart::Last, "on");
    dialogs.saveAnswers = {SaveAnswer::Yes};
  }

  QString rules(const QString& name) const { return QDir::toNativeSeparators(programFolder.path() + "/Rules/" + name); }
};

// With no current file, Yes goes through Save As: exactly one file dialog, then the program ends.
TEST_F(UntitledChangesTest, YesSavesAsAndGoesOnOnceSaved) {
  dialogs.fileChoices = {rules("Saved.nam")};
  control<QAction>("mnuFileExit")->trigger();
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
  EXPECT_TRUE(fileBytes(rules("Saved.nam")).contains("\"on\"\r\n"));
}

TEST_F(UntitledChangesTest, ACancelledOrFailedSaveAsStopsTheCommand) {
  // nullopt stands for the Save As dialog being cancelled.
  dialogs.fileChoices = {std::nullopt};  // the Save As dialog cancelled
  control<QAction>("mnuFileExit")->trigger();
  EXPECT_EQ(endings, 0);
  EXPECT_TRUE(dialogs.messages.empty());

  // The first attempt used up the scripted Yes, so it is set again.
  dialogs.saveAnswers = {SaveAnswer::Yes};
  // The folder does not exist, so writing fails. The failure shows as one message naming the Save
  // As item, and the document stays modified.
  dialogs.fileChoices = {rules("Missing folder/Saved.nam")};
  control<QAction>("mnuFileExit")->trigger();
  EXPECT_EQ(endings, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("\rmnuFileSaveAs\r"));
  EXPECT_TRUE(document().isModified());
}

TEST_F(UnsavedChangesTest, SavingLoadingOrANewDocumentLeaveNoChangesToAskAbout) {
  const std::function<void()> resets[] = {
      [&] { control<QAction>("mnuFileSave")->trigger(); },
      [&] {
        dialogs.fileChoices = {rules("Copy.nam")};
        control<QAction>("mnuFileSaveAs")->trigger();
      },
      [&] {
        dialogs.fileChoices = {rules("Other.nam")};
        control<QAction>("mnuFileOpen")->trigger();
      },
      [&] {
        dialogs.textAnswers = {"Fresh"};
        control<QAction>("mnuFileNew")->trigger();
      },
  };
  for (const auto& reset : resets) {
    // Each round first adds a middle entry so there is a change to drop. The No answer covers the
    // question that Open and New ask.
    document().addEntry(NamePart::Middle, "ri");
    dialogs.saveAnswers = {SaveAnswer::No};
    reset();
    EXPECT_FALSE(document().isModified());
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace wyrdling
