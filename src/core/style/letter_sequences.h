// Four-letter sequences of names, without case and with a space at each end, as the join filter and
// the letter model of a learned file keep them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wyrdling::letter_sequences {

// What stands for the ends of a name, so that a sequence near one is known as the examples begin and end.
constexpr char32_t kEdge = U' ';
constexpr std::size_t kLetters = 4;

// Three code points in one number; a code point has at most 21 bits.
inline std::uint64_t packed(char32_t a, char32_t b, char32_t c) {
  return static_cast<std::uint64_t>(a) << 42 | static_cast<std::uint64_t>(b) << 21 | c;
}

inline char32_t codePointAt(std::uint64_t three, int index) {
  return static_cast<char32_t>(three >> (42 - 21 * index) & 0x1FFFFF);
}

// The first three code points packed, the fourth.
using Sequence = std::pair<std::uint64_t, char32_t>;

std::u32string lowerCodePoints(const QString& text);

// Every four-letter sequence of the names, marked, each once with how often they hold it, in order.
// Counted a block at a time: examples of millions of letters never hold every sequence at once.
std::vector<std::pair<Sequence, std::uint32_t>> countedSequencesOf(const QStringList& names);

// A name of three parts (code points in lower case) with an edge at each end, read in place:
// position 0 is the edge before it, the parts start at 1.
class MarkedName {
public:
  MarkedName(const std::u32string& first, const std::u32string& middle, const std::u32string& last)
      : first_(first),
        middle_(middle),
        last_(last),
        firstEnd_(1 + first.size()),
        middleEnd_(firstEnd_ + middle.size()),
        size_(middleEnd_ + last.size() + 1) {}

  std::size_t size() const { return size_; }
  std::size_t firstEnd() const { return firstEnd_; }    // where the middle part starts
  std::size_t middleEnd() const { return middleEnd_; }  // where the last part starts
  char32_t operator[](std::size_t i) const {
    if (i == 0 || i + 1 == size_) return kEdge;
    return i < firstEnd_ ? first_[i - 1] : i < middleEnd_ ? middle_[i - firstEnd_] : last_[i - middleEnd_];
  }

private:
  const std::u32string& first_;
  const std::u32string& middle_;
  const std::u32string& last_;
  std::size_t firstEnd_;
  std::size_t middleEnd_;
  std::size_t size_;
};

}  // namespace wyrdling::letter_sequences
