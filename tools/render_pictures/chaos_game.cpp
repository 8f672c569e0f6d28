// The chaos game: one long orbit under randomly chosen maps, counted on a fine grid and tone-mapped.
#include "chaos_game.h"

#include <algorithm>
#include <cmath>

namespace {

// SplitMix64: a fixed, portable sequence, so every run draws the same points.
class Sequence {
public:
  explicit Sequence(std::uint64_t seed) : state_(seed) {}

  double next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }

private:
  std::uint64_t state_;
};

// Points are counted on a grid this many times finer than the picture, then averaged down.
constexpr int oversampling = 3;
// The first points have not reached the attractor yet.
constexpr int settlingPoints = 50;

}  // namespace

Canvas renderChaosGame(int width, int height, const ChaosGame& game, const Placement& placement,
                       const Gradient& palette, double brightness) {
  const int fineWidth = width * oversampling;
  const int fineHeight = height * oversampling;
  std::vector<double> density(static_cast<std::size_t>(fineWidth) * fineHeight);
  std::vector<double> hueSum(density.size());

  double totalWeight = 0;
  for (const AffineMap& map : game.maps) totalWeight += map.weight;
  const double cosTurn = std::cos(placement.rotation);
  const double sinTurn = std::sin(placement.rotation);
  const double scale = placement.pixelsPerUnit * oversampling;

  Sequence sequence(game.seed);
  double x = 0;
  double y = 0;
  double hue = 0.5;
  for (long long i = 0; i < game.points; ++i) {
    double pick = sequence.next() * totalWeight;
    std::size_t m = 0;
    while (m + 1 < game.maps.size() && pick >= game.maps[m].weight) pick -= game.maps[m++].weight;
    const AffineMap& map = game.maps[m];
    const double nextX = map.a * x + map.b * y + map.e;
    y = map.c * x + map.d * y + map.f;
    x = nextX;
    hue = (hue + map.hue) / 2;
    if (i < settlingPoints) continue;

    const double dx = x - placement.centreX;
    const double dy = y - placement.centreY;
    const double px = std::floor(fineWidth / 2.0 + (dx * cosTurn - dy * sinTurn) * scale);
    const double py = std::floor(fineHeight / 2.0 - (dx * sinTurn + dy * cosTurn) * scale);
    if (px < 0 || py < 0 || px >= fineWidth || py >= fineHeight) continue;
    const std::size_t cell = static_cast<std::size_t>(py) * fineWidth + static_cast<std::size_t>(px);
    density[cell] += 1;
    hueSum[cell] += hue;
  }

  const double logPeak = std::log1p(*std::max_element(density.begin(), density.end()));
  Canvas canvas(width, height);
  for (int y0 = 0; y0 < height; ++y0) {
    for (int x0 = 0; x0 < width; ++x0) {
      Colour sum;
      for (int j = 0; j < oversampling; ++j) {
        for (int i = 0; i < oversampling; ++i) {
          const std::size_t cell =
              static_cast<std::size_t>(y0 * oversampling + j) * fineWidth + x0 * oversampling + i;
          if (density[cell] == 0) continue;
          // A gamma above one lifts the faint outskirts, as a photograph of a glow would.
          const double tone = std::pow(std::log1p(density[cell]) / logPeak, 1 / 2.2);
          sum += palette.at(hueSum[cell] / density[cell]) * (tone * brightness);
        }
      }
      canvas.at(x0, y0) = sum * (1.0 / (oversampling * oversampling));
    }
  }
  return canvas;
}
