// Which name lengths a batch accepts: no filter, or one of four ranges of characters.
#pragma once

#include <limits>

namespace wyrdling {

enum class LengthFilter { None, Len8_10, Len8_12, Gr8, Less8 };

// An inclusive range of accepted lengths, in characters.
struct LengthRange {
  int min = 0;
  int max = std::numeric_limits<int>::max();

  bool accepts(long long length) const { return length >= min && length <= max; }
  friend bool operator==(const LengthRange&, const LengthRange&) = default;
};

// 8 to 10, 8 to 12, 8 or more, 7 or fewer characters; every length for LengthFilter::None.
LengthRange lengthRange(LengthFilter filter);

}  // namespace wyrdling
