/*
 * Builds the drawing engine for the command line out of a name file's three part lists, with a
 * part given on the command line held fixed in place of its list. The constructor keeps the lists
 * of drawn parts only, turns every position into UTF-8 text ending in an empty part, and packs
 * those texts into zero-padded slots for writeName. A learned file's join filter and length shares
 * are kept only when no part is fixed. joins_ and lowered_ must be set before measureLengths,
 * whose sample calls joinChance.
 */
#include "cli/name_parts.h"

#include <algorithm>
#include <limits>

#include "wyrdling/name_file_value.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

// A fixed part keeps a default list, so the drawer sees no entries for it.
std::array<PartList, 3> drawnLists(const NameFile& file, const FixedParts& fixed) {
  std::array<PartList, 3> lists;
  for (int part = 0; part < 3; ++part) {
    if (!fixed[part]) lists[part] = file.list(kNameParts[part]);
  }
  return lists;
}

constexpr std::uint64_t kLengthSampleSeed = 1;
constexpr int kLengthSampleCandidates = 32768;

// The range minus the fixed length is computed in long long and can leave int's range; clamping
// keeps the drawer's range valid instead of wrapping.
int clampedToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

NameParts::NameParts(const NameFile& file, const FixedParts& fixed, bool capitalise, std::optional<JoinFilter> joins,
                     const std::optional<LengthShares>& lengths)
    : lists_(drawnLists(file, fixed)), capitalise_(capitalise), drawer_(lists_[0], lists_[1], lists_[2]) {
  for (int part = 0; part < 3; ++part) {
    fixed_[part] = fixed[part].has_value();
    if (fixed_[part]) {
      fixedLengths_[part] = partLength(*fixed[part]);
      fixedLength_ += fixedLengths_[part];
      // A fixed part has one position, 0, which is the one SkipFixedParts always picks.
      texts_[part] = {fixed[part]->toStdString()};
      continue;
    }
    texts_[part].reserve(static_cast<std::size_t>(lists_[part].count()) + 1);
    for (const QString& entry : lists_[part].entries()) texts_[part].push_back(entry.toStdString());
    // Index count, one past the entries, is the empty part, so texts_ has count + 1 positions.
    texts_[part].emplace_back();  // one past the last entry: the empty part
  }
  anyFixed_ = fixed_[0] || fixed_[1] || fixed_[2];
  packSlots();
  if (joins && !anyFixed_) {
    joins_ = std::move(joins);
    for (int part = 0; part < 3; ++part) {
      // lowered_ follows texts_ position for position, including the trailing empty part.
      for (const QString& entry : lists_[part].entries()) lowered_[part].push_back(JoinFilter::lowerCodePoints(entry));
      lowered_[part].emplace_back();
    }
  }
  if (lengths && !anyFixed_) {
    lengths_ = lengths;
    measureLengths();
  }
}

void NameParts::measureLengths() {
  // On a fixed sample, so that the same file keeps the same lengths on every run.
  ClockSeededRandom sample;
  sample.seed(kLengthSampleSeed);
  // Indexed by length 0 to longest; a sampled candidate that is longer is left uncounted.
  candidateLengths_.assign(lengths_->longest() + 1, 0.0);
  for (int candidate = 0; candidate < kLengthSampleCandidates; ++candidate) {
    const PickedParts picked = drawer_.draw(sample);
    const auto length = static_cast<std::size_t>(drawer_.length(picked));
    // Each length gathers the sum of its candidates' join chances: two candidates of length 5 kept
    // with chances 1 and 0.5 add 1.5.
    if (length < candidateLengths_.size()) candidateLengths_[length] += joinChance(picked);
  }
  candidateLengths_[0] = 0;  // three empty parts make no name
}

std::vector<double> NameParts::lengthChances(LengthRange range) const {
  if (!lengths_) return {};
  std::vector<double> passing = candidateLengths_;
  for (std::size_t length = 0; length < passing.size(); ++length) {
    // Lengths the range rejects get no weight, so keepChances shares only among passing lengths.
    if (!range.accepts(static_cast<long long>(length))) passing[length] = 0;
  }
  return lengths_->keepChances(passing);
}

void NameParts::packSlots() {
  std::size_t longest = 0;
  for (int part = 0; part < 3; ++part) {
    std::size_t partLongest = 0;
    sizes_[part].clear();
    for (const std::string& text : texts_[part]) {
      sizes_[part].push_back(static_cast<std::uint32_t>(text.size()));
      partLongest = std::max(partLongest, text.size());
    }
    // The longest possible name is the sum of each part's longest text.
    maxNameBytes_ += partLongest;
    longest = std::max(longest, partLongest);
  }
  slotWidth_ = 0;
  // The narrowest width that holds every text: a longest text of 20 bytes gives 32. Above 64 bytes
  // slotWidth_ stays 0.
  for (int width : {16, 32, 64}) {
    if (longest <= static_cast<std::size_t>(width)) {
      slotWidth_ = width;
      break;
    }
  }
  for (int part = 0; part < 3; ++part) {
    // With width 0 the slots are empty and the guard skips every copy.
    slots_[part].assign(texts_[part].size() * static_cast<std::size_t>(slotWidth_), '\0');
    for (std::size_t position = 0; slotWidth_ > 0 && position < texts_[part].size(); ++position) {
      std::memcpy(slots_[part].data() + position * static_cast<std::size_t>(slotWidth_), texts_[part][position].data(),
                  texts_[part][position].size());
    }
  }
}

bool NameParts::canPass(LengthRange range) const {
  // The drawer measures drawn parts only, so the fixed length comes off both ends: range 5 to 9
  // with fixed texts of 3 gives 2 to 6.
  const LengthRange drawnRange{clampedToInt(range.min - fixedLength_),
                               clampedToInt(static_cast<long long>(range.max) - fixedLength_)};
  return drawer_.canPass(drawnRange);
}

long long NameParts::lengthAt(int part, int position) const {
  return fixed_[part] ? fixedLengths_[part] : lists_[part].lengths()[position];
}

LengthDistribution NameParts::pickedLengths(int part) const {
  // A fixed part has a single length carrying the whole weight of kRandomValueCount picks.
  if (fixed_[part]) return {{fixedLengths_[part], static_cast<std::uint64_t>(kRandomValueCount)}};
  return wyrdling::pickedLengths(lists_[part]);
}

LengthDistribution NameParts::positionLengths(int part) const {
  if (fixed_[part]) return {{fixedLengths_[part], 1}};
  return wyrdling::positionLengths(lists_[part]);
}

}  // namespace wyrdling
