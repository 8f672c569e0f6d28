#include "ui/part_list_box.h"

#include <QKeyEvent>

namespace wyrdling {

PartListBox::PartListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // lets 32,767 entries show at once
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit removalAsked(index.row()); });
}

void PartListBox::keyPressEvent(QKeyEvent* event) {
  // Moving through the list only selects, so a keyboard user can read it without a question at
  // every entry; Delete is how the keyboard removes one.
  if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isSelected(current)) emit removalAsked(current.row());
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace wyrdling
