#include "style/sample_variety.h"

#include <cmath>

namespace wyrdling {

void SampleVariety::add(std::size_t length, const std::u32string& name, double chance) {
  if (length >= lengths_.size()) lengths_.resize(length + 1);
  Length& kept = lengths_[length];
  kept.names[name].add(chance);
  kept.all.add(chance);
  ++kept.kept;
}

std::vector<double> SampleVariety::distinctShares(std::size_t fewest) const {
  std::vector<double> shares(lengths_.size(), 1.0);
  for (std::size_t length = 0; length < lengths_.size(); ++length) {
    const Length& kept = lengths_[length];
    if (kept.kept >= fewest) shares[length] = static_cast<double>(kept.names.size()) / static_cast<double>(kept.kept);
  }
  return shares;
}

double SampleVariety::repeatShare(const std::vector<double>& lengthChances, double otherLengthChance,
                                  double count) const {
  // The chance that two names made are the same, sum over lengths of (the length's share)^2 x the
  // chance two of its names are: over pairs of different candidates, each weighted by both their
  // chances, the share of the weight on pairs of the same name (for a random sample, an unbiased
  // estimate). A length of one kept candidate tells nothing more: its names count as all the same.
  std::vector<double> weights(lengths_.size());
  double total = 0;
  for (std::size_t length = 0; length < lengths_.size(); ++length) {
    weights[length] =
        lengths_[length].all.chances * (length < lengthChances.size() ? lengthChances[length] : otherLengthChance);
    total += weights[length];
  }
  if (total <= 0) return 0;
  double same = 0;
  for (std::size_t length = 0; length < lengths_.size(); ++length) {
    const Length& kept = lengths_[length];
    const double pairs = kept.all.chances * kept.all.chances - kept.all.squares;
    double samePairs = 0;
    for (const auto& [name, sums] : kept.names) samePairs += sums.chances * sums.chances - sums.squares;
    const double share = weights[length] / total;
    same += share * share * (pairs > 0 ? samePairs / pairs : 1.0);
  }
  // As for count names drawn alike from 1/same different ones, of which count x (1 - e^-x) / x are
  // different, where x = count x same.
  const double x = count * same;
  return x > 0 ? 1.0 + std::expm1(-x) / x : 0.0;
}

}  // namespace wyrdling
