// How varied the names kept from the fixed sample of a learned file's candidates are: by length, the
// share of the kept candidates that are different names, and how many of a long run of names would
// repeat one made before them. The sample is drawn as the lists make candidates, and each candidate
// counts as often as it is kept.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace wyrdling {

class SampleVariety {
public:
  // A candidate of the sample, its name in lower case, kept with this chance (more than 0).
  void add(std::size_t length, const std::u32string& name, double chance);

  // By length, the share of the kept candidates that are different names; 1 for a length of fewer
  // kept candidates than fewest, too few to tell.
  std::vector<double> distinctShares(std::size_t fewest) const;

  // The expected share of count names that repeat a name made before them, when the candidates of
  // each length are kept a further lengthChances[length] of the time (otherLengthChance beyond them).
  double repeatShare(const std::vector<double>& lengthChances, double otherLengthChance, double count) const;

private:
  struct Sums {
    double chances = 0;
    double squares = 0;  // of the chances
    void add(double chance) {
      chances += chance;
      squares += chance * chance;
    }
  };
  struct Length {
    std::unordered_map<std::u32string, Sums> names;
    Sums all;
    std::size_t kept = 0;
  };

  std::vector<Length> lengths_;
};

}  // namespace wyrdling
