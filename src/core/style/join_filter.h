// Letter sequences at the joins: the four-letter sequences (without case, a space at each end of a
// name) that the example names hold, so that names from learned lists can be kept to joins that
// read like the examples. Three weighted lists cannot carry it, so a learned file keeps it after
// "[stop]", where no reader of the lists looks.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "style/flat_table.h"
#include "style/letter_sequences.h"

namespace wyrdling {

class JoinFilter {
public:
  // A join whose three-letter sequences the examples hold but one of whose four-letter sequences
  // they do not passes this often: names go a little beyond the examples without reading unlike them.
  static constexpr double kUnseenChance = 0.4;

  // The sequences of the example names.
  static JoinFilter fromNames(const QStringList& names);
  // The filter in the records of a learned file's sequences section; nothing when they are not
  // what a learned file holds.
  static std::optional<JoinFilter> fromRecords(const QStringList& records);
  // The records of that section.
  QStringList records() const;

  // The chance that a name of these parts (code points in lower case, as lowerCodePoints gives them)
  // is kept: 0 when a three-letter sequence across a join between two of its non-empty parts is not
  // one the examples hold (widened: nor are both its two-letter sequences), else kUnseenChance for
  // each such four-letter sequence they do not hold. Sequences within a part are not tested: a part
  // is a piece of an example.
  double chance(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const;

  // From now on, a three-letter sequence the examples lack passes a join when both its two-letter
  // sequences are theirs: for lists that make too few different names with the examples' own.
  void widen();

  // The four-letter sequences, each once, in the order the records keep them.
  const std::vector<letter_sequences::Sequence>& sequences() const { return sequences_; }

private:
  using Sequence = letter_sequences::Sequence;

  void sortSequences();

  std::vector<Sequence> sequences_;  // sorted
  // For lookups: the sequences, and the three- and two-letter sequences within them (packed, a
  // two-letter one after a code point 0; only once widened).
  FlatSet<Sequence> sequenceTable_;
  FlatSet<std::uint64_t> threeLetterTable_;
  FlatSet<std::uint64_t> twoLetterTable_;
  bool wide_ = false;
};

}  // namespace wyrdling
