// A multi-line text box whose text, like the program's texts, has CR LF line ends.
#pragma once

#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit {
  Q_OBJECT

public:
  explicit TextBox(QWidget* parent = nullptr);

  QString crLfText() const;
  // Leaves the box (and its cursor) alone when it already shows the text.
  void setCrLfText(const QString& text);
};
