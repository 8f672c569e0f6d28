#include "draw/name_parts.h"

#include <algorithm>
#include <limits>

#include "style/letter_sequences.h"
#include "style/style_models.h"
#include "wyrdling/name_file_value.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

std::array<PartList, 3> drawnLists(const NameFile& file, const FixedParts& fixed) {
  std::array<PartList, 3> lists;
  for (int part = 0; part < 3; ++part) {
    if (!fixed[part]) lists[part] = file.list(kNameParts[part]);
  }
  return lists;
}

// Each part's positions in UTF-8: its list's entries and the empty part, or a fixed part's text alone.
std::array<std::vector<std::string>, 3> partTexts(const std::array<PartList, 3>& lists, const FixedParts& fixed) {
  std::array<std::vector<std::string>, 3> texts;
  for (int part = 0; part < 3; ++part) {
    if (fixed[part]) {
      texts[part] = {fixed[part]->toStdString()};
      continue;
    }
    texts[part].reserve(static_cast<std::size_t>(lists[part].count()) + 1);
    for (const QString& entry : lists[part].entries()) texts[part].push_back(entry.toStdString());
    texts[part].emplace_back();  // one past the last entry: the empty part
  }
  return texts;
}

constexpr std::uint64_t kSampleSeed = 1;
constexpr int kSampleCandidates = 32768;
// Lists of which a run of kRepeatRun names would repeat more than kMostRepeats with the examples'
// joins widen them (the wider joins cost some likeness, so only lists that make few names do).
// Set by bench/learn/run.
constexpr double kRepeatRun = 10000;
constexpr double kMostRepeats = 0.07;

int clampedToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

NameParts::NameParts(const NameFile& file, const FixedParts& fixed, bool capitalise, const StyleModels* style)
    : NameParts(file, fixed, capitalise, style ? StyleModels(*style) : StyleModels{}) {}

NameParts::NameParts(const NameFile& file, const FixedParts& fixed, bool capitalise, StyleModels&& style)
    : lists_(drawnLists(file, fixed)),
      spelling_(partTexts(lists_, fixed), capitalise),
      drawer_(lists_[0], lists_[1], lists_[2]) {
  for (int part = 0; part < 3; ++part) {
    fixed_[part] = fixed[part].has_value();
    if (fixed_[part]) {
      fixedLengths_[part] = partLength(*fixed[part]);
      fixedLength_ += fixedLengths_[part];
    }
  }
  anyFixed_ = fixed_[0] || fixed_[1] || fixed_[2];
  if (anyFixed_) return;
  joins_ = std::move(style.joins);
  examples_ = std::move(style.examples);
  lengths_ = std::move(style.lengths);
  if (joins_ || examples_) {
    for (int part = 0; part < 3; ++part) {
      for (const QString& entry : lists_[part].entries()) {
        lowered_[part].push_back(letter_sequences::lowerCodePoints(entry));
      }
      lowered_[part].emplace_back();
    }
  }
  if (joins_ && style.letters) weighting_.emplace(lists_, std::move(*style.letters));
  if (lengths_ || weighting_) measureCandidates();
}

double NameParts::candidateChance(const PickedParts& picked) const {
  const auto length = static_cast<std::size_t>(this->length(picked));
  // Too rare unless an example, before the joins are read; the joins turn most others away before
  // the name is hashed.
  if (weighting_ && weighting_->tooRare(picked, length) && exampleChance(picked) == 1.0) return 0;
  const double joins = joinChance(picked);
  if (joins == 0) return 0;
  const double examples = exampleChance(picked);
  if (!weighting_) return joins * examples;
  const NameWeighting::Candidate candidate{picked, loweredParts(picked), length, joins};
  return weighting_->chance(candidate, examples < 1.0) * examples;
}

void NameParts::measureCandidates() {
  // On a fixed sample, so that the same file keeps the same names and lengths on every run.
  ClockSeededRandom sample;
  sample.seed(kSampleSeed);
  std::vector<PickedParts> candidates(kSampleCandidates);
  for (PickedParts& picked : candidates) picked = drawer_.draw(sample);
  const SampleVariety variety = measureSample(candidates);
  // Lists that would repeat too often with the examples' joins widen them, and are measured again.
  if (weighting_) {
    const std::vector<double> chances = lengthChances(LengthRange{});
    const double otherLengths = chances.empty() ? 1.0 : LengthShares::kUnknownLengthChance;
    if (variety.repeatShare(chances, otherLengths, kRepeatRun) > kMostRepeats) {
      joins_->widen();
      weighting_->countLettersForWideJoins();
      measureSample(candidates);
    }
  }
}

SampleVariety NameParts::measureSample(const std::vector<PickedParts>& candidates) {
  if (weighting_) {
    std::vector<NameWeighting::Candidate> joined;
    for (const PickedParts& picked : candidates) {
      const double joins = joinChance(picked);
      if (joins > 0) joined.push_back({picked, loweredParts(picked), static_cast<std::size_t>(length(picked)), joins});
    }
    weighting_->measure(joined);
  }
  candidateLengths_.assign(lengths_ ? lengths_->longest() + 1 : 0, 0.0);
  SampleVariety variety;
  for (const PickedParts& picked : candidates) {
    const auto length = static_cast<std::size_t>(drawer_.length(picked));
    if (length >= candidateLengths_.size() && !weighting_) continue;
    const double chance = candidateChance(picked);
    if (length < candidateLengths_.size()) candidateLengths_[length] += chance;
    if (chance > 0 && weighting_) {
      variety.add(length, lowered_[0][picked.first] + lowered_[1][picked.middle] + lowered_[2][picked.last], chance);
    }
  }
  if (!candidateLengths_.empty()) candidateLengths_[0] = 0;  // three empty parts make no name
  // A length the sample hardly holds is not tilted: too few candidates to tell.
  distinctShares_ = variety.distinctShares(NameWeighting::kMeasurableCandidates);
  return variety;
}

std::vector<double> NameParts::lengthChances(LengthRange range) const {
  if (!lengths_) return {};
  std::vector<double> passing = candidateLengths_;
  for (std::size_t length = 0; length < passing.size(); ++length) {
    if (!range.accepts(static_cast<long long>(length))) passing[length] = 0;
  }
  return lengths_->keepChances(passing, distinctShares_);
}

bool NameParts::canPass(LengthRange range) const {
  const LengthRange drawnRange{clampedToInt(range.min - fixedLength_),
                               clampedToInt(static_cast<long long>(range.max) - fixedLength_)};
  return drawer_.canPass(drawnRange);
}

long long NameParts::lengthAt(int part, int position) const {
  return fixed_[part] ? fixedLengths_[part] : lists_[part].lengths()[position];
}

}  // namespace wyrdling
