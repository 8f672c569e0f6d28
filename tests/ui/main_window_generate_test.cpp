#include <QAction>
#include <QPushButton>

#include "ui/text_box.h"
#include "ui/main_window_fixture.h"

namespace {

QStringList names(const QString& output) {
  QStringList lines = output.split("\r\n");
  EXPECT_EQ(lines.takeLast(), QString());
  return lines;
}

}  // namespace

TEST_F(MainWindowTest, SettingsItemsToggleOneCheckMarkAndLeaveTheNamesAlone) {
  document().setOutput("kept\r\n");
  struct Step {
    QAction* clicked;
    LengthFilter filter;
  };
  const Step steps[] = {
      {window->mnuSettingsGr8, LengthFilter::Gr8},      {window->mnuSettings8_10, LengthFilter::Len8_10},
      {window->mnuSettings8_10, LengthFilter::None},    {window->mnuSettingsLess8, LengthFilter::Less8},
      {window->mnuSettings8_12, LengthFilter::Len8_12}, {window->mnuSettings8_12, LengthFilter::None},
  };
  for (const Step& step : steps) {
    step.clicked->trigger();
    EXPECT_EQ(document().filter(), step.filter);
    EXPECT_EQ(window->mnuSettingsLess8->isChecked(), step.filter == LengthFilter::Less8);
    EXPECT_EQ(window->mnuSettingsGr8->isChecked(), step.filter == LengthFilter::Gr8);
    EXPECT_EQ(window->mnuSettings8_10->isChecked(), step.filter == LengthFilter::Len8_10);
    EXPECT_EQ(window->mnuSettings8_12->isChecked(), step.filter == LengthFilter::Len8_12);
  }
  EXPECT_EQ(window->txtGenName->crLfText(), "kept\r\n");
}

TEST_F(MainWindowTest, GenerateNamesReplacesTheOutputWithTwentyNamesThatPassTheFilter) {
  document().setEntries(NamePart::First, {"Ka", "Lorimar"});
  document().setEntries(NamePart::Middle, {"ri"});
  document().setEntries(NamePart::Last, {"on", "dell"});
  window->txtGenName->setPlainText("typed by the user");
  window->cmdGenerate->click();
  EXPECT_EQ(names(window->txtGenName->crLfText()).size(), 20);

  window->mnuSettingsGr8->trigger();
  window->mnuGenerate->trigger();
  const QStringList batch = names(document().output());
  ASSERT_EQ(batch.size(), 20);
  for (const QString& name : batch) EXPECT_GE(name.size(), 8) << name.toStdString();
  EXPECT_EQ(window->txtGenName->crLfText(), document().output());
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
    document().setOutput(QString());
    QTest::keyClick(button, key);
    EXPECT_EQ(names(document().output()).size(), 20) << key;
  }
}

TEST_F(MainWindowTest, AnUnattainableFilterTellsTheUserWhichFilterAndMakesNoNames) {
  document().setEntries(NamePart::First, {"Ka"});
  window->mnuSettings8_10->trigger();
  window->cmdGenerate->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("8 > 10 Char")) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(document().output(), QString());
}

TEST_F(MainWindowTest, ExitEndsTheProgramWithoutAsking) {
  document().addEntry(NamePart::First, "unsaved");
  window->mnuFileExit->trigger();
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
}
