// Exact chances of the pick rule, worked out from the lists rather than sampled: how many of the
// random source's values pick each position, and what share of candidates passes a length range.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "draw/wide_count.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

// ClockSeededRandom gives r = k / 2^24 for k in 0 .. 2^24 - 1, each k alike.
inline constexpr int kRandomValueBits = 24;
inline constexpr std::int64_t kRandomValueCount = std::int64_t{1} << kRandomValueBits;

// For each position 0..count (count being the empty part), how many of the 2^24 values of r the
// pick rule sends there. The weights add up to 2^24.
std::vector<std::int64_t> positionWeights(int count);

struct LengthWeight {
  long long length = 0;
  std::uint64_t weight = 0;

  friend bool operator==(const LengthWeight&, const LengthWeight&) = default;
};
// Ascending by length, each length once.
using LengthDistribution = std::vector<LengthWeight>;

// The lengths of positions 0..count, each weighted by the number of values of r that pick it.
LengthDistribution pickedLengths(const PartList& list);
// The lengths of positions 0..count, each position counted once.
LengthDistribution positionLengths(const PartList& list);

// Sums, over the first, middle and last part's lengths whose total passes the range, the product
// of their three weights.
WideCount passingWeight(const std::array<LengthDistribution, 3>& parts, LengthRange range);
// How many distinct total lengths pass the range.
long long passingLengthCount(const std::array<LengthDistribution, 3>& parts, LengthRange range);

// numerator / 2^exponent, in lowest terms.
struct BinaryFraction {
  WideCount numerator;
  int exponent = 0;

  static BinaryFraction reduced(WideCount numerator, int exponent);
  // Every digit, as "0.5" or "1": a fraction over a power of two has a finite decimal expansion.
  QString exactDecimal() const;
  // As "3/8".
  QString ratio() const;
};

// The chance that a candidate passes the range, the parts weighted as pickedLengths weighs them.
BinaryFraction passChance(const std::array<LengthDistribution, 3>& pickedParts, LengthRange range);

}  // namespace wyrdling
