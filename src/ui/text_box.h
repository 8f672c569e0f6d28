// A multi-line text box whose text, like the program's texts, has CR LF line ends. A text too long
// to lay out quickly is shown cut, read-only, so the whole text given is never lost by an edit.
#pragma once

#include <QPlainTextEdit>

namespace wyrdling {

class TextBox : public QPlainTextEdit {
  Q_OBJECT

public:
  explicit TextBox(QWidget* parent = nullptr);

  // What the box shows: the text given, or its cut form.
  QString crLfText() const;
  // Leaves the box (and its cursor) alone when it already shows the text. Only the user's edits
  // signal textChanged.
  void setCrLfText(const QString& text);
  bool showsCutText() const { return cut_; }

protected:
  // Shift+Enter and pasted line or paragraph separators start a new line, as Enter does: the
  // text then holds CR LF, never U+2028.
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

private:
  bool cut_ = false;
  QString cutFrom_;  // the whole text given, while the box shows it cut
};

}  // namespace wyrdling
