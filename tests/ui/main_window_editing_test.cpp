// Editing the lists in the main window: Enter adds at the sorted place, a click or the Delete key asks
// before removing, the arrow keys only select, a full list says so.
#include <QAbstractItemModel>

#include "ui/entry_box.h"
#include "ui/part_list_box.h"
#include "ui/main_window_fixture.h"

namespace wyrdling {

namespace {

// Reads column 0 of every row in the view's model, which is what the list shows, top to bottom.
QStringList shown(QAbstractItemView* list) {
  QStringList rows;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    rows << list->model()->index(row, 0).data().toString();
  }
  return rows;
}

// Clicks the centre of the row's visual rectangle on the viewport, as a user would. This needs the
// window shown so rows have a layout.
void clickRow(QAbstractItemView* list, int row) {
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace

TEST_F(MainWindowTest, EnterAddsTheTextUnchangedAtItsSortedPlaceAndEmptiesTheFocusedBox) {
  // The entries are given unsorted and shown sorted.
  document().setEntries(NamePart::Middle, {"Cyr", "Ael"});
  showAndActivate();
  control<EntryBox>("txtMid")->setFocus();
  QTest::keyClicks(control<EntryBox>("txtMid"), "Bor");
  EXPECT_EQ(shown(control<PartListBox>("lstMid")), QStringList({"Ael", "Cyr"}));  // typing alone adds nothing
  QTest::keyClick(control<EntryBox>("txtMid"), Qt::Key_Return);
  // Return inserts the typed text between its neighbours, clears the box and leaves the focus
  // there.
  EXPECT_EQ(shown(control<PartListBox>("lstMid")), QStringList({"Ael", "Bor", "Cyr"}));
  EXPECT_EQ(control<EntryBox>("txtMid")->text(), QString());
  EXPECT_EQ(QApplication::focusWidget(), control<EntryBox>("txtMid"));

  QTest::keyClick(control<EntryBox>("txtMid"), Qt::Key_Enter);  // an empty box adds an empty entry at the top
  QTest::keyClicks(control<EntryBox>("txtMid"), " Bor ");
  QTest::keyClick(control<EntryBox>("txtMid"), Qt::Key_Return);
  QTest::keyClicks(control<EntryBox>("txtMid"), "Bor");
  QTest::keyClick(control<EntryBox>("txtMid"), Qt::Key_Return);
  // Text is kept untrimmed and duplicates are kept. An empty entry and one with a leading space
  // sort before the letters.
  EXPECT_EQ(shown(control<PartListBox>("lstMid")), QStringList({"", " Bor ", "Ael", "Bor", "Bor", "Cyr"}));
  // Adding never asks anything.
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(MainWindowTest, YesRemovesExactlyTheClickedEntryNoKeepsItAndRemovalAsksNothingMore) {
  document().setEntries(NamePart::First, {"Ka", "Lo", "Mi"});
  showAndActivate();

  // Answer No: the entry stays, but the clicked row stays selected.
  dialogs.yesNoAnswers = {false};
  clickRow(control<PartListBox>("lstFirst"), 1);
  EXPECT_EQ(dialogs.questions, QStringList{"Delete|Delete Selected text ?"});
  EXPECT_EQ(shown(control<PartListBox>("lstFirst")), QStringList({"Ka", "Lo", "Mi"}));
  EXPECT_EQ(control<PartListBox>("lstFirst")->currentIndex().row(), 1);

  dialogs.yesNoAnswers = {true};
  clickRow(control<PartListBox>("lstFirst"), 1);  // the entry already selected: asked again
  EXPECT_EQ(dialogs.questions.size(), 2);
  // Only the clicked "Lo" goes; its neighbours stay in order.
  EXPECT_EQ(shown(control<PartListBox>("lstFirst")), QStringList({"Ka", "Mi"}));

  document().setEntries(NamePart::First, {"Ra", "Su"});  // a reload moves the selection: no question
  EXPECT_EQ(dialogs.questions.size(), 2);
}

TEST_F(MainWindowTest, TheKeyboardOnlySelectsAndDeleteAsksAboutTheSelectedEntry) {
  document().setEntries(NamePart::Last, {"Ae", "Bo", "Cy"});
  showAndActivate();
  auto* list = control<PartListBox>("lstLast");
  // The first click asks once; the answer No keeps "Ae".
  dialogs.yesNoAnswers = {false};
  clickRow(list, 0);
  ASSERT_EQ(dialogs.questions.size(), 1);
  // Down, Down, Up, typing "c" and Return move the selection to row 2 ("Cy") without asking.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClicks(list, "c");    // typing finds an entry: no question either
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(list->currentIndex().row(), 2);
  EXPECT_EQ(shown(list), QStringList({"Ae", "Bo", "Cy"}));

  // Two Delete presses: the first answered No, the second Yes.
  dialogs.yesNoAnswers = {false, true};
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(shown(list), QStringList({"Ae", "Bo", "Cy"}));
  QTest::keyClick(list, Qt::Key_Delete);
  // Three identical questions: the click and the two Delete presses.
  EXPECT_EQ(dialogs.questions, QStringList(3, "Delete|Delete Selected text ?"));
  EXPECT_EQ(shown(list), QStringList({"Ae", "Bo"}));
  // Enter typed by someone who did not see the question keeps the entry.
  EXPECT_EQ(dialogs.yesNoDefaults, std::vector<DefaultAnswer>(3, DefaultAnswer::No));
}

TEST_F(MainWindowTest, AFullListSaysSoAndKeepsTheTypedText) {
  QStringList full;
  // The list is filled to exactly kMaxEntries entries.
  for (int i = 0; i < PartList::kMaxEntries; ++i) full << QString::number(i);
  document().setEntries(NamePart::First, full);
  showAndActivate();
  QTest::keyClicks(control<EntryBox>("txtFirst"), "Zed");
  QTest::keyClick(control<EntryBox>("txtFirst"), Qt::Key_Return);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The message gives the limit with the group separator of the fixed English locale.
  EXPECT_TRUE(dialogs.messages[0].text.contains("32,767"));
  // Nothing is added, the typed text is left in the box, and the list box still shows every entry.
  EXPECT_EQ(document().list(NamePart::First).count(), PartList::kMaxEntries);
  EXPECT_EQ(control<EntryBox>("txtFirst")->text(), "Zed");
  EXPECT_EQ(control<PartListBox>("lstFirst")->model()->rowCount(), PartList::kMaxEntries);
}

}  // namespace wyrdling
