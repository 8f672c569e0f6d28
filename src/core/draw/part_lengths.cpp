/*
 * Gives a part's length distribution. A fixed part is a single length, weighted with all 2^24
 * random values for picks or counted once for positions.
 */
#include "draw/part_lengths.h"

#include "draw/name_parts.h"

namespace wyrdling {

LengthDistribution pickedLengths(const NameParts& parts, int part) {
  if (parts.isFixed(part)) return {{parts.lengthAt(part, 0), static_cast<std::uint64_t>(kRandomValueCount)}};
  return pickedLengths(parts.list(part));
}

LengthDistribution positionLengths(const NameParts& parts, int part) {
  if (parts.isFixed(part)) return {{parts.lengthAt(part, 0), 1}};
  return positionLengths(parts.list(part));
}

}  // namespace wyrdling
