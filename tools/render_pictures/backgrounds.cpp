// Each background: which fractal, where it sits and how it is coloured. Text is drawn over all of
// them in white, so they stay dark where the windows put their labels. A larger scale samples the
// same view more finely; the chaos game then plays as many more points as there are more pixels,
// so the glow keeps its density.
#include "backgrounds.h"

#include "chaos_game.h"
#include "colour.h"
#include "escape_time.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixel coordinates to the plane: pixel `origin` shows point `centre`, y grows upwards.
struct View {
  double originX;
  double originY;
  Complex centre;
  double unitsPerPixel;

  Complex at(double x, double y) const {
    return centre + Complex((x - originX) * unitsPerPixel, (originY - y) * unitsPerPixel);
  }
};

constexpr Colour black{0, 0, 0};

// The main window shows only this much of its picture, from the top-left corner.
constexpr double visibleMainWidth = 426;
constexpr double visibleMainHeight = 457;

// Night blue to ice, for the chaos-game pictures of the help windows.
const Gradient nightBlue{{0.0, {0.00, 0.05, 0.30}}, {0.5, {0.05, 0.30, 0.80}}, {0.8, {0.30, 0.60, 1.00}},
                         {1.0, {0.70, 0.90, 1.00}}};

}  // namespace

QImage mainBackground(int scale) {
  // Midnight blue, sea green and a little bronze, cycling with the logarithm of the escape count.
  const Gradient bands{{0.00, {0.02, 0.02, 0.08}}, {0.22, {0.06, 0.05, 0.20}}, {0.42, {0.03, 0.20, 0.26}},
                       {0.58, {0.07, 0.33, 0.31}}, {0.72, {0.40, 0.32, 0.13}}, {0.84, {0.24, 0.08, 0.22}},
                       {1.00, {0.02, 0.02, 0.08}}};
  // The picture is centred on the part the window shows; the phase keeps the far outside in the
  // dark blues of the cycle.
  const View view{visibleMainWidth / 2, visibleMainHeight / 2, Complex(0, 0), 2.3 / visibleMainHeight};
  const double phase = 0.3;
  const Canvas canvas = renderSupersampled(800 * scale, 600 * scale, 3, [&](double x, double y) {
    const Orbit orbit = juliaOrbit(view.at(x / scale, y / scale), Complex(0.285, 0.01), 600);
    if (!orbit.escaped) return black;
    return bands.at(std::fmod(std::log1p(orbit.smoothCount) * 0.9 + phase, 1.0));
  });
  // Black for the set itself, then 255 steps of the cycle: exactly 256 entries.
  QList<QRgb> palette{toRgb(black)};
  for (int i = 0; i < 255; ++i) palette.append(toRgb(bands.at(i / 255.0)));
  return canvas.toIndexed(palette);
}

QImage splashBackground(int scale) {
  // Embers: a six-fold lace of rings, black far out and in the central hole, glowing from dark red
  // to orange towards its finest threads.
  const Gradient fire{{0.00, {0.00, 0.00, 0.00}}, {0.35, {0.24, 0.01, 0.00}}, {0.65, {0.58, 0.07, 0.00}},
                      {0.85, {0.90, 0.32, 0.03}}, {1.00, {1.00, 0.60, 0.18}}};
  const View view{300, 185, Complex(0, 0), 2.9 / 370};
  return renderSupersampled(600 * scale, 370 * scale, 3, [&](double x, double y) {
           const Orbit orbit = mcMullenOrbit(view.at(x / scale, y / scale), 3, -0.03, 200);
           if (!orbit.escaped) return black;
           return fire.at(1 - std::exp(-std::max(0.0, orbit.smoothCount - 1.2) / 9));
         })
      .toImage();
}

QImage aboutBackground(int scale) {
  // The Heighway dragon in crimson to scarlet, filling the window around the middle of its outline.
  const ChaosGame dragon{{{0.5, -0.5, 0.5, 0.5, 0, 0, 1, 0.0}, {-0.5, -0.5, 0.5, -0.5, 1, 0, 1, 1.0}},
                         0x5eed0001, 20'000'000LL * scale * scale};
  const Gradient red{{0.0, {0.35, 0.00, 0.04}}, {0.5, {0.70, 0.04, 0.05}}, {0.8, {0.95, 0.16, 0.08}},
                     {1.0, {1.00, 0.40, 0.25}}};
  return renderChaosGame(382 * scale, 237 * scale, dragon, {0.4167, 0.1667, 220.0 * scale, 0}, red, 0.7).toImage();
}

QImage informationBackground(int scale) {
  // A fern in faint blue: help text covers the whole window.
  const ChaosGame fern{{{0, 0, 0, 0.16, 0, 0, 0.01, 0.0},
                        {0.85, 0.04, -0.04, 0.85, 0, 1.6, 0.85, 0.7},
                        {0.2, -0.26, 0.23, 0.22, 0, 1.6, 0.07, 0.2},
                        {-0.15, 0.28, 0.26, 0.24, 0, 0.44, 0.07, 1.0}},
                       0x5eed0002, 20'000'000LL * scale * scale};
  return renderChaosGame(491 * scale, 443 * scale, fern, {0.3, 5, 55.0 * scale, -0.75}, nightBlue, 0.5).toImage();
}

QImage registerBackground(int scale) {
  // A spiral of spirals: one map winds the plane inwards, two small ones seed new arms.
  const ChaosGame spiral{{{0.787879, -0.424242, 0.242424, 0.859848, 1.758647, 1.408065, 0.90, 0.3},
                          {-0.121212, 0.257576, 0.151515, 0.053030, -6.721654, 1.377236, 0.05, 1.0},
                          {0.181818, -0.136364, 0.090909, 0.181818, 6.086107, 1.568035, 0.05, 0.0}},
                         0x5eed0003, 20'000'000LL * scale * scale};
  return renderChaosGame(402 * scale, 246 * scale, spiral, {0, 5, 25.0 * scale, 0}, nightBlue, 1.0).toImage();
}
