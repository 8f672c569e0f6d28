#include "ui/text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include "session/shown_text.h"

namespace wyrdling {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);  // Tab moves on to the next control, as in every box of the window
}

QString TextBox::crLfText() const {
  // The raw text, since toPlainText() turns no-break spaces into plain ones; lines end in paragraph separators.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return text;
}

void TextBox::setCrLfText(const QString& text) {
  if (cut_ ? text == cutFrom_ : text == crLfText()) return;
  const ShownText shown = shownText(text);
  QString plain = shown.text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  {
    // What the program shows is no edit: a cut form must never flow back as the text.
    const QSignalBlocker programSetsTheText(this);
    setPlainText(plain);
  }
  cut_ = shown.cut;
  cutFrom_ = cut_ ? text : QString();
  setReadOnly(cut_);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly()) {
    QTextCursor cursor = textCursor();
    cursor.insertBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString text = source->text();
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));  // a paragraph separator starts a new line already
  insertPlainText(text);
}

}  // namespace wyrdling
