// The controls of the information windows: labels in white on the window's picture, and buttons.
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A transparent label with white, left-aligned, word-wrapped plain text; geometry in twips.
QLabel* addLabel(QWidget* area, const QString& objectName, int left, int top, int width, int height);
// A button that Enter presses while it has the focus; geometry in twips.
QPushButton* addButton(QWidget* area, const QString& objectName, const QString& caption, int left, int top, int width,
                       int height);

// Gives the labels of one window one font: the toolkit's default, made smaller, in half points, until
// every label's text fits its label. The layout was made for a small system font; larger default
// fonts elsewhere would otherwise cut texts off.
void fitLabelFont(const QList<QLabel*>& labels);
