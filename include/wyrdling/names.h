// Drawing names from a name file, as the window, the command line and a game ask for them: as many
// as wanted, each within an optional length range, from a random source a seed makes repeatable.
// A learned file's names are drawn with its style (learned_style.h); any other file's by the pick
// rule alone. The same file and seed give the same names in every program that uses this library.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "wyrdling/length_filter.h"
#include "wyrdling/name_batch.h"
#include "wyrdling/name_file_value.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

class NameParts;

// An empty join is no name: a program that asks for names never gets one, so it passes no range.
// (The window's batch keeps every join, the empty one included.)
inline LengthRange namesOnly(LengthRange range) {
  range.min = std::max(range.min, 1);
  return range;
}

// How a name is spelled: its parts joined as they are (as the window shows them), or with its first
// letter in capitals (as wyrdling-names prints them).
enum class NameCase { AsJoined, FirstCapital };

// A name file made ready to draw from: its lists and style are read once, so that each draw costs
// only its names. It keeps its own copy of the file's lists.
class NameMaker {
public:
  explicit NameMaker(const NameFile& file, NameCase spelling = NameCase::AsJoined);
  ~NameMaker();
  NameMaker(NameMaker&&) noexcept;
  NameMaker& operator=(NameMaker&&) noexcept;

  // Whether the names are drawn with a learned style.
  bool drawsWithStyle() const;
  // Whether the file's learned style is damaged (LearnedStyle::damaged): its names are drawn with
  // what could be read of it.
  bool styleDamaged() const { return styleDamaged_; }

  // Up to count names, never an empty one. Fewer only when the range passes so few candidates that
  // the candidate budget runs out first; none when no name can pass it.
  QStringList names(long long count, ClockSeededRandom& random, LengthRange range = {}) const;
  // As names, but no name twice: for a party of characters, say. Fewer when the lists cannot make
  // count distinct names that pass the range, or when the candidate budget runs out.
  QStringList distinctNames(long long count, ClockSeededRandom& random, LengthRange range = {}) const;
  // A batch as the window shows it: re-seeds the source, then draws until 20 names pass the range
  // (an empty join among them), each longer than kLongestNameInBatch cut with an ellipsis.
  BatchResult batch(LengthRange range, ClockSeededRandom& random) const;

private:
  std::unique_ptr<NameParts> parts_;
  bool styleDamaged_ = false;
};

// NameMaker(file).names(count, random, range), for a single draw.
QStringList makeNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range = {});
// NameMaker(file).distinctNames(count, random, range), for a single draw.
QStringList makeDistinctNames(const NameFile& file, long long count, ClockSeededRandom& random,
                              LengthRange range = {});

}  // namespace wyrdling
