// Drawing names from prepared parts: candidates by the pick rule until enough pass the length range
// and are kept by what a learned style keeps, each name at most once where asked, within a bounded
// number of candidates. Every face draws through here, so a file and a seed give the same names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/name_drawer.h"
#include "draw/name_parts.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

// Whether to keep a drawn candidate, by its length's chance and the candidate's own, with a source
// of its own seeded from the run's. Parts that keep every candidate take nothing from the run's
// source, so a plain file's names for a seed are the pick rule's alone.
class CandidateKeeping {
public:
  CandidateKeeping(const NameParts& parts, LengthRange range, ClockSeededRandom& run);

  bool keeps(const PickedParts& picked) {
    double chance = 1.0;
    if (!lengthChances_.empty()) {
      const auto length = static_cast<std::size_t>(parts_.length(picked));
      chance = length < lengthChances_.size() ? lengthChances_[length] : LengthShares::kUnknownLengthChance;
    }
    if (chance == 0.0) return false;
    // Most candidates of weighted lists are turned away by the bound, before their joins are read.
    const double bound = parts_.candidateChanceBound(picked);
    if (bound < 1.0) {
      const double r = own_.next();
      return r < chance * bound && r < chance * parts_.candidateChance(picked);
    }
    chance *= parts_.candidateChance(picked);
    return chance >= 1.0 || (chance > 0.0 && own_.next() < chance);
  }

private:
  const NameParts& parts_;
  std::vector<double> lengthChances_;
  ClockSeededRandom own_;
};

// Hands each of up to count names that pass the range to onName(picked), within candidateBudget(count)
// candidates; returns how many it handed over. A plain file's loop asks nothing more of a candidate
// than its length.
template <typename OnName>
long long drawNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                    OnName&& onName) {
  long long drawn = 0;
  const auto take = [&](const PickedParts& picked) {
    onName(picked);
    ++drawn;
    return true;
  };
  CandidateKeeping keeping(parts, range, random);
  if (parts.keepsEveryCandidate()) {
    drawPassing(parts, range, random, count, candidateBudget(count), take);
  } else {
    drawPassing(parts, range, random, count, candidateBudget(count),
                [&](const PickedParts& picked) { return keeping.keeps(picked) && take(picked); });
  }
  return drawn;
}

// Receives each name of a distinct draw, spelled in UTF-8.
using SpelledNameSink = std::function<void(std::string_view)>;

// As drawNames, but no name twice. When every distinct passing name is known, names the draws have
// not found within the budget follow in the order given.
long long drawUniqueNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                          const std::vector<std::string>* everyName, const SpelledNameSink& onName);

// Every distinct name that passes the range, once each, in an order shuffled by the random source;
// returns how many. For distinct draws asking for at least as many names as the lists can make.
long long drawEveryName(const NameParts& parts, LengthRange range, ClockSeededRandom& random,
                        const SpelledNameSink& onName);

// The distinct draw every face uses: every name at once when no more can pass than are asked for,
// else unique draws, finished from the full list when it is known. Sets handedEveryName when the
// names handed over are all the names that can pass.
long long drawDistinctNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                            const SpelledNameSink& onName, bool& handedEveryName);

}  // namespace wyrdling
