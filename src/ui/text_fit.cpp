#include "ui/font_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <functional>

namespace {

// Below this the text would be too small to read; it is then left to be cut off.
constexpr qreal kSmallestPointSize = 6.0;

template <typename Widget>
void shrinkToFit(const QList<Widget*>& widgets, QFont font, const std::function<bool(const Widget*)>& fits) {
  if (widgets.isEmpty()) return;
  for (qreal size = font.pointSizeF(); size >= kSmallestPointSize; size -= 0.5) {
    font.setPointSizeF(size);
    for (Widget* widget : widgets) widget->setFont(font);
    if (std::all_of(widgets.begin(), widgets.end(), fits)) return;
  }
}

QString withoutAccessKeyMarks(QString caption) {
  caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
  return caption;
}

}  // namespace

bool labelTextFits(const QLabel* label) {
  if (label->heightForWidth(label->width()) > label->height()) return false;
  // A word wider than the label cannot wrap and would be cut at the right.
  const QFontMetrics metrics(label->font());
  const QStringList words = label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  return std::all_of(words.begin(), words.end(),
                     [&](const QString& word) { return metrics.horizontalAdvance(word) <= label->width(); });
}

bool buttonCaptionFits(const QPushButton* button) {
  const QFontMetrics metrics(button->font());
  return metrics.horizontalAdvance(withoutAccessKeyMarks(button->text())) + 2 * kButtonPaddingX <= button->width() &&
         metrics.height() + 2 * kButtonPaddingY <= button->height();
}

bool linesFit(const QPlainTextEdit* box, int lines) {
  const QFontMetrics metrics(box->font());
  const qreal margin = box->document()->documentMargin();
  // The frame's inside rather than the viewport: a hidden box has not laid out its viewport yet. The
  // box counts a last line that reaches its bottom pixel as cut off, hence one pixel more.
  return lines * metrics.lineSpacing() + 2 * margin + 1 <= box->contentsRect().height();
}

bool entryTextFits(const QLineEdit* box) { return box->sizeHint().height() <= box->height(); }

void fitLabelFont(const QList<QLabel*>& labels) {
  if (labels.isEmpty()) return;
  shrinkToFit<QLabel>(labels, QApplication::font(labels.first()), labelTextFits);
}

void fitButtonFont(QPushButton* button) {
  shrinkToFit<QPushButton>({button}, button->font(), buttonCaptionFits);
}

void fitLinesFont(QPlainTextEdit* box, int lines) {
  shrinkToFit<QPlainTextEdit>({box}, QApplication::font(box),
                              [lines](const QPlainTextEdit* fitted) { return linesFit(fitted, lines); });
}

void fitEntryFont(const QList<QLineEdit*>& boxes) {
  if (boxes.isEmpty()) return;
  shrinkToFit<QLineEdit>(boxes, QApplication::font(boxes.first()), entryTextFits);
}
