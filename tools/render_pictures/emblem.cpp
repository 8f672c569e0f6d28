// The emblem is drawn on a 32-unit grid and scaled, so every size shows the same design.
#include "emblem.h"

#include "colour.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The edge drawn around the disc; it matches entry 1 of iconPalette.
const QColor outline(24, 6, 6);
const QColor goldLight(252, 222, 130);
const QColor goldDark(158, 100, 28);

// An open zig-zag of four strokes through five points on the 32-unit grid, stroked and never
// filled.
QPainterPath runicW() {
  QPainterPath path;
  path.moveTo(7, 10);
  path.lineTo(11.5, 25);
  path.lineTo(16, 12);
  path.lineTo(20.5, 25);
  path.lineTo(25, 10);
  return path;
}

// Draws in 32-unit coordinates, back to front: crimson disc, gold ring, the W's shadow, then the
// gold W.
void drawEmblem(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);

  // The gradient is centred above the disc, so the top is lit; radius 15.4 plus half the 1.0 pen
  // reaches 15.9, inside the square.
  QRadialGradient crimson(QPointF(16, 12), 16);
  crimson.setColorAt(0, QColor(168, 30, 28));
  crimson.setColorAt(1, QColor(52, 6, 10));
  painter.setPen(QPen(outline, 1.0));
  painter.setBrush(crimson);
  painter.drawEllipse(QPointF(16, 16), 15.4, 15.4);

  QLinearGradient gold(QPointF(0, 1), QPointF(0, 31));
  gold.setColorAt(0, goldLight);
  gold.setColorAt(1, goldDark);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(gold), 1.6));
  painter.drawEllipse(QPointF(16, 16), 13.9, 13.9);

  const QPainterPath w = runicW();
  // The translucent shadow, shifted down and right and drawn first, shows only past the gold W's
  // lower edge; flat caps and mitre joins keep the points sharp.
  painter.setPen(QPen(QColor(20, 4, 4, 200), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(w.translated(0.7, 0.9));
  painter.setPen(QPen(QBrush(gold), 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(w);
}

// Transparent, then the colours the emblem is made of: outline, crimsons, golds and the browns between.
const QList<QRgb> iconPalette{
    qRgba(0, 0, 0, 0),   qRgb(24, 6, 6),      qRgb(56, 8, 12),     qRgb(86, 14, 16),
    qRgb(118, 20, 20),   qRgb(150, 28, 26),   qRgb(96, 52, 22),    qRgb(138, 86, 28),
    qRgb(172, 116, 36),  qRgb(204, 152, 56),  qRgb(230, 190, 92),  qRgb(252, 224, 136),
    qRgb(176, 62, 34),   qRgb(64, 30, 16),    qRgb(112, 40, 22),   qRgb(255, 244, 200),
};

}  // namespace

QImage emblem(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Maps the grid onto the picture: size 48 gives 1.5 pixels per unit.
  painter.scale(size / 32.0, size / 32.0);
  drawEmblem(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage sixteenColourEmblem() {
  const QImage full = emblem(32);
  QImage icon(32, 32, QImage::Format_Indexed8);
  icon.setColorTable(iconPalette);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb colour = full.pixel(x, y);
      // Pixels under half opacity take the transparent entry 0; the rest search from entry 1, so
      // no opaque pixel lands on transparency and the smooth edge turns hard.
      icon.setPixel(x, y, qAlpha(colour) < 128 ? 0 : nearestEntry(colour, iconPalette, 1));
    }
  }
  return icon;
}
