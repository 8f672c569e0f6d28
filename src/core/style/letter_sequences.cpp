/*
 * Names are turned into lower-case code points with an edge at each end, and every four-letter
 * window of them is counted. Windows gather in a block that is sorted and merged into one sorted
 * list of distinct sequences and their counts.
 */
#include "style/letter_sequences.h"

#include <QChar>
#include <QList>
#include <algorithm>

namespace wyrdling::letter_sequences {

std::u32string lowerCodePoints(const QString& text) {
  std::u32string lower;
  for (char32_t code : text.toUcs4()) lower.push_back(QChar::toLower(code));
  return lower;
}

namespace {

using Counted = std::vector<std::pair<Sequence, std::uint32_t>>;

// How many sequences are gathered before they are counted into the rest.
constexpr std::size_t kBlock = std::size_t{1} << 20;

// The block's sequences counted into counted, which stays in order; the block is emptied.
void countInto(std::vector<Sequence>& block, Counted& counted) {
  // Sorting puts equal sequences in runs, in the order counted keeps, so one forward pass merges
  // both lists.
  std::sort(block.begin(), block.end());
  Counted merged;
  merged.reserve(counted.size() + block.size());
  auto earlier = counted.begin();
  for (std::size_t i = 0; i < block.size();) {
    std::size_t end = i + 1;
    while (end < block.size() && block[end] == block[i]) ++end;
    const auto times = static_cast<std::uint32_t>(end - i);
    while (earlier != counted.end() && earlier->first < block[i]) merged.push_back(*earlier++);
    if (earlier != counted.end() && earlier->first == block[i]) {
      merged.push_back({block[i], earlier->second + times});
      ++earlier;
    } else {
      merged.push_back({block[i], times});
    }
    i = end;
  }
  merged.insert(merged.end(), earlier, counted.end());
  merged.shrink_to_fit();
  counted = std::move(merged);
  block.clear();
}

}  // namespace

std::vector<std::pair<Sequence, std::uint32_t>> countedSequencesOf(const QStringList& names) {
  Counted counted;
  std::vector<Sequence> block;
  for (const QString& name : names) {
    // "Al" becomes " al ", which gives one window: packed(' ', 'a', 'l') followed by ' '. A name
    // of n code points gives n - 1 windows, and an empty or one-letter name gives none.
    const std::u32string letters = kEdge + lowerCodePoints(name) + kEdge;
    for (std::size_t i = 0; i + kLetters <= letters.size(); ++i) {
      block.push_back({packed(letters[i], letters[i + 1], letters[i + 2]), letters[i + 3]});
    }
    if (block.size() >= kBlock) countInto(block, counted);
  }
  // The last block, smaller than kBlock, is counted here too.
  countInto(block, counted);
  return counted;
}

}  // namespace wyrdling::letter_sequences
