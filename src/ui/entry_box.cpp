#include "ui/entry_box.h"

#include <limits>

namespace wyrdling {

EntryBox::EntryBox(QWidget* parent) : EntryBox(QString(), parent) {}

EntryBox::EntryBox(const QString& text, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // an entry has no length limit; Qt's default cuts at 32,767
  setText(text);
}

}  // namespace wyrdling
