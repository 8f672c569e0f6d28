#include "draw/name_drawer.h"

#include <algorithm>
#include <vector>

namespace wyrdling {

namespace {

// The distinct lengths a list can contribute, in ascending order; 0 (the empty part) is always there.
std::vector<long long> distinctLengths(const PartList& list) {
  std::vector<long long> lengths{0};
  for (const auto& [length, count] : list.lengthCounts()) {
    if (length != 0) lengths.push_back(length);
  }
  return lengths;
}

}  // namespace

void NameDrawer::packByteLengths() {
  std::vector<std::uint8_t> bytes;
  for (int list = 0; list < 3; ++list) {
    byteOffsets_[list] = bytes.size();
    for (int position = 0; position <= counts_[list]; ++position) {
      if (lengths_[list][position] > 255) return;
      bytes.push_back(static_cast<std::uint8_t>(lengths_[list][position]));
    }
  }
  byteLengths_ = std::move(bytes);
}

bool NameDrawer::canPass(LengthRange range) const {
  const auto a = distinctLengths(*lists_[0]);
  const auto b = distinctLengths(*lists_[1]);
  const auto c = distinctLengths(*lists_[2]);
  const long long min = range.min;
  const long long max = range.max;
  for (long long x : a) {
    for (long long y : b) {
      if (x + y > max) break;
      // Is there a z in c with min <= x + y + z <= max?
      const auto z = std::lower_bound(c.begin(), c.end(), min - x - y);
      if (z != c.end() && x + y + *z <= max) return true;
    }
  }
  return false;
}

}  // namespace wyrdling
