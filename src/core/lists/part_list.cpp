#include "wyrdling/part_list.h"

#include <algorithm>
#include <string>

#include "lists/ascii_order.h"
#include "lists/part_collation.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// An entry's ASCII key with its first 16 bytes packed into two numbers, most significant first, so
// that most comparisons are two integer compares on a small record sorted in place; the weights are
// never 0, so a shorter key sorts first. Longer keys keep the rest aside, looked up only on a tie.
struct PackedAsciiKey {
  std::uint64_t head[2];
  int entry;
};

// The cheap ASCII keys when every entry has one; they order exactly as the full keys do.
bool sortByAsciiKeys(QStringList& entries) {
  const QStringList& unchanged = entries;  // reads that never detach
  const AsciiOrder* order = &AsciiOrder::english();
  std::vector<PackedAsciiKey> keys;
  keys.reserve(static_cast<std::size_t>(entries.size()));
  std::vector<std::string> tails;  // the bytes past the 16th, by entry; made only when some key has them
  std::string key;
  for (int i = 0; i < entries.size(); ++i) {
    if (!order->key(unchanged[i], key)) return false;
    PackedAsciiKey packed{{0, 0}, i};
    for (std::size_t b = 0; b < key.size() && b < 16; ++b) {
      packed.head[b / 8] |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[b])) << (56 - 8 * (b % 8));
    }
    if (key.size() > 16) {
      tails.resize(static_cast<std::size_t>(entries.size()));
      tails[static_cast<std::size_t>(i)] = key.substr(16);
    }
    keys.push_back(packed);
  }

  const auto less = [&](const PackedAsciiKey& a, const PackedAsciiKey& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    if (!tails.empty()) {
      const int byTail = tails[static_cast<std::size_t>(a.entry)].compare(tails[static_cast<std::size_t>(b.entry)]);
      if (byTail != 0) return byTail < 0;
    }
    return unchanged[a.entry] < unchanged[b.entry];
  };
  // Files the program wrote are in order already, and checking is far cheaper than sorting.
  if (std::is_sorted(keys.begin(), keys.end(), less)) return true;
  std::sort(keys.begin(), keys.end(), less);
  QStringList sorted;
  sorted.reserve(entries.size());
  for (const PackedAsciiKey& packed : keys) sorted.push_back(std::move(entries[packed.entry]));
  entries = std::move(sorted);
  return true;
}

// Beyond ASCII: one full key per entry, made once.
void sortByCollationKeys(QStringList& entries) {
  const QStringList& unchanged = entries;  // reads that never detach
  std::vector<std::u32string> keys(static_cast<std::size_t>(entries.size()));
  for (qsizetype i = 0; i < entries.size(); ++i) collationKey(unchanged[i], keys[static_cast<std::size_t>(i)]);
  std::vector<int> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  const auto less = [&](int a, int b) {
    const int byKey = keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
    return byKey != 0 ? byKey < 0 : unchanged[a] < unchanged[b];
  };
  if (std::is_sorted(order.begin(), order.end(), less)) return;
  std::sort(order.begin(), order.end(), less);
  QStringList sorted;
  sorted.reserve(entries.size());
  for (const int entry : order) sorted.push_back(std::move(entries[entry]));
  entries = std::move(sorted);
}

// Returns whether the entries are known to be ASCII only.
bool sortEntries(QStringList& entries) {
  if (sortByAsciiKeys(entries)) return true;
  sortByCollationKeys(entries);
  return false;
}

void countLength(LengthCounts& counts, std::int32_t length) {
  const auto place = std::lower_bound(counts.begin(), counts.end(), std::pair(length, 0));
  if (place != counts.end() && place->first == length) {
    ++place->second;
  } else {
    counts.insert(place, {length, 1});
  }
}

void uncountLength(LengthCounts& counts, std::int32_t length) {
  const auto place = std::lower_bound(counts.begin(), counts.end(), std::pair(length, 0));
  if (--place->second == 0) counts.erase(place);
}

}  // namespace

bool partLess(const QString& a, const QString& b) {
  thread_local std::u32string keyOfA;
  thread_local std::u32string keyOfB;
  collationKey(a, keyOfA);
  collationKey(b, keyOfB);
  const int order = keyOfA.compare(keyOfB);
  if (order != 0) return order < 0;
  return a < b;
}

std::int32_t partLength(const QString& text) {
  // Every code unit counts but the second half of a surrogate pair.
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  std::int32_t length = static_cast<std::int32_t>(text.size());
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (QChar::isLowSurrogate(units[i]) && QChar::isHighSurrogate(units[i - 1])) --length;
  }
  return length;
}

QString PartList::at(int position) const {
  if (position < 0 || position >= count()) return QString();
  return entries_[position];
}

int PartList::sortedPosition(const QString& entry) const {
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry, partLess);
  return static_cast<int>(place - entries_.begin());
}

int PartList::add(const QString& entry) {
  if (isFull()) throw WyrdlingError(ErrorNumber::ListFull);
  const int position = sortedPosition(entry);
  const std::int32_t length = partLength(entry);
  entries_.insert(position, entry);
  if (lengths_.empty()) lengths_.push_back(0);
  lengths_.insert(lengths_.begin() + position, length);
  countLength(lengthCounts_, length);
  return position;
}

void PartList::removeAt(int position) {
  if (position < 0 || position >= count()) return;
  uncountLength(lengthCounts_, lengths_[position]);
  entries_.removeAt(position);
  lengths_.erase(lengths_.begin() + position);
}

void PartList::assign(QStringList entries) {
  if (entries.size() > kMaxEntries) throw WyrdlingError(ErrorNumber::ListFull);
  // An ASCII entry's length is its size: no need to read its text again, now scattered by the sort.
  const bool ascii = sortEntries(entries);

  lengths_.clear();
  lengthCounts_.clear();
  if (entries.isEmpty()) {
    entries_ = std::move(entries);
    return;
  }
  lengths_.reserve(entries.size() + 1);
  for (const QString& entry : entries) {
    lengths_.push_back(ascii ? static_cast<std::int32_t>(entry.size()) : partLength(entry));
  }
  // One count at most for each length up to the longest: room for all of them at once.
  const std::int32_t longest = *std::max_element(lengths_.begin(), lengths_.end());
  lengthCounts_.reserve(std::min(static_cast<std::size_t>(entries.size()), static_cast<std::size_t>(longest) + 1));
  for (const std::int32_t length : lengths_) countLength(lengthCounts_, length);
  lengths_.push_back(0);
  entries_ = std::move(entries);
}

}  // namespace wyrdling
