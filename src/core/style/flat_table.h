// Tables that are built once and then only read, with open addressing: a lookup reads one or two
// cache lines where a binary search reads a dozen, and names from learned lists look their letter
// sequences up for every candidate. A slot holds its key alone (and the value of a table), an empty
// one a key no table holds, so that a learned file of millions of sequences stays a few times its size.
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

// What marks an empty slot: three packed code points take 63 bits at most, and a name's hash 24.
template <typename Key>
inline constexpr Key kEmptyKey = static_cast<Key>(~Key{0});
template <>
inline constexpr letter_sequences::Sequence kEmptyKey<letter_sequences::Sequence> = {~std::uint64_t{0}, 0};

// Slots for this many keys: a power of two, at most two thirds of them used.
inline std::size_t flatSlotsFor(std::size_t keys) {
  std::size_t capacity = 16;
  while (capacity < keys + keys / 2) capacity *= 2;
  return capacity;
}

template <typename Key, typename Value>
class FlatTable {
public:
  FlatTable() = default;
  // Each key once.
  explicit FlatTable(const std::vector<std::pair<Key, Value>>& entries) {
    slots_.assign(flatSlotsFor(entries.size()), Slot{kEmptyKey<Key>, Value{}});
    mask_ = slots_.size() - 1;
    for (const auto& [key, value] : entries) {
      std::size_t slot = mixedBits(key) & mask_;
      while (slots_[slot].key != kEmptyKey<Key>) slot = (slot + 1) & mask_;
      slots_[slot] = {key, value};
    }
  }

  // The key's value, or missing when the table lacks it.
  Value valueOf(const Key& key, Value missing = Value{}) const {
    if (slots_.empty()) return missing;
    for (std::size_t slot = mixedBits(key) & mask_; slots_[slot].key != kEmptyKey<Key>; slot = (slot + 1) & mask_) {
      if (slots_[slot].key == key) return slots_[slot].value;
    }
    return missing;
  }

private:
  struct Slot {
    Key key;
    Value value;
  };
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

template <typename Key>
class FlatSet {
public:
  FlatSet() = default;
  // Each key once.
  explicit FlatSet(const std::vector<Key>& keys) {
    slots_.assign(flatSlotsFor(keys.size()), kEmptyKey<Key>);
    mask_ = slots_.size() - 1;
    for (const Key& key : keys) {
      std::size_t slot = mixedBits(key) & mask_;
      while (slots_[slot] != kEmptyKey<Key>) slot = (slot + 1) & mask_;
      slots_[slot] = key;
    }
  }

  bool contains(const Key& key) const {
    if (slots_.empty()) return false;
    for (std::size_t slot = mixedBits(key) & mask_; slots_[slot] != kEmptyKey<Key>; slot = (slot + 1) & mask_) {
      if (slots_[slot] == key) return true;
    }
    return false;
  }

private:
  std::vector<Key> slots_;
  std::size_t mask_ = 0;
};

}  // namespace wyrdling
