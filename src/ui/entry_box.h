// A single-line entry box that reports each character typed, Enter as code 13, before the box
// handles the key itself.
#pragma once

#include <QLineEdit>

namespace wyrdling {

class EntryBox : public QLineEdit {
  Q_OBJECT

public:
  explicit EntryBox(QWidget* parent = nullptr);
  EntryBox(const QString& text, QWidget* parent);

signals:
  void keyPressed(int characterCode);

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace wyrdling
