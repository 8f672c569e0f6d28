// The figures --stats prints: how many names the lists can make, and how many of them and how
// large a share of candidates pass the length filter, worked out exactly from the lists; for a file
// drawn with a learned style, measured by drawing candidates as its names are drawn.
#pragma once

#include <QString>

#include "wyrdling/length_filter.h"

namespace wyrdling {

class NameParts;

// A chance as a person reads it: a percentage with `digits` significant digits (more where fewer
// would round a chance short of certain to 100 %), or "about 1 in N" below 1 %.
QString chanceText(double chance, int digits);

// Lines of "label: value", each ending in a line feed.
QString statisticsText(const NameParts& parts, LengthRange range);

}  // namespace wyrdling
