// A list of name parts that keeps itself in sorted order, as the three lists of a name file do.
// Positions run 0..count(); reading position count() (one past the last entry) gives the empty part.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "wyrdling/limits.h"

namespace wyrdling {

// How many entries have each length, in ascending order of length.
using LengthCounts = std::vector<std::pair<std::int32_t, int>>;

class PartList {
public:
  static constexpr int kMaxEntries = kMaxListEntries;

  int count() const { return static_cast<int>(entries_.size()); }
  bool isFull() const { return count() >= kMaxEntries; }

  // The entry at a position; the empty string for count() and for any position outside the list.
  QString at(int position) const;
  const QStringList& entries() const { return entries_; }

  // The entry's length in characters for positions 0..count(); lengths()[count()] is 0, the empty part.
  const std::int32_t* lengths() const { return lengths_.empty() ? &kNoLength : lengths_.data(); }
  // Kept up to date on every change.
  const LengthCounts& lengthCounts() const { return lengthCounts_; }

  // Inserts at the sorted place and returns the position. Throws ErrorNumber::ListFull when full.
  int add(const QString& entry);
  // The position add() would use, without adding.
  int sortedPosition(const QString& entry) const;
  void removeAt(int position);
  // Replaces the whole list, sorting once. Throws ErrorNumber::ListFull (and keeps nothing) past kMaxEntries.
  void assign(QStringList entries);

private:
  static constexpr std::int32_t kNoLength = 0;

  QStringList entries_;
  // One length per entry and a final 0; nothing at all until the first entry, so that an empty list,
  // as every new name file has three of, allocates nothing.
  std::vector<std::int32_t> lengths_;
  LengthCounts lengthCounts_;
};

// The order of entries, the same on every system and in every language: case ignored, a letter with an
// accent right after the plain letter, spaces and punctuation first, then digits, then Latin letters,
// then other scripts; ties broken by UTF-16 code units, so the same entries always come out in the same order.
bool partLess(const QString& a, const QString& b);

// Length of a name part as the length filter counts it: characters, a surrogate pair being one.
std::int32_t partLength(const QString& text);

}  // namespace wyrdling
