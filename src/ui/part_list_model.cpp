/*
 * Shows one part's entries of a NameDocument as a flat list model. Rows are read from the document
 * on demand, and the document's insert, remove and reset signals for that part become the model's
 * begin and end calls, so views update row by row. Signals about other parts are ignored.
 */
#include "ui/part_list_model.h"

#include "session/shown_text.h"

namespace wyrdling {

PartListModel::PartListModel(NameDocument& document, NamePart part, QObject* parent)
    : QAbstractListModel(parent), document_(document), part_(part) {
  // Filters the document's signals down to this model's part.
  auto mine = [this](NamePart changed) { return changed == part_; };
  // Each begin call comes from an about-to signal and its end from the matching done signal;
  // unpaired, views would see rows that do not exist.
  connect(&document, &NameDocument::entryAboutToBeInserted, this, [=, this](NamePart changed, int position) {
    if (mine(changed)) beginInsertRows(QModelIndex(), position, position);
  });
  connect(&document, &NameDocument::entryInserted, this, [=, this](NamePart changed, int) {
    if (mine(changed)) endInsertRows();
  });
  connect(&document, &NameDocument::entryAboutToBeRemoved, this, [=, this](NamePart changed, int position) {
    if (mine(changed)) beginRemoveRows(QModelIndex(), position, position);
  });
  connect(&document, &NameDocument::entryRemoved, this, [=, this](NamePart changed, int) {
    if (mine(changed)) endRemoveRows();
  });
  connect(&document, &NameDocument::listAboutToBeReset, this, [=, this](NamePart changed) {
    if (mine(changed)) beginResetModel();
  });
  connect(&document, &NameDocument::listReset, this, [=, this](NamePart changed) {
    if (mine(changed)) endResetModel();
  });
}

int PartListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: any valid parent has no children.
  return parent.isValid() ? 0 : document_.list(part_).count();
}

QVariant PartListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return QVariant();
  // Screen readers get the same shownLine text as the display, cut form included.
  return shownLine(document_.list(part_).at(index.row()));
}

}  // namespace wyrdling
