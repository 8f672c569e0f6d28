// How often each four-letter sequence comes in the example names: an order-3 model of their letters,
// so that names from learned lists can be preferred for reading like the examples as a whole, not
// only at their joins. A letter's chance is the one a new list of names, a fifth as long as the
// examples, is expected to give it: such a list most likely lacks a sequence the examples hold once
// or twice, so the model does not trust rare sequences as the raw counts would, and a name built of
// them reads like few names. A learned file keeps the counts after "[stop]", in the order of the
// join filter's sequences, which they need: the window ignores them and a file it saves is without
// them.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "style/flat_table.h"
#include "style/join_filter.h"
#include "style/letter_sequences.h"

namespace wyrdling {

class LetterModel {
public:
  // What a sequence the new list does not hold counts for, so that no name is impossible.
  static constexpr double kSmoothing = 0.1;
  // How long the new list is, as a share of the examples. On bench/learn/run's English given names,
  // shares from 0.1 to 0.25 ranked names alike; from 0.5, trusting rare sequences more, worse.
  static constexpr double kNewListShare = 0.2;

  // The expected log2 of (how often a sequence comes in the new list + offset), for a sequence the
  // examples hold count times: the new list holds it a Poisson number of times, count x kNewListShare
  // on average.
  static double expectedLog2(double count, double offset);

  static LetterModel fromNames(const QStringList& names);
  // The counts in the records of a learned file's sequence counts section, one for each sequence of
  // its join filter; nothing when they hold none or do not fit the sequences.
  static std::optional<LetterModel> fromRecords(const QStringList& records, const JoinFilter& joins);
  // The records of that section.
  QStringList records() const;

  // The log2 chance of the name of these parts (code points in lower case), each letter and its end
  // by the three before it; a letter near the start by those it has.
  double log2Chance(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const;

private:
  using Sequence = letter_sequences::Sequence;

  explicit LetterModel(std::vector<std::pair<Sequence, std::uint32_t>> counts);

  std::vector<std::uint32_t> counts_;  // in the order of the sequences, as the records keep them
  // For each letter after each context the examples hold, the edge-started ones near a name's start
  // included, the expected log2 of its smoothed count in the new list; for each context, of its
  // count with the smoothing of every symbol (the letters known, and the end).
  FlatTable<Sequence, double> log2Followers_;
  FlatTable<std::uint64_t, double> log2Contexts_;
  double log2Unseen_ = 0;         // a letter no example has after its context
  double log2UnseenContext_ = 0;  // a context no example has
};

}  // namespace wyrdling
