#include "ui/text_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

namespace wyrdling {

namespace {

QString withoutAccessKeyMarks(QString caption) {
  caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
  return caption;
}

}  // namespace

bool labelTextFits(const QLabel* label) {
  if (label->heightForWidth(label->width()) > label->height()) return false;
  // The lines as the label breaks them: a word wider than the label cannot wrap and would be cut at
  // the right, down to a fraction of a pixel.
  const QRect contents = label->contentsRect();
  const QRect needed = QFontMetrics(label->font())
                           .boundingRect(contents, Qt::TextWordWrap | label->alignment(), label->text());
  return needed.right() <= contents.right() && needed.height() <= contents.height();
}

bool buttonCaptionFits(const QPushButton* button) {
  const QFontMetrics metrics(button->font());
  return metrics.horizontalAdvance(withoutAccessKeyMarks(button->text())) + 2 * kButtonPaddingX <= button->width() &&
         metrics.height() + 2 * kButtonPaddingY <= button->height();
}

bool linesFit(const QPlainTextEdit* box, int lines) {
  // The box gives each line whole pixels: the font's line spacing rounded up.
  const qreal lineHeight = std::ceil(QFontMetricsF(box->font()).lineSpacing());
  const qreal margin = box->document()->documentMargin();
  // The frame's inside rather than the viewport: a hidden box has not laid out its viewport yet. The
  // box counts a last line that reaches its bottom pixel as cut off, hence one pixel more.
  return lines * lineHeight + 2 * margin + 1 <= box->contentsRect().height();
}

bool entryTextFits(const QLineEdit* box) { return box->sizeHint().height() <= box->height(); }

}  // namespace wyrdling
