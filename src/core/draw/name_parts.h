// The three parts of the names every face draws: each drawn from its list by the pick rule, or held
// to a fixed text (the command line's), which is not drawn and takes no value from the random source;
// with what a learned style keeps names to, measured once on a fixed sample.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/name_drawer.h"
#include "draw/name_spelling.h"
#include "style/example_names.h"
#include "style/join_filter.h"
#include "style/length_shares.h"
#include "style/name_weighting.h"
#include "style/sample_variety.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

struct NameFile;
struct StyleModels;

// The fixed texts of the first, middle and last part; an empty optional means the part is drawn.
using FixedParts = std::array<std::optional<QString>, 3>;

class NameParts {
public:
  // capitalise: spell each name with its first letter in capitals (the window joins parts unchanged).
  // style: what a learned file keeps of its examples, for names to be kept by their joins' chance,
  // their length's, whether they are examples and how common and how like the examples they are; none
  // of it is used when a part is fixed, since a text of the user's own was never learned.
  NameParts(const NameFile& file, const FixedParts& fixed, bool capitalise = false, const StyleModels* style = nullptr);
  // The same, keeping the style's models themselves instead of a copy.
  NameParts(const NameFile& file, const FixedParts& fixed, bool capitalise, StyleModels&& style);
  NameParts(const NameParts&) = delete;
  NameParts& operator=(const NameParts&) = delete;

  template <typename Random>
  PickedParts draw(Random& random) const {
    if (!anyFixed_) return drawer_.draw(random);
    SkipFixedParts<Random> skipping(random, fixed_);
    return drawer_.draw(skipping);
  }

  long long length(const PickedParts& picked) const { return drawer_.length(picked) + fixedLength_; }

  // Whether every candidate is printed: there is nothing learned to keep names to.
  bool keepsEveryCandidate() const { return !joins_ && !lengths_ && !examples_; }
  // How likely the picked parts are to be kept for their joins, whether they are an example and how
  // common and how like the examples their name is; lengthChances come on top.
  double candidateChance(const PickedParts& picked) const;
  // A chance no smaller than candidateChance, quick to tell: 1 unless candidates are weighted.
  double candidateChanceBound(const PickedParts& picked) const {
    return weighting_ ? weighting_->bound(picked, static_cast<std::size_t>(length(picked))) : 1.0;
  }
  // The chance to keep a candidate of each length, so that the names the range passes come in the
  // examples' lengths as far as it lets them, a length of few different names less often; empty
  // without the examples' lengths.
  std::vector<double> lengthChances(LengthRange range) const;
  // How likely the joins of the picked parts are to be kept: 0 when they read unlike the examples,
  // 1 without a join filter.
  double joinChance(const PickedParts& picked) const {
    return joins_ ? joins_->chance(lowered_[0][picked.first], lowered_[1][picked.middle], lowered_[2][picked.last]) : 1.0;
  }
  // How likely the picked parts are to be kept for what they make: rarely when it is an example.
  double exampleChance(const PickedParts& picked) const {
    const bool example =
        examples_ && examples_->contains(lowered_[0][picked.first], lowered_[1][picked.middle], lowered_[2][picked.last]);
    return example ? ExampleNames::kKeepChance : 1.0;
  }

  // How the names are written out.
  const NameSpelling& spelling() const { return spelling_; }
  // The name as joined, or its first `longest` characters and an ellipsis (NameDrawer::name).
  QString joinedName(const PickedParts& picked, qsizetype longest) const { return drawer_.name(picked, longest); }

  // Whether any candidate at all can pass the range: decided exactly, as the window decides it.
  bool canPass(LengthRange range) const;

  bool isFixed(int part) const { return fixed_[part]; }
  // The list a part is drawn from; empty for a fixed part.
  const PartList& list(int part) const { return lists_[part]; }
  int entryCount(int part) const { return lists_[part].count(); }
  // The length of a part's position: positions 0..count of its list (the last one the empty part),
  // or for a fixed part its text's length.
  long long lengthAt(int part, int position) const;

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

  void measureCandidates();
  // Measures the weighting and the lengths on the sample, with the joins as they stand.
  SampleVariety measureSample(const std::vector<PickedParts>& candidates);
  std::array<const std::u32string*, 3> loweredParts(const PickedParts& picked) const {
    return {&lowered_[0][picked.first], &lowered_[1][picked.middle], &lowered_[2][picked.last]};
  }

  std::array<PartList, 3> lists_;
  std::array<bool, 3> fixed_{};
  std::array<std::int32_t, 3> fixedLengths_{};
  bool anyFixed_ = false;
  long long fixedLength_ = 0;
  NameSpelling spelling_;
  std::optional<JoinFilter> joins_;
  std::optional<ExampleNames> examples_;
  std::optional<NameWeighting> weighting_;
  std::array<std::vector<std::u32string>, 3> lowered_;  // each position's text for the joins and the examples
  std::optional<LengthShares> lengths_;
  std::vector<double> candidateLengths_;  // how often candidateChance keeps a candidate of each length
  // By length: the share of the kept candidates that are different names.
  std::vector<double> distinctShares_;
  NameDrawer drawer_;  // over lists_, so declared after them
};

}  // namespace wyrdling
