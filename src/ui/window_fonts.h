// The faces the windows name, with metric-compatible stand-ins where they are not installed.
#pragma once

#include <QFont>

QFont timesNewRoman(double pointSize, bool bold);
QFont arial(double pointSize, bool bold);
// The decorative face of the titles, falling back to a blackletter face.
QFont decorativeTitle(double pointSize, bool bold);
