// The controls of the information windows: labels in white on the window's picture, and buttons.
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace wyrdling {

class FormWindow;

// A transparent label with white, left-aligned, word-wrapped plain text; geometry in twips.
QLabel* addLabel(FormWindow& window, const QString& objectName, int left, int top, int width, int height);
// A button that Enter presses while it has the focus; geometry in twips.
QPushButton* addButton(FormWindow& window, const QString& objectName, const QString& caption, int left, int top,
                       int width, int height);
// Whether every label shows its whole text and every button its whole caption.
bool textsFit(const QList<QLabel*>& labels, const QList<QPushButton*>& buttons);

}  // namespace wyrdling
