// The real Qt dialogs, answered by simulated clicks, so the program's dialog layer is proven too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/wyrdling_error.h"
#include "support/qt_printing.h"
#include "ui/common_dialog.h"
#include "ui/qt_user_dialogs.h"

namespace {

// Runs answer on the next modal dialog once it is up.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> answer) {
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

TEST(QtDialogs, TheDeleteQuestionHasYesAsDefaultAndNoIcon) {
  QtUserDialogs dialogs;
  QMessageBox::Icon icon = QMessageBox::Critical;
  QString defaultButton;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    icon = box->icon();
    defaultButton = box->defaultButton()->text();
    box->defaultButton()->click();
  });
  EXPECT_TRUE(dialogs.askYesNo(nullptr, "Delete", "Delete Selected text ?"));
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(defaultButton, "&Yes");

  whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
  EXPECT_FALSE(dialogs.askYesNo(nullptr, "Delete", "Delete Selected text ?"));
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
    if (auto* types = shown->findChild<QComboBox*>("fileTypeCombo")) {
      for (int i = 0; i < types->count(); ++i) typeList << types->itemText(i);
    }
    shown->reject();
  });
  try {
    dialog.ShowOpen(dialogs, nullptr);
    FAIL() << "a cancel must fail";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 32755);
  }
  EXPECT_EQ(filters, "(*.nam) (*.nam);;(*.txt) (*.txt);;(*.*) (*)");
  // The type list names each type once.
  EXPECT_EQ(typeList, QStringList({"(*.nam)", "(*.txt)", "(*.*)"}));
}

TEST(QtDialogs, MessagesAreShownAsPlainTextNeverAsHtml) {
  QtUserDialogs dialogs;
  const QString text = "Error 53: File not found: /tmp/<b>bold</b>.nam";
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
