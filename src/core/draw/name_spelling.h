// How wyrdling-names writes its names out: the UTF-8 text of every position of the three parts,
// joined as they are or with the name's first letter in capitals.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "draw/capitalise.h"
#include "lists/picked_parts.h"

namespace wyrdling {

class NameSpelling {
public:
  // texts: each part's positions in UTF-8, the empty part among them.
  // capitalise: print each name with its first letter in capitals (the window joins parts unchanged).
  NameSpelling(std::array<std::vector<std::string>, 3> texts, bool capitalise);

  const std::vector<std::string>& texts(int part) const { return texts_[part]; }
  bool capitalises() const { return capitalise_; }

  // Appends the name in UTF-8, as it is printed.
  void appendName(std::string& text, const PickedParts& picked) const {
    const std::size_t start = text.size();
    text += texts_[0][picked.first];
    text += texts_[1][picked.middle];
    text += texts_[2][picked.last];
    if (capitalise_) {
      std::string name = text.substr(start);
      capitaliseFirstLetter(name);
      text.replace(start, std::string::npos, name);
    }
  }

  // Every position's UTF-8 text sits in a slot of slotWidth() bytes (16, 32 or 64, zero-padded), so
  // writing a name copies three whole slots of a width known when compiling, and moves on by the
  // texts' sizes. 0 when some text is longer than 64 bytes: then the texts are copied as they are.
  int slotWidth() const { return slotWidth_; }
  // How many bytes writeName() may touch: the longest name, a byte its capital may add, and one slot.
  std::size_t maxWrittenBytes() const { return maxNameBytes_ + 1 + static_cast<std::size_t>(slotWidth_); }
  // Writes the name in UTF-8 at out, as it is printed, and returns its end; Width must be slotWidth().
  template <int Width>
  char* writeName(char* out, const PickedParts& picked) const {
    char* const begin = out;
    out = copySlot<Width>(out, 0, picked.first);
    out = copySlot<Width>(out, 1, picked.middle);
    out = copySlot<Width>(out, 2, picked.last);
    return capitalise_ ? capitaliseFirstLetter(begin, out) : out;
  }

private:
  template <int Width>
  char* copySlot(char* out, int part, int position) const {
    const std::size_t size = sizes_[part][position];
    const char* slot = slots_[part].data() + static_cast<std::size_t>(position) * static_cast<std::size_t>(Width);
    std::memcpy(out, Width > 0 ? slot : texts_[part][position].data(), Width > 0 ? Width : size);
    return out + size;
  }

  std::array<std::vector<std::string>, 3> texts_;
  bool capitalise_ = false;
  std::array<std::vector<char>, 3> slots_;
  std::array<std::vector<std::uint32_t>, 3> sizes_;
  int slotWidth_ = 0;
  std::size_t maxNameBytes_ = 0;
};

}  // namespace wyrdling
