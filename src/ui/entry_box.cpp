#include "ui/entry_box.h"

#include <QKeyEvent>
#include <limits>

namespace wyrdling {

EntryBox::EntryBox(QWidget* parent) : EntryBox(QString(), parent) {}

EntryBox::EntryBox(const QString& text, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // an entry has no length limit; Qt's default cuts at 32,767
  setText(text);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit keyPressed(13);
  } else if (!event->text().isEmpty()) {
    emit keyPressed(event->text().at(0).unicode());
  }
  QLineEdit::keyPressEvent(event);  // the key is never swallowed
}

}  // namespace wyrdling
