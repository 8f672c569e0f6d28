#include "style/join_filter.h"

#include <algorithm>

namespace wyrdling {

using namespace letter_sequences;

namespace {

// Each record holds sequences of four code points, run together.
constexpr qsizetype kSequencesPerRecord = 32;

template <typename T>
void sortUnique(std::vector<T>& items) {
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
}

}  // namespace

JoinFilter JoinFilter::fromNames(const QStringList& names) {
  JoinFilter filter;
  for (const auto& [sequence, times] : countedSequencesOf(names)) filter.sequences_.push_back(sequence);
  filter.sortSequences();
  return filter;
}

std::optional<JoinFilter> JoinFilter::fromRecords(const QStringList& records) {
  JoinFilter filter;
  for (const QString& record : records) {
    const std::u32string codes = lowerCodePoints(record);
    if (codes.size() % kLetters != 0) return std::nullopt;  // not what a learned file holds: no filter
    for (std::size_t i = 0; i < codes.size(); i += kLetters) {
      filter.sequences_.push_back({packed(codes[i], codes[i + 1], codes[i + 2]), codes[i + 3]});
    }
  }
  filter.sortSequences();
  return filter;
}

void JoinFilter::sortSequences() {
  sortUnique(sequences_);
  // Every three-letter sequence of a name of two letters or more lies within one of its four-letter
  // ones; a name of one letter has no join to test.
  std::vector<std::uint64_t> threeLetters;
  std::vector<std::uint64_t> twoLetters;
  for (const Sequence& sequence : sequences_) {
    const char32_t letters[] = {codePointAt(sequence.first, 0), codePointAt(sequence.first, 1),
                                codePointAt(sequence.first, 2), sequence.second};
    threeLetters.push_back(sequence.first);
    threeLetters.push_back(packed(letters[1], letters[2], letters[3]));
    for (int start = 0; start < 3; ++start) twoLetters.push_back(packed(0, letters[start], letters[start + 1]));
  }
  sortUnique(threeLetters);
  sortUnique(twoLetters);
  sequenceTable_ = FlatTable<Sequence, bool>::setOf(sequences_);
  threeLetterTable_ = FlatTable<std::uint64_t, bool>::setOf(threeLetters);
  twoLetterTable_ = FlatTable<std::uint64_t, bool>::setOf(twoLetters);
}

QStringList JoinFilter::records() const {
  QStringList records;
  std::u32string record;
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    for (int index = 0; index < 3; ++index) record.push_back(codePointAt(sequences_[i].first, index));
    record.push_back(sequences_[i].second);
    if ((i + 1) % kSequencesPerRecord == 0 || i + 1 == sequences_.size()) {
      records.push_back(QString::fromStdU32String(record));
      record.clear();
    }
  }
  return records;
}

double JoinFilter::chance(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const {
  const MarkedName at(first, middle, last);
  // The joins: where a non-empty part follows another.
  std::size_t joins[2];
  std::size_t joinCount = 0;
  if (!first.empty() && !(middle.empty() && last.empty())) joins[joinCount++] = at.firstEnd();
  if (!middle.empty() && !last.empty()) joins[joinCount++] = at.middleEnd();
  const auto crossesJoin = [&](std::size_t start, std::size_t letters) {
    for (std::size_t join = 0; join < joinCount; ++join) {
      if (start < joins[join] && joins[join] < start + letters) return true;
    }
    return false;
  };

  double chance = 1.0;
  for (std::size_t start = 0; start + 3 <= at.size(); ++start) {
    const char32_t a = at[start], b = at[start + 1], c = at[start + 2];
    if (crossesJoin(start, 3) && !threeLetterTable_.valueOf(packed(a, b, c)) &&
        !(wide_ && twoLetterTable_.valueOf(packed(0, a, b)) && twoLetterTable_.valueOf(packed(0, b, c)))) {
      return 0.0;
    }
    if (start + kLetters <= at.size() && crossesJoin(start, kLetters) &&
        !sequenceTable_.valueOf(Sequence{packed(a, b, c), at[start + 3]})) {
      chance *= kUnseenChance;
    }
  }
  return chance;
}

}  // namespace wyrdling
