#include "ui/background_picture.h"

#include <QFile>
#include <QPainter>
#include <cmath>

namespace wyrdling {

namespace {

// The renditions the program carries, besides the one as laid out.
constexpr int kLargerFactors[] = {2};

}  // namespace

BackgroundPicture::BackgroundPicture(const QString& path) {
  if (path.isEmpty() || !QFile::exists(path)) return;
  renditions_.append({1, path, {}});
  for (const int factor : kLargerFactors) {
    const QString larger = renditionPath(path, factor);
    if (QFile::exists(larger)) renditions_.append({factor, larger, {}});
  }
}

QString BackgroundPicture::renditionPath(const QString& path, int factor) {
  if (factor == 1) return path;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype nameEnd = dot > path.lastIndexOf(QLatin1Char('/')) ? dot : path.size();
  return path.left(nameEnd) + QStringLiteral("@%1x").arg(factor) + path.mid(nameEnd);
}

const BackgroundPicture::Rendition* BackgroundPicture::renditionFor(qreal devicePixels) const {
  if (renditions_.isEmpty()) return nullptr;
  for (const Rendition& rendition : renditions_) {
    if (rendition.factor >= devicePixels) return &rendition;
  }
  return &renditions_.last();
}

int BackgroundPicture::factorFor(qreal devicePixels) const {
  const Rendition* rendition = renditionFor(devicePixels);
  return rendition ? rendition->factor : 0;
}

void BackgroundPicture::draw(QPainter& painter, qreal scale) const {
  const qreal devicePixelRatio = painter.device()->devicePixelRatioF();
  const qreal devicePixels = scale * devicePixelRatio;
  const Rendition* rendition = renditionFor(devicePixels);
  if (!rendition) return;
  // Read when first drawn, so a screen that never needs the larger rendition never holds it.
  if (rendition->pixmap.isNull()) {
    rendition->pixmap.load(rendition->path);
    // Qt takes a ratio from an "@2x" in the name; here the pixels are counted as they are.
    rendition->pixmap.setDevicePixelRatio(1.0);
  }
  const QPixmap& pixmap = rendition->pixmap;
  // Whole device pixels, so that a last row or column of the window is covered, not half blended.
  const QSizeF devicePixelSize = QSizeF(pixmap.size()) * (devicePixels / rendition->factor);
  const QRectF target(0, 0, std::ceil(devicePixelSize.width()) / devicePixelRatio,
                      std::ceil(devicePixelSize.height()) / devicePixelRatio);
  // One picture pixel to one device pixel is copied as it is; anything else is scaled smoothly.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !qFuzzyCompare(qreal(rendition->factor), devicePixels));
  painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

}  // namespace wyrdling
