#include "style/join_filter.h"

#include <algorithm>
#include <array>

namespace wyrdling {

using namespace letter_sequences;

namespace {

// Each record holds sequences of four code points, run together.
constexpr qsizetype kSequencesPerRecord = 32;

template <typename T>
void sortUnique(std::vector<T>& items) {
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  items.shrink_to_fit();
}

std::array<char32_t, kLetters> lettersOf(const Sequence& sequence) {
  return {codePointAt(sequence.first, 0), codePointAt(sequence.first, 1), codePointAt(sequence.first, 2),
          sequence.second};
}

}  // namespace

JoinFilter JoinFilter::fromNames(const QStringList& names) {
  JoinFilter filter;
  const std::vector<std::pair<Sequence, std::uint32_t>> counted = countedSequencesOf(names);
  filter.sequences_.reserve(counted.size());
  for (const auto& [sequence, times] : counted) filter.sequences_.push_back(sequence);
  filter.sortSequences();
  return filter;
}

std::optional<JoinFilter> JoinFilter::fromRecords(const QStringList& records) {
  JoinFilter filter;
  // Room for them all at once (a letter is one code unit or two): a vector that grows by doubling
  // would hold twice as much for a while.
  std::size_t codeUnits = 0;
  for (const QString& record : records) codeUnits += static_cast<std::size_t>(record.size());
  filter.sequences_.reserve(codeUnits / kLetters);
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
  threeLetters.reserve(2 * sequences_.size());
  for (const Sequence& sequence : sequences_) {
    const std::array<char32_t, kLetters> letters = lettersOf(sequence);
    threeLetters.push_back(sequence.first);
    threeLetters.push_back(packed(letters[1], letters[2], letters[3]));
  }
  sortUnique(threeLetters);
  sequenceTable_ = FlatSet<Sequence>(sequences_);
  threeLetterTable_ = FlatSet<std::uint64_t>(threeLetters);
}

void JoinFilter::widen() {
  if (wide_) return;
  wide_ = true;
  std::vector<std::uint64_t> twoLetters;
  twoLetters.reserve(3 * sequences_.size());
  for (const Sequence& sequence : sequences_) {
    const std::array<char32_t, kLetters> letters = lettersOf(sequence);
    for (std::size_t start = 0; start + 1 < kLetters; ++start) {
      twoLetters.push_back(packed(0, letters[start], letters[start + 1]));
    }
  }
  sortUnique(twoLetters);
  twoLetterTable_ = FlatSet<std::uint64_t>(twoLetters);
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
    if (crossesJoin(start, 3) && !threeLetterTable_.contains(packed(a, b, c)) &&
        !(wide_ && twoLetterTable_.contains(packed(0, a, b)) && twoLetterTable_.contains(packed(0, b, c)))) {
      return 0.0;
    }
    if (start + kLetters <= at.size() && crossesJoin(start, kLetters) &&
        !sequenceTable_.contains(Sequence{packed(a, b, c), at[start + 3]})) {
      chance *= kUnseenChance;
    }
  }
  return chance;
}

}  // namespace wyrdling
