// A cheap stand-in for the English collation's sort keys, for entries made only of ASCII: one byte
// per character, its weight under the collation, so that comparing keys byte by byte gives the
// collation's own order. A large unsorted list spends most of its load in the collation.
#pragma once

#include <QCollator>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class AsciiOrder {
public:
  // The table for a collator, read from the collator itself; nothing when its language may join or
  // reorder ASCII letters (Czech "ch", Danish "aa" and the like), where one byte per character
  // cannot follow it, or where case, digits' values or punctuation weigh after the letters.
  // Only English, case-insensitive collators with the other options off qualify.
  static std::optional<AsciiOrder> of(const QCollator& collator);

  // The table every qualifying collator gives, known without opening one: creating a collator loads
  // ICU's collation data, a good part of the command line's start-up. A test proves it equals of().
  static const AsciiOrder& english();

  // The key of an ASCII-only text; false (and the key unspecified) for any other text. Characters
  // the collation ignores leave nothing in the key.
  bool key(QStringView text, std::string& key) const;

  bool operator==(const AsciiOrder&) const = default;

private:
  // 0 for an ignored character, else its rank among the weights, from 1 up.
  std::array<std::uint8_t, 128> weights_{};
};
