// Making names: the pick rule that draws one part from a list, and a batch of 20 accepted names.
#pragma once

#include <QString>
#include <cmath>

#include "generator/length_filter.h"
#include "generator/part_list.h"

inline constexpr int kBatchSize = 20;
// A batch whose filter passes only rare candidates gives up after this many (a fraction of a second).
inline constexpr long long kDefaultCandidateBudget = 20'000'000;

// The pick rule: position n x r, rounded to nearest with halves to even; position n is the empty part,
// so the first entry and the empty part are each half as likely as any other entry.
inline int pickPosition(int count, float r) {
  return static_cast<int>(std::nearbyint(static_cast<double>(count) * static_cast<double>(r)));
}

struct PickedParts {
  int first = 0;
  int middle = 0;
  int last = 0;
};

// Draws candidate names from three part lists: three draws per candidate, first, middle, last.
// The length is known before the text is built, so a rejected candidate costs no string work.
class NameDrawer {
public:
  NameDrawer(const PartList& first, const PartList& middle, const PartList& last)
      : first_(first), middle_(middle), last_(last) {}

  template <typename Random>
  PickedParts draw(Random& random) const {
    PickedParts picked;
    picked.first = pickPosition(first_.count(), random.next());
    picked.middle = pickPosition(middle_.count(), random.next());
    picked.last = pickPosition(last_.count(), random.next());
    return picked;
  }

  long long length(const PickedParts& picked) const {
    return static_cast<long long>(first_.lengths()[picked.first]) + middle_.lengths()[picked.middle] +
           last_.lengths()[picked.last];
  }

  QString name(const PickedParts& picked) const {
    return first_.at(picked.first) + middle_.at(picked.middle) + last_.at(picked.last);
  }

  // Whether any candidate at all can pass: decided exactly from the lists' entry lengths,
  // the empty part always being possible in each list.
  bool canPass(LengthRange range) const;

private:
  const PartList& first_;
  const PartList& middle_;
  const PartList& last_;
};

enum class BatchOutcome {
  Complete,      // 20 names
  Short,         // the filter passes so few candidates that the budget ran out first
  Unattainable,  // no candidate can pass the filter; nothing was drawn
};

struct BatchResult {
  QString text;  // the accepted names, each followed by CR LF
  int accepted = 0;
  BatchOutcome outcome = BatchOutcome::Complete;
};

// A batch: re-seeds the source, then draws candidates until 20 pass the range (or the budget ends).
// Random needs reseed() and float next() in [0, 1).
template <typename Random>
BatchResult makeBatch(const NameDrawer& drawer, LengthRange range, Random& random,
                      long long candidateBudget = kDefaultCandidateBudget) {
  BatchResult result;
  random.reseed();
  if (!drawer.canPass(range)) {
    result.outcome = BatchOutcome::Unattainable;
    return result;
  }
  for (long long candidate = 0; candidate < candidateBudget && result.accepted < kBatchSize; ++candidate) {
    const PickedParts picked = drawer.draw(random);
    if (!range.accepts(drawer.length(picked))) continue;
    result.text += drawer.name(picked);
    result.text += QStringLiteral("\r\n");
    ++result.accepted;
  }
  if (result.accepted < kBatchSize) result.outcome = BatchOutcome::Short;
  return result;
}
