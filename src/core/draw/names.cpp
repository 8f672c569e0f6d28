/*
 * NameMaker wraps a NameParts built from a name file, with the file's learned style models when
 * LearnedStyle::of finds any. names() and distinctNames() narrow the range with namesOnly and
 * return empty on a nonpositive count or an unpassable range. Otherwise they hand the work to
 * drawNames or drawDistinctNames and convert each UTF-8 name to a QString. batch() reseeds the
 * random source and joins up to kBatchSize accepted names as CRLF-ended lines. makeNames and
 * makeDistinctNames build a throwaway maker for each call.
 */
#include "wyrdling/names.h"

#include <algorithm>

#include "draw/name_generation.h"
#include "draw/name_parts.h"
#include "style/style_models.h"
#include "wyrdling/learned_style.h"

namespace wyrdling {

namespace {

}  // namespace

NameMaker::NameMaker(const NameFile& file, NameCase spelling) {
  std::optional<LearnedStyle> style = LearnedStyle::of(file);
  // A style that exists but reports damage is still handed to NameParts; this flag only records
  // the damage.
  styleDamaged_ = style && style->damaged();
  const bool capitalise = spelling == NameCase::FirstCapital;
  parts_ = style ? std::make_unique<NameParts>(file, FixedParts{}, capitalise, std::move(*style).takeModels())
                 : std::make_unique<NameParts>(file, FixedParts{}, capitalise);
}
NameMaker::~NameMaker() = default;
NameMaker::NameMaker(NameMaker&&) noexcept = default;
NameMaker& NameMaker::operator=(NameMaker&&) noexcept = default;

bool NameMaker::drawsWithStyle() const { return !parts_->keepsEveryCandidate(); }

QStringList NameMaker::names(long long count, ClockSeededRandom& random, LengthRange range) const {
  range = namesOnly(range);
  QStringList names;
  // The early return keeps drawNames from ever running when no candidate can pass the range.
  if (count <= 0 || !parts_->canPass(range)) return names;
  std::string name;
  drawNames(*parts_, range, count, random, [&](const PickedParts& picked) {
    name.clear();
    parts_->spelling().appendName(name, picked);
    names.push_back(QString::fromStdString(name));
  });
  return names;
}

QStringList NameMaker::distinctNames(long long count, ClockSeededRandom& random, LengthRange range) const {
  range = namesOnly(range);
  QStringList names;
  if (count <= 0 || !parts_->canPass(range)) return names;
  bool everyName = false;
  drawDistinctNames(
      *parts_, range, count, random, [&](std::string_view name) { names.push_back(QString::fromUtf8(name)); },
      everyName);
  return names;
}

BatchResult NameMaker::batch(LengthRange range, ClockSeededRandom& random) const {
  BatchResult result;
  // The reseed comes before the check, so every batch starts from a fresh clock-derived state,
  // even one that ends Unattainable.
  random.reseed();
  if (!parts_->canPass(range)) {
    result.outcome = BatchOutcome::Unattainable;
    return result;
  }
  CandidateKeeping keeping(*parts_, range, random);
  result.candidates =
      drawPassing(*parts_, range, random, kBatchSize, kDefaultCandidateBudget, [&](const PickedParts& picked) {
        // With style models in use, a candidate the keeping rule rejects returns false: it is
        // neither written nor counted.
        if (!parts_->keepsEveryCandidate() && !keeping.keeps(picked)) return false;
        result.text += parts_->joinedName(picked, kLongestNameInBatch);
        result.text += QStringLiteral("\r\n");
        ++result.accepted;
        return true;
      });
  // Fewer than kBatchSize accepted names marks the batch Short; otherwise the outcome keeps its
  // default.
  if (result.accepted < kBatchSize) result.outcome = BatchOutcome::Short;
  return result;
}

QStringList makeNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range) {
  return NameMaker(file).names(count, random, range);
}

QStringList makeDistinctNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range) {
  return NameMaker(file).distinctNames(count, random, range);
}

}  // namespace wyrdling
