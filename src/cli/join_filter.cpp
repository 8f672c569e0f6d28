/*
 * Builds a sorted set of three-code-point sequences, each lowered and packed into one 64-bit
 * number, either from example names or from the records a learned file keeps after "[stop]".
 * records writes the set back out in fixed-size groups. allows tests only the sequences that cross
 * a join between name parts, each by binary search. Sorting and deduplicating after every build is
 * what keeps that search correct.
 */
#include "cli/join_filter.h"

#include <algorithm>

namespace wyrdling {

namespace {

// The record that opens the sequences after "[stop]"; each record after it holds sequences of three
// code points, run together.
const QString kMarker = QStringLiteral("[joins]");
// Each record holds 32 sequences, that is 96 code points; the last record may hold fewer.
constexpr qsizetype kSequencesPerRecord = 32;

// Each code point takes 21 bits: a in bits 42 to 62, b in 21 to 41, c in 0 to 20. Numeric order of
// packed values is then order by a, then b, then c.
std::uint64_t packed(char32_t a, char32_t b, char32_t c) {
  return static_cast<std::uint64_t>(a) << 42 | static_cast<std::uint64_t>(b) << 21 | c;
}

char32_t codePointAt(std::uint64_t sequence, int index) {
  return static_cast<char32_t>(sequence >> (42 - 21 * index) & 0x1FFFFF);
}

// The binary search in holds needs sequences_ sorted; erasing the duplicates keeps each sequence
// once.
void sortUnique(std::vector<std::uint64_t>& sequences) {
  std::sort(sequences.begin(), sequences.end());
  sequences.erase(std::unique(sequences.begin(), sequences.end()), sequences.end());
}

}  // namespace

std::u32string JoinFilter::lowerCodePoints(const QString& text) {
  std::u32string lower;
  for (char32_t code : text.toUcs4()) lower.push_back(QChar::toLower(code));
  return lower;
}

JoinFilter JoinFilter::fromNames(const QStringList& names) {
  JoinFilter filter;
  for (const QString& name : names) {
    const std::u32string lower = lowerCodePoints(name);
    // Written as i + 3 <= size so that a name shorter than three code points adds nothing, without
    // unsigned underflow; "Ann" adds the one sequence "ann".
    for (std::size_t i = 0; i + 3 <= lower.size(); ++i) {
      filter.sequences_.push_back(packed(lower[i], lower[i + 1], lower[i + 2]));
    }
  }
  sortUnique(filter.sequences_);
  return filter;
}

std::optional<JoinFilter> JoinFilter::fromRecords(const QStringList& afterStop) {
  // With only the marker, the loop does not run and the result is a filter with no sequences.
  if (afterStop.isEmpty() || afterStop.front() != kMarker) return std::nullopt;
  JoinFilter filter;
  for (qsizetype record = 1; record < afterStop.size(); ++record) {
    const std::u32string codes = lowerCodePoints(afterStop[record]);
    if (codes.size() % 3 != 0) return std::nullopt;  // not what a learned file holds: no filter
    for (std::size_t i = 0; i < codes.size(); i += 3) filter.sequences_.push_back(packed(codes[i], codes[i + 1], codes[i + 2]));
  }
  sortUnique(filter.sequences_);
  return filter;
}

QStringList JoinFilter::records() const {
  QStringList records{kMarker};
  std::u32string record;
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    for (int index = 0; index < 3; ++index) record.push_back(codePointAt(sequences_[i], index));
    // A record closes after every 32nd sequence and after the last one; 70 sequences give records
    // of 32, 32 and 6. With no sequences, only the marker is returned.
    if ((i + 1) % kSequencesPerRecord == 0 || i + 1 == sequences_.size()) {
      records.push_back(QString::fromStdU32String(record));
      record.clear();
    }
  }
  return records;
}

bool JoinFilter::holds(char32_t a, char32_t b, char32_t c) const {
  return std::binary_search(sequences_.begin(), sequences_.end(), packed(a, b, c));
}

bool JoinFilter::allows(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const {
  const std::size_t firstEnd = first.size();
  const std::size_t middleEnd = firstEnd + middle.size();
  const std::size_t size = middleEnd + last.size();
  // Reads position i of the three parts run together, without building the joined string.
  const auto at = [&](std::size_t i) {
    return i < firstEnd ? first[i] : i < middleEnd ? middle[i - firstEnd] : last[i - middleEnd];
  };
  // A sequence crosses a join when it starts before a part's end and ends after it.
  const auto crossesJoin = [&](std::size_t start) {
    // For first "ab", middle "c" and last "de": firstEnd is 2, middleEnd is 3 and size is 5.
    // Starts 0 ("abc"), 1 ("bcd") and 2 ("cde") each reach over a join, so all three are tested.
    return (start < firstEnd && start + 2 >= firstEnd && firstEnd > 0) ||
           (start < middleEnd && start + 2 >= middleEnd && middleEnd > 0);
  };
  // When the parts hold fewer than three code points in all, nothing is tested and the name is
  // allowed.
  for (std::size_t start = 0; start + 3 <= size; ++start) {
    if (crossesJoin(start) && !holds(at(start), at(start + 1), at(start + 2))) return false;
  }
  return true;
}

}  // namespace wyrdling
