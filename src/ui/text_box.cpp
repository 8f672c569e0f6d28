#include "ui/text_box.h"

#include <QTextDocument>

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
  if (crLfText() == text) return;
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(plain);
}
