#include "ui/text_box.h"

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);  // Tab moves on to the next control, as in every box of the window
}

QString TextBox::crLfText() const {
  QString text = toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

void TextBox::setCrLfText(const QString& text) {
  if (crLfText() == text) return;
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(plain);
}
