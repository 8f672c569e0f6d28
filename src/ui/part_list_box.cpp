#include "ui/part_list_box.h"

#include <QKeyEvent>

namespace wyrdling {

PartListBox::PartListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // lets 32,767 entries show at once
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit userSelected(index.row()); });
}

void PartListBox::keyPressEvent(QKeyEvent* event) {
  const QPersistentModelIndex before = currentIndex();
  QListView::keyPressEvent(event);
  const QModelIndex now = currentIndex();
  if (now.isValid() && now != before) emit userSelected(now.row());
}

}  // namespace wyrdling
