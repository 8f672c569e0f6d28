#include "style/name_weighting.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace wyrdling {

namespace {

// log2 of how often the pick rule draws each position's text: the first entry and the empty part
// each half as often as any other entry, and a text in several positions (a learned list holds a
// piece as often as the examples do) as often as all of them together.
std::vector<double> log2TextShares(const PartList& list) {
  const int count = list.count();
  if (count == 0) return {0.0};  // the empty part alone
  const QStringList& entries = list.entries();
  const auto textAt = [&](int position) { return position < count ? entries[position] : QString(); };
  QHash<QString, double> weights;
  for (int position = 0; position <= count; ++position) {
    weights[textAt(position)] += position == 0 || position == count ? 0.5 : 1.0;
  }
  std::vector<double> shares;
  shares.reserve(static_cast<std::size_t>(count) + 1);
  for (int position = 0; position <= count; ++position) shares.push_back(std::log2(weights[textAt(position)] / count));
  return shares;
}

double quantile(std::vector<double> values, double share) {
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace

NameWeighting::NameWeighting(const std::array<PartList, 3>& lists, LetterModel letters)
    : letters_(std::move(letters)) {
  for (int part = 0; part < 3; ++part) {
    log2Shares_[part] = log2TextShares(lists[part]);
    for (double share : log2Shares_[part]) boundFactors_[part].push_back(std::exp2((kCommonness - 1) * share));
  }
}

double NameWeighting::log2Listed(const PickedParts& picked) const {
  return log2Shares_[0][picked.first] + log2Shares_[1][picked.middle] + log2Shares_[2][picked.last];
}

double NameWeighting::log2Letters(const Candidate& candidate) const {
  return letters_.log2Chance(*candidate.lowered[0], *candidate.lowered[1], *candidate.lowered[2]);
}

double NameWeighting::log2Chance(const Candidate& candidate, double log2Letters) const {
  // A length's best letters count as 1: what is the same for every name of a length, the length
  // chances take care of, and so no candidate is kept more often than bound() says.
  const double best = candidate.length < bestLetters_.size() && std::isfinite(bestLetters_[candidate.length])
                          ? bestLetters_[candidate.length]
                          : bestLettersPerLetter_ * static_cast<double>(candidate.length + 1);
  const double letters = log2Letters - best;
  // The candidate was drawn as often as the lists make it: kept this often, it comes as often as
  // (listed x joins)^kCommonness x letters^likeness.
  return (kCommonness - 1) * log2Listed(candidate.picked) + kCommonness * std::log2(candidate.joinChance) +
         likeness_ * std::min(0.0, letters);
}

void NameWeighting::measure(const std::vector<Candidate>& sample) {
  std::vector<std::vector<double>> madeByLength;
  std::vector<double> letters;  // by candidate
  bestLetters_.clear();
  bestLettersPerLetter_ = -std::numeric_limits<double>::infinity();
  for (const Candidate& candidate : sample) {
    if (candidate.length >= madeByLength.size()) {
      madeByLength.resize(candidate.length + 1);
      bestLetters_.resize(candidate.length + 1, -std::numeric_limits<double>::infinity());
    }
    madeByLength[candidate.length].push_back(log2Listed(candidate.picked) + std::log2(candidate.joinChance));
    letters.push_back(log2Letters(candidate));
    bestLetters_[candidate.length] = std::max(bestLetters_[candidate.length], letters.back());
    bestLettersPerLetter_ = std::max(bestLettersPerLetter_, letters.back() / static_cast<double>(candidate.length + 1));
  }
  // A length the sample hardly holds has no rarest: a range may ask for it alone.
  rarest_.assign(madeByLength.size(), -std::numeric_limits<double>::infinity());
  for (std::size_t length = 0; length < madeByLength.size(); ++length) {
    if (madeByLength[length].size() < kMeasurableCandidates) continue;
    rarest_[length] = std::min(kLog2Rarest, quantile(std::move(madeByLength[length]), kMostRareShare));
  }

  // Each length its own scale: the length chances set how often each length comes, and so every
  // length keeps enough of its candidates to measure and to make.
  std::vector<std::vector<double>> chancesByLength(madeByLength.size());
  std::vector<double> chances;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const Candidate& candidate = sample[i];
    if (tooRare(candidate, log2Listed(candidate.picked) + std::log2(candidate.joinChance))) continue;
    chancesByLength[candidate.length].push_back(log2Chance(candidate, letters[i]));
    chances.push_back(chancesByLength[candidate.length].back());
  }
  const double scale = chances.empty() ? 0.0 : quantile(std::move(chances), kScaleShare);
  log2Scales_.assign(chancesByLength.size(), scale);
  for (std::size_t length = 0; length < chancesByLength.size(); ++length) {
    if (chancesByLength[length].size() >= kMeasurableCandidates) {
      log2Scales_[length] = quantile(std::move(chancesByLength[length]), kScaleShare);
    }
  }
  log2OtherScale_ = scale;
}

bool NameWeighting::tooRare(const Candidate& candidate, double log2Made) const {
  return candidate.length < rarest_.size() && log2Made < rarest_[candidate.length];
}

double NameWeighting::chance(const Candidate& candidate, bool example) const {
  if (!example && tooRare(candidate, log2Listed(candidate.picked) + std::log2(candidate.joinChance))) return 0.0;
  return std::min(1.0, std::exp2(log2Chance(candidate, log2Letters(candidate)) - log2Scale(candidate.length)));
}

bool NameWeighting::tooRare(const PickedParts& picked, std::size_t length) const {
  return length < rarest_.size() && log2Listed(picked) < rarest_[length];
}

double NameWeighting::log2Scale(std::size_t length) const {
  return length < log2Scales_.size() ? log2Scales_[length] : log2OtherScale_;
}

double NameWeighting::bound(const PickedParts& picked, std::size_t length) const {
  // The joins' chance^kCommonness and the letters' term are at most 1: what remains is
  // 2^((kCommonness - 1) x listed - scale), the parts' own factors times the length's.
  return std::min(1.0, boundFactors_[0][picked.first] * boundFactors_[1][picked.middle] *
                           boundFactors_[2][picked.last] * std::exp2(-log2Scale(length)));
}

}  // namespace wyrdling
