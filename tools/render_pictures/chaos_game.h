// Fractals of iterated affine maps (dragon curves, ferns, spirals), drawn by the chaos game as a
// glowing density of points on black.
#pragma once

#include "colour.h"

#include <cstdint>
#include <vector>

// x' = a·x + b·y + e, y' = c·x + d·y + f, chosen with the given weight; each map pulls the point's
// colour coordinate (0 to 1) towards its own `hue`, so the parts of the fractal take different colours.
struct AffineMap {
  double a, b, c, d, e, f;
  double weight;
  double hue;
};

// Where the fractal lies on the picture: the plane point at the picture's centre, pixels per unit,
// and a turn in radians (counter-clockwise).
struct Placement {
  double centreX;
  double centreY;
  double pixelsPerUnit;
  double rotation;
};

struct ChaosGame {
  std::vector<AffineMap> maps;
  std::uint64_t seed;
  long long points;
};

// Dense areas glow brighter (logarithmic tone), coloured by `palette` at the mean colour coordinate,
// the brightest at `brightness`.
Canvas renderChaosGame(int width, int height, const ChaosGame& game, const Placement& placement,
                       const Gradient& palette, double brightness);
