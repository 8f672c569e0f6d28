// Which name lengths a batch accepts, and how the four Settings items switch between them.
#pragma once

#include <limits>

enum class LengthFilter { None, Len8_10, Len8_12, Gr8, Less8 };

// An inclusive range of accepted lengths, in characters.
struct LengthRange {
  int min = 0;
  int max = std::numeric_limits<int>::max();

  bool accepts(long long length) const { return length >= min && length <= max; }
  friend bool operator==(const LengthRange&, const LengthRange&) = default;
};

LengthRange lengthRange(LengthFilter filter);

// Clicking the item of the current filter turns filtering off; clicking another item selects it.
LengthFilter toggledFilter(LengthFilter current, LengthFilter clicked);
