// How often each four-letter sequence comes in the example names: an order-3 model of their letters,
// so that names from learned lists can be preferred for reading like the examples as a whole, not
// only at their joins. A learned file keeps the counts after "[stop]", in the order of the join
// filter's sequences, which they need: the window ignores them and a file it saves is without them.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/flat_table.h"
#include "cli/join_filter.h"
#include "cli/letter_sequences.h"

namespace wyrdling {

class LetterModel {
public:
  // What a sequence the examples do not hold counts for, so that no name is impossible.
  static constexpr double kSmoothing = 0.1;

  static LetterModel fromNames(const QStringList& names);
  // The counts a learned file keeps after "[stop]" for the sequences of its join filter; nothing when
  // those records hold none or do not fit the sequences.
  static std::optional<LetterModel> fromRecords(const QStringList& afterStop, const JoinFilter& joins);
  // The records to keep after "[stop]", before the join filter's, which run to the end of the file.
  QStringList records() const;

  // The log2 chance of the name of these parts (code points in lower case), each letter and its end
  // by the three before it; a letter near the start by those it has.
  double log2Chance(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const;

private:
  using Sequence = letter_sequences::Sequence;

  explicit LetterModel(std::vector<std::pair<Sequence, std::uint32_t>> counts);

  std::vector<std::pair<Sequence, std::uint32_t>> counts_;  // sorted by sequence, as the records keep them
  // How often each letter comes after each context, the edge-started ones near a name's start
  // included, and how often each context comes.
  FlatTable<Sequence, double> followers_;
  FlatTable<std::uint64_t, double> contexts_;
  double symbols_ = 1;  // the letters known, and the end
};

}  // namespace wyrdling
