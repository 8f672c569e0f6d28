// A window's background picture in the renditions the program carries: as laid out, and at twice
// that size beside it ("main@2x.gif" beside "main.gif") for screens with two device pixels to a pixel
// and for windows grown with a large desktop font. Drawing picks the rendition that needs the least
// scaling up, so the picture stays sharp; where one matches the device pixels exactly, it is drawn
// pixel for pixel.
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class QPainter;

namespace wyrdling {

class BackgroundPicture {
public:
  // path names the rendition as laid out; an empty path is no picture.
  explicit BackgroundPicture(const QString& path);

  // The path of the rendition at factor times the size: ":/pictures/main@2x.gif" for factor 2.
  static QString renditionPath(const QString& path, int factor);

  bool isNull() const { return renditions_.isEmpty(); }
  // The factor of the rendition drawn where each pixel of the laid-out picture covers devicePixels
  // device pixels: the smallest that has as many, or else the largest there is; 0 for no picture.
  int factorFor(qreal devicePixels) const;
  // Draws the picture from the painter's top-left corner, each of its laid-out pixels covering
  // `scale` pixels of the painter.
  void draw(QPainter& painter, qreal scale) const;

private:
  struct Rendition {
    int factor;
    QString path;
    mutable QPixmap pixmap;  // empty until first drawn
  };
  const Rendition* renditionFor(qreal devicePixels) const;

  QList<Rendition> renditions_;  // by factor, ascending
};

}  // namespace wyrdling
