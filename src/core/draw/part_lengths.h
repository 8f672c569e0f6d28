// How long the positions of the parts wyrdling-names draws are, for counting what can pass a range.
#pragma once

#include "draw/pick_statistics.h"

namespace wyrdling {

class NameParts;

// The part's lengths weighted by the chance of each pick; a fixed part has its text's length alone.
LengthDistribution pickedLengths(const NameParts& parts, int part);
// The part's lengths counted once per position.
LengthDistribution positionLengths(const NameParts& parts, int part);

}  // namespace wyrdling
