// A table that is built once and then only read, with open addressing: a lookup reads one or two
// cache lines where a binary search reads a dozen, and names from learned lists look their letter
// sequences up for every candidate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "style/letter_sequences.h"

namespace wyrdling {

// Spreads a key's bits over the whole word, so that neighbouring keys land far apart.
inline std::uint64_t mixedBits(std::uint64_t key) {
  key ^= key >> 31;
  key *= 0xBF58476D1CE4E5B9ull;
  key ^= key >> 29;
  return key;
}
inline std::uint64_t mixedBits(const letter_sequences::Sequence& key) {
  return mixedBits(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
}

template <typename Key, typename Value>
class FlatTable {
public:
  FlatTable() = default;
  // Each key once.
  explicit FlatTable(const std::vector<std::pair<Key, Value>>& entries) {
    std::size_t capacity = 16;
    while (capacity < entries.size() * 2) capacity *= 2;
    slots_.resize(capacity);
    mask_ = capacity - 1;
    for (const auto& [key, value] : entries) {
      std::size_t slot = mixedBits(key) & mask_;
      while (slots_[slot].used) slot = (slot + 1) & mask_;
      slots_[slot] = {key, value, true};
    }
  }

  // A set: each key once, with the value true.
  static FlatTable setOf(const std::vector<Key>& keys) {
    std::vector<std::pair<Key, Value>> entries;
    entries.reserve(keys.size());
    for (const Key& key : keys) entries.push_back({key, Value{true}});
    return FlatTable(entries);
  }

  // The key's value, or missing when the table lacks it.
  Value valueOf(const Key& key, Value missing = Value{}) const {
    if (slots_.empty()) return missing;
    for (std::size_t slot = mixedBits(key) & mask_; slots_[slot].used; slot = (slot + 1) & mask_) {
      if (slots_[slot].key == key) return slots_[slot].value;
    }
    return missing;
  }

private:
  struct Slot {
    Key key{};
    Value value{};
    bool used = false;
  };
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace wyrdling
