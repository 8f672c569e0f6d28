/*
 * Builds the fixed-width slot tables that NameSpelling::writeName copies from. It records each
 * position's byte size and adds each part's longest text to the longest possible name. It then
 * picks the narrowest of 16, 32 or 64 bytes that holds every text.
 */
#include "draw/name_spelling.h"

#include <algorithm>

namespace wyrdling {

NameSpelling::NameSpelling(std::array<std::vector<std::string>, 3> texts, bool capitalise)
    : texts_(std::move(texts)), capitalise_(capitalise) {
  std::size_t longest = 0;
  for (int part = 0; part < 3; ++part) {
    std::size_t partLongest = 0;
    for (const std::string& text : texts_[part]) {
      sizes_[part].push_back(static_cast<std::uint32_t>(text.size()));
      partLongest = std::max(partLongest, text.size());
    }
    maxNameBytes_ += partLongest;
    longest = std::max(longest, partLongest);
  }
  // For example, longest part texts of 9, 40 and 12 bytes give a width of 64, and a 70-byte text
  // leaves the width at 0.
  for (int width : {16, 32, 64}) {
    if (longest <= static_cast<std::size_t>(width)) {
      slotWidth_ = width;
      break;
    }
  }
  for (int part = 0; part < 3; ++part) {
    slots_[part].assign(texts_[part].size() * static_cast<std::size_t>(slotWidth_), '\0');
    // With width 0 every slot vector is empty and this loop copies nothing, so writeName falls
    // back to the texts themselves.
    for (std::size_t position = 0; slotWidth_ > 0 && position < texts_[part].size(); ++position) {
      std::memcpy(slots_[part].data() + position * static_cast<std::size_t>(slotWidth_), texts_[part][position].data(),
                  texts_[part][position].size());
    }
  }
}

}  // namespace wyrdling
