// Colours, gradients and the floating-point canvas.
#include "colour.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Linear interpolation per channel: t = 0 gives a, t = 1 gives b, and t outside 0 to 1
// extrapolates beyond them.
Colour mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

static int toByte(double value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

QRgb toRgb(const Colour& colour) {
  return qRgb(toByte(colour.r), toByte(colour.g), toByte(colour.b));
}

Gradient::Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

// Expects at least one stop, positions ascending. Outside the stops the end colour holds; inside,
// the first stop at or past the position is the right neighbour, so stops at 0 and 0.5 give
// position 0.25 a halfway mix. The left position is then strictly smaller, so the divisor is never
// zero.
Colour Gradient::at(double position) const {
  if (position <= stops_.front().position) return stops_.front().colour;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    const Stop& right = stops_[i];
    if (position <= right.position) {
      const Stop& left = stops_[i - 1];
      return mix(left.colour, right.colour, (position - left.position) / (right.position - left.position));
    }
  }
  return stops_.back().colour;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

QImage Canvas::toImage() const {
  QImage image(width_, height_, QImage::Format_RGB32);
  for (int y = 0; y < height_; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width_; ++x) line[x] = toRgb(at(x, y));
  }
  return image;
}

// Only a strictly smaller distance replaces the nearest, so ties keep the lower index, and a
// `first` past the end comes back unchanged. The largest distance, 9 × 255², fits an int.
int nearestEntry(QRgb colour, const QList<QRgb>& palette, int first) {
  int nearest = first;
  int nearestDistance = std::numeric_limits<int>::max();
  for (int i = first; i < palette.size(); ++i) {
    const int dr = qRed(colour) - qRed(palette[i]);
    const int dg = qGreen(colour) - qGreen(palette[i]);
    const int db = qBlue(colour) - qBlue(palette[i]);
    // Weighted as the eye weighs the channels, green most.
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

QImage Canvas::toIndexed(const QList<QRgb>& palette) const {
  QImage image(width_, height_, QImage::Format_Indexed8);
  image.setColorTable(palette);
  for (int y = 0; y < height_; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < width_; ++x) line[x] = static_cast<uchar>(nearestEntry(toRgb(at(x, y)), palette));
  }
  return image;
}
