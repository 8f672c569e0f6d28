/*
 * Maps each preset length filter to its inclusive range; None, and any value the switch does not
 * name, returns a default-constructed range.
 */
#include "wyrdling/length_filter.h"

namespace wyrdling {

LengthRange lengthRange(LengthFilter filter) {
  switch (filter) {
    case LengthFilter::Len8_10: return {8, 10};
    case LengthFilter::Len8_12: return {8, 12};
    case LengthFilter::Gr8: return {8, std::numeric_limits<int>::max()};
    case LengthFilter::Less8: return {0, 7};
    case LengthFilter::None: break;
  }
  return {};
}

}  // namespace wyrdling
