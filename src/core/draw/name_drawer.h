// Drawing candidates by the pick rule: one part from each list, its length known before its text,
// and the one candidate loop that batches and every other drawing share.
#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "lists/picked_parts.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/name_batch.h"
#include "wyrdling/part_list.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

// The pick rule: position n x r, rounded to nearest with halves to even; position n is the empty part,
// so the first entry and the empty part are each half as likely as any other entry.
// Adding and taking away 2^52 rounds in the FPU's default mode, nearest with halves to even, exactly
// (the product is below 2^31); unlike std::nearbyint it needs no library call in the hot loop.
inline int pickPosition(int count, float r) {
  constexpr double kRoundingShift = 4503599627370496.0;  // 2^52
  const double product = static_cast<double>(count) * static_cast<double>(r);
  return static_cast<int>((product + kRoundingShift) - kRoundingShift);
}

// The same rule for r = k / 2^24, in whole numbers: the same positions, without a floating-point
// round trip. n x k fits in 64 bits; adding just under a half, plus one when the whole part is odd,
// and cutting the fraction rounds halves to even.
inline int pickPosition24(int count, std::uint32_t k) {
  const std::uint64_t product = static_cast<std::uint64_t>(count) * k;
  const std::uint64_t odd = (product >> 24) & 1;
  return static_cast<int>((product + (1u << 23) - 1 + odd) >> 24);
}

// Draws candidate names from three part lists: three draws per candidate, first, middle, last.
// The length is known before the text is built, so a rejected candidate costs no string work.
// It reads the lists' counts once: the lists must not change while a drawer is in use.
class NameDrawer {
public:
  NameDrawer(const PartList& first, const PartList& middle, const PartList& last)
      : lists_{&first, &middle, &last},
        counts_{first.count(), middle.count(), last.count()},
        lengths_{first.lengths(), middle.lengths(), last.lengths()} {
    packByteLengths();
  }

  template <PickRandomSource Random>
  PickedParts draw(Random& random) const {
    if constexpr (requires { random.nextThreeBits24(); }) {
      const auto [first, middle, last] = random.nextThreeBits24();
      return {pickPosition24(counts_[0], first), pickPosition24(counts_[1], middle), pickPosition24(counts_[2], last)};
    }
    PickedParts picked;
    picked.first = pick(0, random);
    picked.middle = pick(1, random);
    picked.last = pick(2, random);
    return picked;
  }

  long long length(const PickedParts& picked) const {
    if (!byteLengths_.empty()) {
      const std::uint8_t* lengths = byteLengths_.data();
      return static_cast<long long>(lengths[byteOffsets_[0] + picked.first]) +
             lengths[byteOffsets_[1] + picked.middle] + lengths[byteOffsets_[2] + picked.last];
    }
    return static_cast<long long>(lengths_[0][picked.first]) + lengths_[1][picked.middle] +
           lengths_[2][picked.last];
  }

  QString name(const PickedParts& picked) const {
    // Read in place: copying an entry would write to its shared reference count, a cache miss in a long list.
    const QStringView first = part(0, picked.first), middle = part(1, picked.middle), last = part(2, picked.last);
    QString name;
    name.reserve(first.size() + middle.size() + last.size());
    name.append(first).append(middle).append(last);
    return name;
  }

  // The name, or its first `longest` characters and "\u2026" when it is longer, so that a batch made
  // from entries of megabytes stays small enough to show.
  QString name(const PickedParts& picked, qsizetype longest) const {
    if (length(picked) <= longest) return name(picked);
    const QStringView parts[] = {part(0, picked.first), part(1, picked.middle), part(2, picked.last)};
    QString name;
    for (QStringView part : parts) name.append(part.first(std::min(part.size(), longest - name.size())));
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);  // never half a pair
    return name.append(QChar(0x2026));
  }

  // Whether any candidate at all can pass: decided exactly from the lists' entry lengths,
  // the empty part always being possible in each list.
  bool canPass(LengthRange range) const;

private:
  QStringView part(int list, int position) const {
    return position < counts_[list] ? QStringView(lists_[list]->entries()[position]) : QStringView();
  }

  template <typename Random>
  int pick(int list, Random& random) const {
    if constexpr (requires { random.nextBits24(); }) {
      return pickPosition24(counts_[list], random.nextBits24());
    } else {
      return pickPosition(counts_[list], random.next());
    }
  }

  const PartList* lists_[3];
  // The lengths as bytes, when every part is shorter than 256 characters: a quarter of the memory, so
  // the candidate loop's random reads stay in the processor's nearer caches.
  void packByteLengths();

  int counts_[3];
  const std::int32_t* lengths_[3];
  std::vector<std::uint8_t> byteLengths_;  // the three lists' positions 0..count, one after another
  std::size_t byteOffsets_[3] = {0, 0, 0};
};

// The one candidate loop: draws candidates until accept has taken `wanted` of those that pass the
// range, or until the budget is spent; returns how many were drawn. accept(picked) returns whether it
// took the candidate (a caller may refuse a repeat). Parts needs draw(random) and length(picked).
template <typename Parts, typename Random, typename Accept>
long long drawPassing(const Parts& parts, LengthRange range, Random& random, long long wanted, long long budget,
                      Accept&& accept) {
  // Drawing from a local copy lets the compiler keep the generator's state in registers.
  Random local = random;
  long long candidates = 0;
  long long taken = 0;
  while (taken < wanted && candidates < budget) {
    const PickedParts picked = parts.draw(local);
    ++candidates;
    if (range.accepts(parts.length(picked)) && accept(picked)) ++taken;
  }
  random = local;
  return candidates;
}

// A batch: re-seeds the source, then draws candidates until 20 pass the range (or the budget ends).
template <BatchRandomSource Random>
BatchResult makeBatch(const NameDrawer& drawer, LengthRange range, Random& random,
                      long long candidateBudget = kDefaultCandidateBudget) {
  BatchResult result;
  random.reseed();
  if (!drawer.canPass(range)) {
    result.outcome = BatchOutcome::Unattainable;
    return result;
  }
  result.candidates = drawPassing(drawer, range, random, kBatchSize, candidateBudget, [&](const PickedParts& picked) {
    result.text += drawer.name(picked, kLongestNameInBatch);
    result.text += QStringLiteral("\r\n");
    ++result.accepted;
    return true;
  });
  if (result.accepted < kBatchSize) result.outcome = BatchOutcome::Short;
  return result;
}

}  // namespace wyrdling
