#include "app/information/form_controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "ui/twips.h"

namespace {

// Below this the text would be too small to read; it is then left to be cut off.
constexpr qreal kSmallestPointSize = 6.0;

bool textFits(const QLabel* label) {
  if (label->heightForWidth(label->width()) > label->height()) return false;
  // A word wider than the label cannot wrap and would be cut at the right.
  const QFontMetrics metrics(label->font());
  const QStringList words = label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  return std::all_of(words.begin(), words.end(),
                     [&](const QString& word) { return metrics.horizontalAdvance(word) <= label->width(); });
}

}  // namespace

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
  return button;
}

void fitLabelFont(const QList<QLabel*>& labels) {
  if (labels.isEmpty()) return;
  QFont font = QApplication::font(labels.first());
  for (qreal size = font.pointSizeF(); size >= kSmallestPointSize; size -= 0.5) {
    font.setPointSizeF(size);
    for (QLabel* label : labels) label->setFont(font);
    if (std::all_of(labels.begin(), labels.end(), textFits)) return;
  }
}
