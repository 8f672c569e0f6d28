// The three parts of the names wyrdling-names makes: each drawn from its list by the pick rule, or
// held to a text from the command line, which is not drawn and takes no value from the random source.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/capitalise.h"
#include "cli/join_filter.h"
#include "cli/length_shares.h"
#include "generator/pick_statistics.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/name_batch.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

struct NameFile;

// The fixed texts of the first, middle and last part; an empty optional means the part is drawn.
using FixedParts = std::array<std::optional<QString>, 3>;

class NameParts {
public:
  // capitalise: print each name with its first letter in capitals (the window joins parts unchanged).
  // joins and lengths: what a learned file keeps of its examples, for names to be kept by their
  // joins' chance and their length's. Neither is used when a part is fixed: a text of the user's own
  // was never learned.
  NameParts(const NameFile& file, const FixedParts& fixed, bool capitalise = false,
            std::optional<JoinFilter> joins = std::nullopt, const std::optional<LengthShares>& lengths = std::nullopt);
  NameParts(const NameParts&) = delete;
  NameParts& operator=(const NameParts&) = delete;

  template <typename Random>
  PickedParts draw(Random& random) const {
    if (!anyFixed_) return drawer_.draw(random);
    SkipFixedParts<Random> skipping(random, fixed_);
    return drawer_.draw(skipping);
  }

  long long length(const PickedParts& picked) const { return drawer_.length(picked) + fixedLength_; }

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
  bool capitalises() const { return capitalise_; }

  // Whether every candidate is printed: there is nothing learned to keep names to.
  bool keepsEveryCandidate() const { return !joins_ && !lengths_; }
  // The chance to keep a candidate of each length, so that the names the range passes come in the
  // examples' lengths as far as it lets them; empty without the examples' lengths.
  std::vector<double> lengthChances(LengthRange range) const;
  // How likely the joins of the picked parts are to be kept: 0 when they read unlike the examples,
  // 1 without a join filter.
  double joinChance(const PickedParts& picked) const {
    return joins_ ? joins_->chance(lowered_[0][picked.first], lowered_[1][picked.middle], lowered_[2][picked.last]) : 1.0;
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

  // Whether any candidate at all can pass the range: decided exactly, as the window decides it.
  bool canPass(LengthRange range) const;

  bool isFixed(int part) const { return fixed_[part]; }
  // The entries of the list a part is drawn from; 0 for a fixed part.
  int entryCount(int part) const { return lists_[part].count(); }
  // What each position of a part gives, in UTF-8: positions 0..count of its list (the last one the
  // empty part), or for a fixed part its text alone.
  const std::vector<std::string>& texts(int part) const { return texts_[part]; }
  long long lengthAt(int part, int position) const;

  // The part's lengths weighted by the chance of each pick, and counted once per position.
  LengthDistribution pickedLengths(int part) const;
  LengthDistribution positionLengths(int part) const;

private:
  // Gives the drawer its three values per candidate, taking one from the source only for a drawn
  // part. A fixed part's list is empty, so its value, 0, always picks position 0, the empty part.
  template <typename Random>
  class SkipFixedParts {
  public:
    SkipFixedParts(Random& source, const std::array<bool, 3>& fixed) : source_(source), fixed_(fixed) {}
    float next() { return fixed_[part_++] ? 0.0f : source_.next(); }

  private:
    Random& source_;
    const std::array<bool, 3>& fixed_;
    int part_ = 0;
  };

  template <int Width>
  char* copySlot(char* out, int part, int position) const {
    const std::size_t size = sizes_[part][position];
    const char* slot = slots_[part].data() + static_cast<std::size_t>(position) * static_cast<std::size_t>(Width);
    std::memcpy(out, Width > 0 ? slot : texts_[part][position].data(), Width > 0 ? Width : size);
    return out + size;
  }
  void packSlots();
  void measureLengths();

  std::array<PartList, 3> lists_;
  std::array<bool, 3> fixed_{};
  std::array<std::int32_t, 3> fixedLengths_{};
  bool anyFixed_ = false;
  bool capitalise_ = false;
  long long fixedLength_ = 0;
  std::array<std::vector<std::string>, 3> texts_;
  std::optional<JoinFilter> joins_;
  std::array<std::vector<std::u32string>, 3> lowered_;  // each position's text for the join filter
  std::optional<LengthShares> lengths_;
  std::vector<double> candidateLengths_;  // how often the joins keep a candidate of each length
  std::array<std::vector<char>, 3> slots_;
  std::array<std::vector<std::uint32_t>, 3> sizes_;
  int slotWidth_ = 0;
  std::size_t maxNameBytes_ = 0;
  NameDrawer drawer_;  // over lists_, so declared after them
};

}  // namespace wyrdling
