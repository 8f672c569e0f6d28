// The program's emblem, a gold runic W on a crimson disc: the windows' icon and the desktop icons.
#pragma once

#include <QImage>

// The emblem drawn at `size` × `size` pixels in full colour with a smooth edge (Format_ARGB32).
QImage emblem(int size);

// The 32 × 32 window icon in 16 colours (Format_Indexed8): entry 0 is transparent.
QImage sixteenColourEmblem();
