// Escape-time fractals and supersampled rendering of a picture from a function of the plane.
#pragma once

#include "colour.h"

#include <complex>
#include <functional>
#include <vector>

using Complex = std::complex<double>;

// How an orbit behaved: whether it escaped and its smooth (fractional) escape count, which grows
// towards the boundary of the set and so shades the outside in continuous bands.
struct Orbit {
  bool escaped = false;
  double smoothCount = 0;
};

// The Julia set of z -> z² + c (and the Mandelbrot set, starting from z = 0 with c the point).
Orbit juliaOrbit(Complex z, Complex c, int maxIterations);

// The McMullen map z -> zⁿ + λ / zⁿ: for a small λ its Julia set is a lace of rings around a hole,
// with 2n-fold symmetry, and mirror symmetry when λ is real.
Orbit mcMullenOrbit(Complex z, int n, double lambda, int maxIterations);

// Calls `row` for every row from 0 to height - 1, spread over the machine's cores; rows must not
// depend on one another, so the result is the same however the work is spread.
void forEachRow(int height, const std::function<void(int)>& row);

// Each pixel is the mean of grid × grid samples of `colourAt`, taken at pixel coordinates
// (x + 0.5 is the centre of column x).
Canvas renderSupersampled(int width, int height, int grid,
                          const std::function<Colour(double x, double y)>& colourAt);
