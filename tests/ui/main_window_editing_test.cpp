#include <QAbstractItemModel>

#include "ui/entry_box.h"
#include "ui/part_list_box.h"
#include "ui/main_window_fixture.h"

namespace {

QStringList shown(QAbstractItemView* list) {
  QStringList rows;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    rows << list->model()->index(row, 0).data().toString();
  }
  return rows;
}

void clickRow(QAbstractItemView* list, int row) {
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace

TEST_F(MainWindowTest, EnterAddsTheTextUnchangedAtItsSortedPlaceAndEmptiesTheFocusedBox) {
  document().setEntries(NamePart::Middle, {"Cyr", "Ael"});
  showAndActivate();
  window->txtMid->setFocus();
  QTest::keyClicks(window->txtMid, "Bor");
  EXPECT_EQ(shown(window->lstMid), QStringList({"Ael", "Cyr"}));  // typing alone adds nothing
  QTest::keyClick(window->txtMid, Qt::Key_Return);
  EXPECT_EQ(shown(window->lstMid), QStringList({"Ael", "Bor", "Cyr"}));
  EXPECT_EQ(window->txtMid->text(), QString());
  EXPECT_EQ(QApplication::focusWidget(), window->txtMid);

  QTest::keyClick(window->txtMid, Qt::Key_Enter);  // an empty box adds an empty entry at the top
  QTest::keyClicks(window->txtMid, " Bor ");
  QTest::keyClick(window->txtMid, Qt::Key_Return);
  QTest::keyClicks(window->txtMid, "Bor");
  QTest::keyClick(window->txtMid, Qt::Key_Return);
  EXPECT_EQ(shown(window->lstMid), QStringList({"", " Bor ", "Ael", "Bor", "Bor", "Cyr"}));
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(MainWindowTest, YesRemovesExactlyTheClickedEntryNoKeepsItAndRemovalAsksNothingMore) {
  document().setEntries(NamePart::First, {"Ka", "Lo", "Mi"});
  showAndActivate();

  dialogs.yesNoAnswers = {false};
  clickRow(window->lstFirst, 1);
  EXPECT_EQ(dialogs.questions, QStringList{"Delete|Delete Selected text ?"});
  EXPECT_EQ(shown(window->lstFirst), QStringList({"Ka", "Lo", "Mi"}));
  EXPECT_EQ(window->lstFirst->currentIndex().row(), 1);

  dialogs.yesNoAnswers = {true};
  clickRow(window->lstFirst, 1);  // the entry already selected: asked again
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_EQ(shown(window->lstFirst), QStringList({"Ka", "Mi"}));

  document().setEntries(NamePart::First, {"Ra", "Su"});  // a reload moves the selection: no question
  EXPECT_EQ(dialogs.questions.size(), 2);
}

TEST_F(MainWindowTest, MovingTheSelectionWithTheKeyboardAsksForEachEntry) {
  document().setEntries(NamePart::Last, {"a", "b", "c"});
  showAndActivate();
  dialogs.yesNoAnswers = {false, false, false};
  clickRow(window->lstLast, 0);
  QTest::keyClick(window->lstLast, Qt::Key_Down);
  QTest::keyClick(window->lstLast, Qt::Key_Down);
  QTest::keyClick(window->lstLast, Qt::Key_Down);  // already at the last entry: no selection change
  EXPECT_EQ(dialogs.questions.size(), 3);
  EXPECT_EQ(window->lstLast->currentIndex().row(), 2);
  EXPECT_EQ(shown(window->lstLast), QStringList({"a", "b", "c"}));
}

TEST_F(MainWindowTest, AFullListSaysSoAndKeepsTheTypedText) {
  QStringList full;
  for (int i = 0; i < PartList::kMaxEntries; ++i) full << QString::number(i);
  document().setEntries(NamePart::First, full);
  showAndActivate();
  QTest::keyClicks(window->txtFirst, "Zed");
  QTest::keyClick(window->txtFirst, Qt::Key_Return);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("32,767"));
  EXPECT_EQ(document().list(NamePart::First).count(), PartList::kMaxEntries);
  EXPECT_EQ(window->txtFirst->text(), "Zed");
  EXPECT_EQ(window->lstFirst->model()->rowCount(), PartList::kMaxEntries);
}
