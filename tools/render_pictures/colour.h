// Colours as floating-point red, green, blue, gradients between them, and a picture made of them.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <initializer_list>
#include <vector>

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;

  Colour& operator+=(const Colour& other) {
    r += other.r;
    g += other.g;
    b += other.b;
    return *this;
  }
  friend Colour operator+(Colour a, const Colour& b) { return a += b; }
  friend Colour operator*(const Colour& c, double k) { return {c.r * k, c.g * k, c.b * k}; }
};

Colour mix(const Colour& a, const Colour& b, double t);

// 0 to 1 per channel, clamped and rounded to 8 bits.
QRgb toRgb(const Colour& colour);

// The index of the palette entry closest to `colour`, searching from entry `first` on.
int nearestEntry(QRgb colour, const QList<QRgb>& palette, int first = 0);

// A colour for each position from 0 to 1, interpolated linearly between stops.
class Gradient {
public:
  struct Stop {
    double position;
    Colour colour;
  };

  Gradient(std::initializer_list<Stop> stops);
  Colour at(double position) const;

private:
  std::vector<Stop> stops_;
};

// A picture drawn in floating point, turned into 8 bits per channel at the end.
class Canvas {
public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Colour& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Colour& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  QImage toImage() const;
  // Each pixel becomes the palette entry nearest to it (Format_Indexed8, the palette as colour table).
  QImage toIndexed(const QList<QRgb>& palette) const;

private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};
