// A list box that tells apart the user's own selections (a click on an entry, the selection moved by a
// key) from the selection moving because entries were removed or the list was reloaded.
#pragma once

#include <QListView>

namespace wyrdling {

class PartListBox : public QListView {
  Q_OBJECT

public:
  explicit PartListBox(QWidget* parent = nullptr);

signals:
  // The user selected the entry at row; a click on the entry already selected counts too.
  void userSelected(int row);

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace wyrdling
