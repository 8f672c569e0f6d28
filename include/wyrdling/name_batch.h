// A batch of names as the window shows it, and how many candidates drawing names may take before it
// gives up on a length range that passes few of them.
#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace wyrdling {

inline constexpr int kBatchSize = 20;
// A batch is for reading: a longer name is written into it cut, with a mark, so that a batch drawn
// from entries of megabytes stays small.
inline constexpr qsizetype kLongestNameInBatch = 4096;
// A batch whose filter passes only rare candidates gives up after this many (a fraction of a second).
inline constexpr long long kDefaultCandidateBudget = 20'000'000;
// Beyond a batch's few names, each further name may cost this many candidates.
inline constexpr long long kCandidatesPerName = 1000;

// How many candidates drawing count names may take before it gives up: as many as a batch may for a
// few names, and kCandidatesPerName per name beyond that.
inline long long candidateBudget(long long count) {
  return std::max(kDefaultCandidateBudget, count * kCandidatesPerName);
}

enum class BatchOutcome {
  Complete,      // 20 names
  Short,         // the filter passes so few candidates that the budget ran out first
  Unattainable,  // no candidate can pass the filter; nothing was drawn
};

struct BatchResult {
  QString text;  // the accepted names, each followed by CR LF
  int accepted = 0;
  long long candidates = 0;  // how many were drawn, accepted or not
  BatchOutcome outcome = BatchOutcome::Complete;
};

}  // namespace wyrdling
