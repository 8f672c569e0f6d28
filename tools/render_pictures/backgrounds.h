// The windows' background pictures, each at the exact size of its window's client area (the main
// window's is larger; only its top-left 426 × 457 pixels show).
#pragma once

#include <QImage>

QImage mainBackground();         // 800 × 600, indexed, a palette of exactly 256 colours
QImage splashBackground();       // 600 × 370
QImage aboutBackground();        // 382 × 237
QImage informationBackground();  // 491 × 443
QImage registerBackground();     // 402 × 246
