// A single-line entry box without Qt's limit on the text's length; Enter in it is QLineEdit's
// returnPressed.
#pragma once

#include <QLineEdit>

namespace wyrdling {

class EntryBox : public QLineEdit {
  Q_OBJECT

public:
  explicit EntryBox(QWidget* parent = nullptr);
  EntryBox(const QString& text, QWidget* parent);
};

}  // namespace wyrdling
