/*
 * Keeps unique names as packed picks in a linear-probing table hashed by their spelled text.
 * insert and contains start at a home slot taken from the hash and walk forward, wrapping to 0.
 * They compare the 16-bit tag first and re-spell the stored picks only on a tag match, and a zero
 * slot ends the search. grow rebuilds the table about 1.5 times larger, re-spelling each entry to
 * rehash it.
 */
#include "draw/seen_names.h"

#include <algorithm>
#include <functional>

#include "draw/name_parts.h"

namespace wyrdling {

namespace {

// Three quarters full at most: short probes, under 11 bytes per name kept.
constexpr std::uint64_t slotsFor(std::uint64_t names) { return names + names / 3 + 2; }

std::uint64_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

// Setting the low bit keeps the tag, and so every packed slot, nonzero, because zero marks a free
// slot.
std::uint64_t tagOf(std::uint64_t hash) { return (hash >> 48) | 1; }

std::uint64_t packed(const PickedParts& picked, std::uint64_t hash) {
  // Each position must fit in 16 bits, that is, be at most 65,535, or it spills into the next
  // field.
  return static_cast<std::uint64_t>(picked.first) | static_cast<std::uint64_t>(picked.middle) << 16 |
         static_cast<std::uint64_t>(picked.last) << 32 | tagOf(hash) << 48;
}

PickedParts unpacked(std::uint64_t slot) {
  return {static_cast<int>(slot & 0xFFFF), static_cast<int>((slot >> 16) & 0xFFFF),
          static_cast<int>((slot >> 32) & 0xFFFF)};
}

}  // namespace

SeenNames::SeenNames(const NameParts& parts, std::uint64_t expected)
    : parts_(parts), slots_(slotsFor(std::min<std::uint64_t>(expected, std::uint64_t{1} << 26))) {}

std::size_t SeenNames::home(std::uint64_t hash) const {
  // The hash's low 32 bits scaled to the table's size: no division, any size.
  return static_cast<std::size_t>(((hash & 0xFFFFFFFFu) * slots_.size()) >> 32);
}

bool SeenNames::spells(std::uint64_t slot, std::string_view text) const {
  spelled_.clear();
  parts_.spelling().appendName(spelled_, unpacked(slot));
  return spelled_ == text;
}

bool SeenNames::insert(const PickedParts& picked, std::string_view text) {
  // Growing before probing keeps the table under three quarters full, so the endless probe loops
  // always reach a free slot.
  if (slotsFor(size_ + 1) > slots_.size()) grow();
  const std::uint64_t hash = hashOf(text);
  const std::uint64_t tag = tagOf(hash);
  for (std::size_t at = home(hash);; at = at + 1 == slots_.size() ? 0 : at + 1) {
    const std::uint64_t slot = slots_[at];
    if (slot == 0) {
      slots_[at] = packed(picked, hash);
      ++size_;
      return true;
    }
    // Equal text hashes to the same home and tag, so a tag match with identical spelling means the
    // name is already kept.
    if (slot >> 48 == tag && spells(slot, text)) return false;
  }
}

bool SeenNames::contains(std::string_view text) const {
  const std::uint64_t hash = hashOf(text);
  const std::uint64_t tag = tagOf(hash);
  for (std::size_t at = home(hash);; at = at + 1 == slots_.size() ? 0 : at + 1) {
    const std::uint64_t slot = slots_[at];
    if (slot == 0) return false;
    if (slot >> 48 == tag && spells(slot, text)) return true;
  }
}

void SeenNames::grow() {
  // For example, 1,000 slots grow to slotsFor(1,500) = 2,002.
  std::vector<std::uint64_t> old(slotsFor(slots_.size() + slots_.size() / 2));
  old.swap(slots_);
  std::string text;
  for (std::uint64_t slot : old) {
    if (slot == 0) continue;
    const PickedParts picked = unpacked(slot);
    text.clear();
    parts_.spelling().appendName(text, picked);
    for (std::size_t at = home(hashOf(text));; at = at + 1 == slots_.size() ? 0 : at + 1) {
      if (slots_[at] == 0) {
        slots_[at] = slot;
        break;
      }
    }
  }
}

std::vector<std::uint64_t> SeenNames::takeKept() {
  // Compacted where they lie, so listing them costs no memory beyond the table's.
  std::vector<std::uint64_t> kept = std::move(slots_);
  kept.erase(std::remove(kept.begin(), kept.end(), std::uint64_t{0}), kept.end());
  // This leaves a two-slot table, so later inserts still have room to probe and grow from.
  slots_.assign(slotsFor(0), 0);
  size_ = 0;
  return kept;
}

PickedParts SeenNames::picksOf(std::uint64_t kept) { return unpacked(kept); }

}  // namespace wyrdling
