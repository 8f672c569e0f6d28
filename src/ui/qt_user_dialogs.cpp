#include "ui/qt_user_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>

namespace wyrdling {

namespace {

std::optional<QString> runFileDialog(QWidget* parent, const QString& filter, const QString& folder,
                                     QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString(), folder, qtFileFilter(filter));
  dialog.setAcceptMode(mode);
  // Each description already names its pattern: show "(*.nam)" once, not "(*.nam) (*.nam)".
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (mode == QFileDialog::AcceptSave) {
    // Else "Mine" saved as a name file is found neither by Open's filter nor by wyrdling-names. The
    // dialog adds it before it asks about replacing a file, so the question names the file written.
    dialog.setDefaultSuffix(extensionAddedFor(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& chosen) { dialog.setDefaultSuffix(extensionAddedFor(chosen)); });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

// A message box that a letter typed alone does not answer: QMessageBox clicks the button whose
// access key it is, so "y" in a word typed just after a click would answer Yes. Alt and the letter
// still answer, and Enter, Space and Escape work as usual.
class QuestionBox : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool withAccessModifier = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (!withAccessModifier && !event->text().isEmpty() && event->text().front().isLetterOrNumber()) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

}  // namespace

QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList choices;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
    choices << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
  }
  return choices.join(QStringLiteral(";;"));
}

QString extensionAddedFor(const QString& qtNameFilter) {
  return qtNameFilter.endsWith(QLatin1String("(*.nam)")) ? QStringLiteral("nam") : QString();
}

std::optional<QString> QtUserDialogs::chooseFileToOpen(QWidget* parent, const QString& filter,
                                                       const QString& folder) {
  return runFileDialog(parent, filter, folder, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::chooseFileToSave(QWidget* parent, const QString& filter,
                                                       const QString& folder) {
  return runFileDialog(parent, filter, folder, QFileDialog::AcceptSave);
}

QString QtUserDialogs::askText(QWidget* parent, const QString& title, const QString& prompt) {
  bool accepted = false;
  const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &accepted);
  return accepted ? text : QString();
}

bool QtUserDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text, DefaultAnswer defaultAnswer) {
  QuestionBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);  // a file name or text that looks like HTML is shown as written
  box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

SaveAnswer QtUserDialogs::askSaveChanges(QWidget* parent, const QString& title, const QString& text) {
  QuestionBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return SaveAnswer::Yes;
    case QMessageBox::No:
      return SaveAnswer::No;
    default:
      return SaveAnswer::Cancel;  // also the title bar's close button
  }
}

void QtUserDialogs::showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
  // A lone carriage return breaks the line of a system message box; Qt's box needs a line feed.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, shown,
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace wyrdling
