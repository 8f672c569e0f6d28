// A thin list model over one part list of the document, so a list box shows 32,767 entries at once;
// an entry too long to lay out quickly is shown cut.
#pragma once

#include <QAbstractListModel>

#include "session/name_document.h"

namespace wyrdling {

class PartListModel : public QAbstractListModel {
  Q_OBJECT

public:
  PartListModel(NameDocument& document, NamePart part, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

private:
  const NameDocument& document_;
  NamePart part_;
};

}  // namespace wyrdling
