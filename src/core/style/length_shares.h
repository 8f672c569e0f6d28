// How long the example names are, so that names from learned lists can come in the examples'
// lengths: the join filter passes names of fewer joins more often, and the lists alone know nothing
// of which lengths are common. A learned file keeps it after "[stop]", beside the join filter.
#pragma once

#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace wyrdling {

class LengthShares {
public:
  // A candidate of a length no example has is kept this often: rarely, but a name longer than every
  // example can still be made.
  static constexpr double kUnknownLengthChance = 1.0 / 64;

  // The lengths of the example names, as the length filter counts them.
  static LengthShares fromNames(const QStringList& names);
  // The lengths in the records of a learned file's lengths section; nothing when they hold none, or
  // lengths beyond longestName, which no name of the file can have.
  static std::optional<LengthShares> fromRecords(const QStringList& records,
                                                 std::size_t longestName = std::numeric_limits<std::size_t>::max());
  // The records of that section.
  QStringList records() const;

  // The longest example's length.
  std::size_t longest() const { return counts_.size() - 1; }

  // How much fewer different names make a length come less often: a length of whose kept candidates
  // a share d are different comes d^kRepeatTilt as often as the examples have it. The lists make few
  // different names of three or four letters, and asked for as often as the examples have them, they
  // would come again and again. Set by bench/learn/run, where repeats fell the most while the
  // lengths stayed within 0.11 of the held-back names'.
  static constexpr double kRepeatTilt = 1.5;

  // For candidates that come in lengths 0..longest() as often as candidateShares says, the chance to
  // keep one of each length so that the kept ones have the examples' lengths, each tilted by its
  // share of different names (none given, or a length beyond them: 1): the length the candidates fall
  // short of most is always kept. A length too rare among the candidates to measure does not set
  // that scale. Empty when no measurable length is an example's: then every candidate is kept,
  // whatever its length.
  std::vector<double> keepChances(const std::vector<double>& candidateShares,
                                  const std::vector<double>& distinctShares = {}) const;

private:
  std::vector<long long> counts_;  // how many examples have each length
};

}  // namespace wyrdling
