// The names --unique has kept, each as the positions of its three parts (8 bytes) in an open-addressed
// table keyed by the name's text: no text is stored, and two picks that spell the same name are one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lists/picked_parts.h"

namespace wyrdling {

class NameParts;

class SeenNames {
public:
  // Room for `expected` names before the table grows.
  SeenNames(const NameParts& parts, std::uint64_t expected);

  // Keeps the name that picked spells (its text being `text`) unless one of the same text is kept;
  // returns whether it was kept.
  bool insert(const PickedParts& picked, std::string_view text);
  bool contains(std::string_view text) const;
  std::uint64_t size() const { return size_; }

  // Empties the set and hands over the kept names, in table order; picksOf() reads each one.
  std::vector<std::uint64_t> takeKept();
  static PickedParts picksOf(std::uint64_t kept);

private:
  std::size_t home(std::uint64_t hash) const;
  bool spells(std::uint64_t slot, std::string_view text) const;
  void grow();

  const NameParts& parts_;
  // 0 is a free slot; else the three positions (16 bits each) and 16 bits of the text's hash, never 0.
  std::vector<std::uint64_t> slots_;
  std::uint64_t size_ = 0;
  mutable std::string spelled_;  // scratch for spells()
};

}  // namespace wyrdling
