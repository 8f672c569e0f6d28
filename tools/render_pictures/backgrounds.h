// The windows' background pictures, each at the exact size of its window's client area (the main
// window's is larger; only its top-left 426 × 457 pixels show). `scale` draws the same picture with
// that many pixels to each of its pixels, for screens with more device pixels to a pixel.
#pragma once

#include <QImage>

QImage mainBackground(int scale = 1);         // 800 × 600, indexed, a palette of exactly 256 colours
QImage splashBackground(int scale = 1);       // 600 × 370
QImage aboutBackground(int scale = 1);        // 382 × 237
QImage informationBackground(int scale = 1);  // 491 × 443
QImage registerBackground(int scale = 1);     // 402 × 246
