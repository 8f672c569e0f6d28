// A list box that tells apart the user's requests to remove an entry (a click on an entry, or the
// Delete key on the selected one) from the selection merely moving (the arrow keys, typing to find
// an entry, entries removed or the list reloaded).
#pragma once

#include <QListView>

namespace wyrdling {

class PartListBox : public QListView {
  Q_OBJECT

public:
  explicit PartListBox(QWidget* parent = nullptr);

signals:
  // The user clicked the entry at row (also the one already selected) or pressed Delete on it.
  void removalAsked(int row);

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace wyrdling
