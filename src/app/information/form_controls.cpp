/*
 * Builds the white, transparent labels and the buttons of the information windows on a
 * FormWindow's client area, and tests whether their texts fit. Each control is positioned through
 * window.place with a rectangle in the window's units. textsFit is the test that the windows pass
 * to growToFit once their texts are set.
 */
#include "app/information/form_controls.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "ui/form_window.h"
#include "ui/text_fit.h"

namespace wyrdling {

QLabel* addLabel(FormWindow& window, const QString& objectName, int left, int top, int width, int height) {
  // The client area is the parent, so Qt's ownership deletes the label with the window.
  auto* label = new QLabel(window.clientArea());
  label->setObjectName(objectName);
  window.place(label, QRect(left, top, width, height));
  // Plain text: a "<" in a text must never turn it into markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  // No background fill, so the window's picture shows through; the WindowText colour makes the
  // text white on it.
  label->setAutoFillBackground(false);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

QPushButton* addButton(FormWindow& window, const QString& objectName, const QString& caption, int left, int top,
                       int width, int height) {
  auto* button = new QPushButton(caption, window.clientArea());
  button->setObjectName(objectName);
  window.place(button, QRect(left, top, width, height));
  // Outside a dialog Qt's buttons ignore Enter unless they are auto-default.
  button->setAutoDefault(true);
  return button;
}

bool textsFit(const QList<QLabel*>& labels, const QList<QPushButton*>& buttons) {
  // Both lists empty gives true; the first label that does not fit ends the test before any button
  // is checked.
  return std::all_of(labels.begin(), labels.end(), labelTextFits) &&
         std::all_of(buttons.begin(), buttons.end(), buttonCaptionFits);
}

}  // namespace wyrdling
