// Merging entries that share a key: counts of letter sequences, weights of name lengths.
#pragma once

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <vector>

namespace wyrdling {

// Leaves each key once, in ascending order, with the values of its entries summed. Within a key the
// values are added in ascending order, so a floating-point sum comes out the same on every run.
template <typename Entry, typename Key, typename Value>
void sortAndSumRuns(std::vector<Entry>& entries, Key Entry::*key, Value Entry::*value) {
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    return std::tie(a.*key, a.*value) < std::tie(b.*key, b.*value);
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (kept > 0 && entries[kept - 1].*key == entries[i].*key) {
      entries[kept - 1].*value += entries[i].*value;
    } else {
      entries[kept++] = entries[i];
    }
  }
  entries.resize(kept);
  entries.shrink_to_fit();
}

}  // namespace wyrdling
