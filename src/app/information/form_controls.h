// The controls of the information windows: labels in white on the window's picture, and buttons.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A transparent label with white, left-aligned, word-wrapped plain text; geometry in twips.
QLabel* addLabel(QWidget* area, const QString& objectName, int left, int top, int width, int height);
// A button that Enter presses while it has the focus, its caption fitted inside; geometry in twips.
QPushButton* addButton(QWidget* area, const QString& objectName, const QString& caption, int left, int top, int width,
                       int height);
