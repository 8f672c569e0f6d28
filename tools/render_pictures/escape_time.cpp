// Escape-time iteration and supersampled rendering.
#include "escape_time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

// A large bailout radius makes the smooth count free of visible steps.
constexpr double bailoutSquared = 1e8;

// Smooth count n + 1 − log(log|z|) / log(degree): with degree 2 and |z| just past the bailout of
// 10⁴, log|z| ≈ 9.21 and the count is about n − 2.2.
Orbit escapedAt(int iteration, Complex z, int degree) {
  const double logModulus = 0.5 * std::log(std::norm(z));
  return {true, iteration + 1 - std::log(logModulus) / std::log(static_cast<double>(degree))};
}

// Repeated multiplication; n of 1 or less returns z itself.
Complex power(Complex z, int n) {
  Complex result = z;
  for (int i = 1; i < n; ++i) result *= z;
  return result;
}

}  // namespace

Orbit juliaOrbit(Complex z, Complex c, int maxIterations) {
  for (int n = 0; n < maxIterations; ++n) {
    // The test precedes the step, so n counts the steps already taken.
    if (std::norm(z) > bailoutSquared) return escapedAt(n, z, 2);
    z = z * z + c;
  }
  return {false, static_cast<double>(maxIterations)};
}

Orbit mcMullenOrbit(Complex z, int n, double lambda, int maxIterations) {
  for (int i = 0; i < maxIterations; ++i) {
    if (std::norm(z) > bailoutSquared) return escapedAt(i, z, n);
    // Points this close to the pole jump past the bailout on the next step anyway.
    if (std::norm(z) < 1e-150) return {true, static_cast<double>(i)};
    const Complex zn = power(z, n);
    z = zn + lambda / zn;
  }
  return {false, static_cast<double>(maxIterations)};
}

// Rows come one at a time from a shared atomic counter. The jthreads join when the vector is
// destroyed on return, so every row is finished before forEachRow returns; hardware_concurrency
// may report 0, hence at least one worker.
void forEachRow(int height, const std::function<void(int)>& row) {
  std::atomic<int> next{0};
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads;
  for (unsigned i = 0; i < workers; ++i) {
    threads.emplace_back([&] {
      for (int y = next++; y < height; y = next++) row(y);
    });
  }
}

Canvas renderSupersampled(int width, int height, int grid,
                          const std::function<Colour(double x, double y)>& colourAt) {
  Canvas canvas(width, height);
  const double weight = 1.0 / (grid * grid);
  // One thread writes each row, so canvas cells never race, but colourAt runs on several threads
  // at once. Grid 2 samples at offsets 0.25 and 0.75.
  forEachRow(height, [&](int y) {
    for (int x = 0; x < width; ++x) {
      Colour sum;
      for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) sum += colourAt(x + (i + 0.5) / grid, y + (j + 0.5) / grid);
      }
      canvas.at(x, y) = sum * weight;
    }
  });
  return canvas;
}
