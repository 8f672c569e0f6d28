// How often to keep a candidate from learned lists, beside its length: a name the lists and the
// joins make often is kept less often, so that names repeat less, and a name whose letters read like
// the examples as a whole more often, so that names read more like them. A name then comes about as
// often as (how often the lists and the joins make it)^kCommonness x (the letter model's
// chance)^kLikeness (kWideLikeness with widened joins): with kCommonness 0, as often as its letters
// say, however often the lists make it. A name they make less often than one time in 2^23 is not
// kept unless it is an example: flattening raises the rare names the examples support, not noise.
// The figures are set by bench/learn/run, where repeats fall the most while the names still score
// with the chain.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "lists/picked_parts.h"
#include "style/letter_model.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

class NameWeighting {
public:
  static constexpr double kCommonness = 0;
  static constexpr double kLikeness = 0.25;
  // With widened joins: the letters alone judge the joins the examples lack, so they count for more.
  static constexpr double kWideLikeness = 0.35;
  static constexpr double kLog2Rarest = -23;  // log2 of how often the rarest name kept is made
  // The largest share of the lists' candidates of a length kLog2Rarest may turn away, so that long
  // lists, whose names are all rare, and long names still come.
  static constexpr double kMostRareShare = 0.5;
  // Fewer candidates of a length than this in the sample set no rarest for it.
  static constexpr std::size_t kMeasurableCandidates = 64;
  // The share of a length's candidates below its scale: the few above it are kept every time, so
  // that the others are not kept only rarely.
  static constexpr double kScaleShare = 0.99;

  // A candidate as the lists' pick rule draws it, with its texts in lower case, its length and how
  // often its joins are kept.
  struct Candidate {
    PickedParts picked;
    std::array<const std::u32string*, 3> lowered;
    std::size_t length;
    double joinChance;
  };

  NameWeighting(const std::array<PartList, 3>& lists, LetterModel letters);

  // Sets each length's rarest kept and best letters, and the scale, from candidates the joins keep.
  void measure(const std::vector<Candidate>& sample);
  // For lists whose joins were widened: measure() again after it.
  void countLettersForWideJoins() { likeness_ = kWideLikeness; }
  // The chance to keep a candidate the joins do not turn away, their chance included; the example's
  // own chance comes on top.
  double chance(const Candidate& candidate, bool example) const;
  // A chance no smaller than chance(), from the pieces alone: most candidates are turned away by it
  // before their joins and letters are read.
  double bound(const PickedParts& picked, std::size_t length) const;
  // Whether the lists alone make the parts, of this length, too rarely to keep unless they are an
  // example: the joins' chance can only make them rarer.
  bool tooRare(const PickedParts& picked, std::size_t length) const;

private:
  double log2Listed(const PickedParts& picked) const;  // how often the lists' pick rule draws the parts
  double log2Letters(const Candidate& candidate) const;  // the letter model's chance
  double log2Chance(const Candidate& candidate, double log2Letters) const;  // before the scale and the rarest
  bool tooRare(const Candidate& candidate, double log2Made) const;
  double log2Scale(std::size_t length) const;

  std::array<std::vector<double>, 3> log2Shares_;  // by position: how often the pick rule draws its text
  std::array<std::vector<double>, 3> boundFactors_;  // by position: its share^(kCommonness - 1)
  LetterModel letters_;
  double likeness_ = kLikeness;
  std::vector<double> bestLetters_;  // by length: the sample's best log2 letter chance
  double bestLettersPerLetter_ = 0;  // for a length the sample lacks, by each letter and the end
  std::vector<double> rarest_;  // by length: log2 of the rarest kept
  std::vector<double> log2Scales_;  // by length
  double log2OtherScale_ = 0;        // for a length the sample lacks
};

}  // namespace wyrdling
