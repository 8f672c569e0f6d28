/*
 * Keeps example names as 24-bit hashes of their lower-case code points. fromNames and fromRecords
 * both fill hashes_ and then call index, which sorts, drops duplicates and builds the lookup
 * table. records writes each hash as four base-64 digits, 32 hashes to a record, and fromRecords
 * reads them back. contains hashes the three parts one after another, which gives the same value
 * as hashing the joined name, so any split of the same letters matches.
 */
#include "style/example_names.h"

#include <QString>
#include <algorithm>
#include <string>

#include "style/letter_sequences.h"

namespace wyrdling {

namespace {

// Each record of the examples section holds hashes of kDigits characters each, run together.
constexpr qsizetype kHashesPerRecord = 32;
constexpr int kDigits = 4;
constexpr int kBitsPerDigit = 6;
// 64 digits that need no escaping in a record and never begin a marker.
constexpr char kDigitChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

int digitValue(char16_t c) {
  // A character outside ASCII becomes '\0', which lies past the 64 digits searched, so it gives
  // -1.
  const char* found = std::char_traits<char>::find(kDigitChars, 64, c < 128 ? static_cast<char>(c) : '\0');
  return found ? static_cast<int>(found - kDigitChars) : -1;
}

// FNV-1a over whole code points, then mixed so that the top 24 bits depend on every one of them.
class NameHash {
public:
  void add(const std::u32string& text) {
    for (char32_t code : text) hash_ = (hash_ ^ code) * 0x100000001B3ull;
  }
  std::uint32_t value() const {
    std::uint64_t mixed = hash_;
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCDull;
    mixed ^= mixed >> 33;
    // 4 digits of 6 bits: shifting by 40 keeps the top 24 bits.
    return static_cast<std::uint32_t>(mixed >> (64 - kDigits * kBitsPerDigit));
  }

private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

void ExampleNames::index() {
  std::sort(hashes_.begin(), hashes_.end());
  // Repeated names hash equal; FlatSet needs each key once.
  hashes_.erase(std::unique(hashes_.begin(), hashes_.end()), hashes_.end());
  table_ = FlatSet<std::uint32_t>(hashes_);
}

ExampleNames ExampleNames::fromNames(const QStringList& names) {
  ExampleNames examples;
  examples.hashes_.reserve(static_cast<std::size_t>(names.size()));
  for (const QString& name : names) {
    NameHash hash;
    hash.add(letter_sequences::lowerCodePoints(name));
    examples.hashes_.push_back(hash.value());
  }
  examples.index();
  return examples;
}

std::optional<ExampleNames> ExampleNames::fromRecords(const QStringList& records) {
  ExampleNames examples;
  for (const QString& digits : records) {
    // One record of the wrong length rejects the whole section.
    if (digits.size() % kDigits != 0) return std::nullopt;  // not what a learned file holds: no examples
    for (qsizetype start = 0; start < digits.size(); start += kDigits) {
      std::uint32_t hash = 0;
      for (qsizetype i = start; i < start + kDigits; ++i) {
        const int value = digitValue(digits[i].unicode());
        if (value < 0) return std::nullopt;
        // Most significant digit first: "0010" gives 0, 0, 1, 0, so the hash is 1 << 6 = 64.
        hash = hash << kBitsPerDigit | static_cast<std::uint32_t>(value);
      }
      examples.hashes_.push_back(hash);
    }
  }
  // An empty section counts as no examples.
  if (examples.hashes_.empty()) return std::nullopt;
  examples.index();
  return examples;
}

QStringList ExampleNames::records() const {
  QStringList records;
  QString record;
  for (std::size_t i = 0; i < hashes_.size(); ++i) {
    for (int digit = kDigits - 1; digit >= 0; --digit) {
      // The reverse of fromRecords: a hash of 64 writes "0010".
      record += QLatin1Char(kDigitChars[hashes_[i] >> (digit * kBitsPerDigit) & 63]);
    }
    // The last record may hold fewer than 32 hashes.
    if ((i + 1) % kHashesPerRecord == 0 || i + 1 == hashes_.size()) {
      records.push_back(record);
      record.clear();
    }
  }
  return records;
}

bool ExampleNames::contains(const std::u32string& first, const std::u32string& middle,
                            const std::u32string& last) const {
  NameHash hash;
  hash.add(first);
  hash.add(middle);
  hash.add(last);
  return table_.contains(hash.value());
}

}  // namespace wyrdling
