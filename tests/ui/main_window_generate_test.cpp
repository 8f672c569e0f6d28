// Generate Names and the Settings items in the main window, and Exit.
#include <QAction>
#include <QPushButton>

#include "ui/text_box.h"
#include "ui/main_window_fixture.h"

namespace wyrdling {

namespace {

// Splits the text on CR LF and drops the last piece, which must be empty because every name line
// ends with CR LF: "a\r\nb\r\n" gives "a", "b" and "", so the result is {"a", "b"}. An empty
// output splits into one empty piece and so yields no names.
QStringList names(const QString& output) {
  QStringList lines = output.split("\r\n");
  EXPECT_EQ(lines.takeLast(), QString());
  return lines;
}

}  // namespace

// The output is set before any click, so the final check shows that changing the filter never
// touches the generated names.
TEST_F(MainWindowTest, SettingsItemsToggleOneCheckMarkAndLeaveTheNamesAlone) {
  session().setOutput("kept\r\n");
  struct Step {
    QAction* clicked;
    LengthFilter filter;
  };
  // Items 8_10 and 8_12 are each clicked twice in a row: the second click on the checked item
  // turns the filter back to None.
  const Step steps[] = {
      {control<QAction>("mnuSettingsGr8"), LengthFilter::Gr8},      {control<QAction>("mnuSettings8_10"), LengthFilter::Len8_10},
      {control<QAction>("mnuSettings8_10"), LengthFilter::None},    {control<QAction>("mnuSettingsLess8"), LengthFilter::Less8},
      {control<QAction>("mnuSettings8_12"), LengthFilter::Len8_12}, {control<QAction>("mnuSettings8_12"), LengthFilter::None},
  };
  for (const Step& step : steps) {
    step.clicked->trigger();
    EXPECT_EQ(session().filter(), step.filter);
    // All four marks are checked after every step, so a mark left over from an earlier step fails
    // here.
    EXPECT_EQ(control<QAction>("mnuSettingsLess8")->isChecked(), step.filter == LengthFilter::Less8);
    EXPECT_EQ(control<QAction>("mnuSettingsGr8")->isChecked(), step.filter == LengthFilter::Gr8);
    EXPECT_EQ(control<QAction>("mnuSettings8_10")->isChecked(), step.filter == LengthFilter::Len8_10);
    EXPECT_EQ(control<QAction>("mnuSettings8_12")->isChecked(), step.filter == LengthFilter::Len8_12);
  }
  EXPECT_EQ(control<TextBox>("txtGenName")->crLfText(), "kept\r\n");
}

TEST_F(MainWindowTest, GenerateNamesReplacesTheOutputWithTwentyNamesThatPassTheFilter) {
  // Some combinations of these entries reach eight characters, so the > 8 filter can be met.
  document().setEntries(NamePart::First, {"Ka", "Lorimar"});
  document().setEntries(NamePart::Middle, {"ri"});
  document().setEntries(NamePart::Last, {"on", "dell"});
  // Exactly 20 lines afterwards shows the typed text was replaced, not added to.
  control<TextBox>("txtGenName")->setPlainText("typed by the user");
  control<QPushButton>("cmdGenerate")->click();
  EXPECT_EQ(names(control<TextBox>("txtGenName")->crLfText()).size(), 20);

  control<QAction>("mnuSettingsGr8")->trigger();
  control<QAction>("mnuGenerate")->trigger();
  // The output is read from the session here; the check below then shows that the box and the
  // session agree.
  const QStringList batch = names(session().output());
  ASSERT_EQ(batch.size(), 20);
  for (const QString& name : batch) EXPECT_GE(name.size(), 8) << name.toStdString();
  EXPECT_EQ(control<TextBox>("txtGenName")->crLfText(), session().output());
  // A filter that can be met raises no message box.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, EnterOrSpaceOnTheFocusedButtonMakesNames) {
  document().setEntries(NamePart::First, {"Ka"});
  document().setEntries(NamePart::Middle, {"ri"});
  document().setEntries(NamePart::Last, {"on"});
  showAndActivate();
  auto* button = window->findChild<QPushButton*>("cmdGenerate");
  button->setFocus();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // The output is cleared before each key, so the count of 20 comes from this key press alone.
    session().setOutput(QString());
    QTest::keyClick(button, key);
    EXPECT_EQ(names(session().output()).size(), 20) << key;
  }
}

TEST_F(MainWindowTest, AnUnattainableFilterTellsTheUserWhichFilterAndMakesNoNames) {
  // With only "Ka", and no middle or last entries, no name can reach 8 to 10 characters.
  document().setEntries(NamePart::First, {"Ka"});
  control<QAction>("mnuSettings8_10")->trigger();
  control<QPushButton>("cmdGenerate")->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("8 > 10 Char")) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(session().output(), QString());
}

// `endings` counts calls to the end-program callback set in the fixture. Right after set-up there
// are no changes to ask about.
TEST_F(MainWindowTest, ExitWithoutChangesEndsTheProgramWithoutAsking) {
  control<QAction>("mnuFileExit")->trigger();
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace wyrdling
