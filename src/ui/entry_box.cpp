#include "ui/entry_box.h"

#include <QKeyEvent>

void EntryBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit keyPressed(13);
  } else if (!event->text().isEmpty()) {
    emit keyPressed(event->text().at(0).unicode());
  }
  QLineEdit::keyPressEvent(event);  // the key is never swallowed
}
