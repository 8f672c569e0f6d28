// Four-letter sequences of names, without case and with a space at each end, as the join filter and
// the letter model of a learned file keep them.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <utility>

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

// The name's code points in lower case with an edge at each end.
inline std::u32string marked(const QString& name) { return kEdge + lowerCodePoints(name) + kEdge; }

}  // namespace wyrdling::letter_sequences
