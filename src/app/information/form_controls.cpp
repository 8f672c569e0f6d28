#include "app/information/form_controls.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/font_fit.h"
#include "ui/twips.h"

QLabel* addLabel(QWidget* area, const QString& objectName, int left, int top, int width, int height) {
  auto* label = new QLabel(area);
  label->setObjectName(objectName);
  label->setGeometry(twipsRect(left, top, width, height));
  // Plain text: a "<" in a text must never turn it into markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setAutoFillBackground(false);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

QPushButton* addButton(QWidget* area, const QString& objectName, const QString& caption, int left, int top, int width,
                       int height) {
  auto* button = new QPushButton(caption, area);
  button->setObjectName(objectName);
  button->setGeometry(twipsRect(left, top, width, height));
  // Outside a dialog Qt's buttons ignore Enter unless they are auto-default.
  button->setAutoDefault(true);
  fitButtonFont(button);
  return button;
}
