// The real Qt dialogs, answered by simulated clicks, so the program's dialog layer is proven too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/qt_printing.h"
#include "ui/common_dialog.h"
#include "ui/qt_user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// Longer than the animation after which a message box's button answers its access key.
constexpr int kButtonAnimation = 400;

// Runs answer on the next modal dialog once it is up.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> answer) {
  // The modal dialog runs its own event loop, so the timer keeps firing inside it. It polls every
  // 10 ms until the dialog is the active modal widget, then stops and deletes itself, so each call
  // answers one dialog. It must be set up before the blocking call that opens the dialog.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start(10);
}

}  // namespace

TEST(QtDialogs, AYesNoQuestionHasTheDefaultAskedForNoIconAndTakesNoLetterTypedAlone) {
  QtUserDialogs dialogs;
  // Critical is the starting value, so a NoIcon result can only come from the box.
  QMessageBox::Icon icon = QMessageBox::Critical;
  QString defaultButton;
  bool stillAsking = false;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    icon = box->icon();
    defaultButton = box->defaultButton()->text();
    // If the box is still up after the letters and the wait, they were ignored. Return then takes
    // the default, No, so askYesNo returns false.
    QTest::keyClicks(box, "Zyl");  // a word meant for an entry box: "y" must not answer Yes
    QTest::qWait(kButtonAnimation);  // a button's access key clicks it only after its animation
    stillAsking = box->isVisible();
    if (stillAsking) QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_FALSE(dialogs.askYesNo(nullptr, "Delete", "Delete Selected text ?", DefaultAnswer::No));
  EXPECT_TRUE(stillAsking);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(defaultButton, "&No");

  // With Yes asked for as the default, clicking the default button gives true.
  whenShown<QMessageBox>([](QMessageBox* box) { box->defaultButton()->click(); });
  EXPECT_TRUE(dialogs.askYesNo(nullptr, "Wyrdling", "Replace?", DefaultAnswer::Yes));
  whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  EXPECT_TRUE(dialogs.askYesNo(nullptr, "Delete", "Delete Selected text ?", DefaultAnswer::No));
}

TEST(QtDialogs, ACancelledFileDialogFailsWithErrorNumber32755) {
  QtUserDialogs dialogs;
  CommonDialog dialog;
  dialog.CancelError = true;
  dialog.Filter = "(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*";
  QString filters;
  QStringList typeList;
  whenShown<QFileDialog>([&](QFileDialog* shown) {
    filters = shown->nameFilters().join(";;");
    // This is the file-type list of Qt's own file dialog, found by its widget name. If it is not
    // found, typeList stays empty and the check below fails.
    if (auto* types = shown->findChild<QComboBox*>("fileTypeCombo")) {
      for (int i = 0; i < types->count(); ++i) typeList << types->itemText(i);
    }
    shown->reject();
  });
  try {
    // The dialog is rejected. With CancelError set, the cancel must come back as an exception, not
    // as an empty name.
    dialog.ShowOpen(dialogs, nullptr);
    FAIL() << "a cancel must fail";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 32755);
  }
  // Each description|pattern pair becomes one Qt filter, "description (pattern)". For example
  // "(*.nam)|*.nam" becomes "(*.nam) (*.nam)", and the pattern "*.*" becomes "*".
  EXPECT_EQ(filters, "(*.nam) (*.nam);;(*.txt) (*.txt);;(*.*) (*)");
  // The type list names each type once.
  EXPECT_EQ(typeList, QStringList({"(*.nam)", "(*.txt)", "(*.*)"}));
}

TEST(QtDialogs, MessagesAreShownAsPlainTextNeverAsHtml) {
  QtUserDialogs dialogs;
  // In rich text the tags would vanish into bold type. Comparing the text proves it is shown
  // exactly as given.
  const QString text = "Error 53: File not found: /tmp/<b>bold</b>.nam";
  // RichText is the starting value, so PlainText can only come from the box.
  Qt::TextFormat format = Qt::RichText;
  QString shown;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    format = box->textFormat();
    shown = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  dialogs.showMessage(nullptr, "Wyrdling", text, MessageIcon::Exclamation);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, text);
}

TEST(QtDialogs, TheSaveChangesQuestionHasYesNoAndCancelWithYesTheDefaultAndEscapeCancelling) {
  QtUserDialogs dialogs;
  QString title, text, defaultButton;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    defaultButton = box->defaultButton()->text();
    // Clicking the default button must answer Yes.
    box->defaultButton()->click();
  });
  EXPECT_EQ(dialogs.askSaveChanges(nullptr, "Wyrdling", "Save changes to Elves.nam?"), SaveAnswer::Yes);
  EXPECT_EQ(title, "Wyrdling");
  EXPECT_EQ(text, "Save changes to Elves.nam?");
  EXPECT_EQ(defaultButton, "&Yes");

  whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
  EXPECT_EQ(dialogs.askSaveChanges(nullptr, "Wyrdling", "Save changes?"), SaveAnswer::No);
  whenShown<QMessageBox>([](QMessageBox* box) {
    // If the "n" had answered No, the box would be gone and Escape would be skipped. The expected
    // Cancel then shows the letters were ignored.
    QTest::keyClicks(box, "no");  // a stray "n" does not drop the changes
    QTest::qWait(kButtonAnimation);
    if (box->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs.askSaveChanges(nullptr, "Wyrdling", "Save changes?"), SaveAnswer::Cancel);
}

TEST(QtDialogs, SaveAsAddsTheNameFileExtensionToANameTypedWithoutOneAndAsksAboutThatFile) {
  QTemporaryDir folder;
  // An empty Old.nam exists, so typing "Old" names a file that is already there and brings up the
  // replace question.
  QFile existing(folder.path() + "/Old.nam");
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  struct Case {
    const char* typed;
    int typesDown;  // 0: the name-file type, as the dialog opens; 1: text files; 2: all files
    const char* written;
    bool asked;  // whether replacing an existing file was asked about
  };
  // ".nam" is added only while the name-file type is selected and the typed name has no extension.
  // With the text or all-files type, the name stays as typed.
  const Case cases[] = {
      {"Mine", 0, "Mine.nam", false},    {"Mine.txt", 0, "Mine.txt", false}, {"Old", 0, "Old.nam", true},
      {"Mine", 1, "Mine", false},        {"Mine", 2, "Mine", false},
  };
  QtUserDialogs dialogs;
  CommonDialog dialog;
  dialog.CancelError = true;
  dialog.Filter = "(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*";
  dialog.InitDir = folder.path();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + ", type " + std::to_string(c.typesDown));
    QString question;
    whenShown<QFileDialog>([&](QFileDialog* shown) {
      auto* types = shown->findChild<QComboBox*>("fileTypeCombo");
      // Each Down key moves the type list one entry further from the name-file type.
      for (int i = 0; i < c.typesDown; ++i) QTest::keyClick(types, Qt::Key_Down);
      auto* name = shown->findChild<QLineEdit*>("fileNameEdit");
      name->setText(c.typed);
      // The replace question opens while the file dialog handles Return, so its answer is set up
      // first and clicks Yes.
      if (c.asked) {
        whenShown<QMessageBox>([&](QMessageBox* box) {
          question = box->text();
          box->button(QMessageBox::Yes)->click();
        });
      }
      QTest::keyClick(name, Qt::Key_Return);
    });
    const QString chosen = dialog.ShowSave(dialogs, nullptr);
    // ShowSave hands back the full path with native separators.
    EXPECT_EQ(chosen, QDir::toNativeSeparators(folder.path() + "/" + c.written));
    if (c.asked) {
      EXPECT_TRUE(question.contains("Old.nam")) << question.toStdString();
    }
  }
}

}  // namespace wyrdling
