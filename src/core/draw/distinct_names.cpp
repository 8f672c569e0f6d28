/*
 * Lists or collects every distinct name that passes a length range. Both listers group each part's
 * positions by length in ascending order. For a given first and middle length, the last-part
 * lengths that pass then form one contiguous run: a binary search finds its start, and the walk
 * ends where the range stops accepting. distinctPassingNames spells and deduplicates strings
 * itself and gives up above kDistinctNameListLimit. collectPassingNames hands every passing
 * combination and its spelling to SeenNames, which does the deduplication.
 */
#include "draw/distinct_names.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <unordered_set>

#include "draw/capitalise.h"
#include "draw/name_parts.h"
#include "draw/part_lengths.h"
#include "draw/seen_names.h"

namespace wyrdling {

namespace {

// A part's texts of one length, each once.
struct LengthGroup {
  long long length = 0;
  std::vector<const std::string*> texts;
};

// Ascending by length.
std::vector<LengthGroup> groupsByLength(const NameParts& parts, int part) {
  // std::map keeps the lengths ascending, which the lower_bound in firstAtLeast relies on.
  std::map<long long, std::vector<const std::string*>> byLength;
  // Views into the texts owned by parts, so a text that repeats within a part is grouped only at
  // its first position.
  std::unordered_set<std::string_view> seen;
  const std::vector<std::string>& texts = parts.spelling().texts(part);
  for (int position = 0; position < static_cast<int>(texts.size()); ++position) {
    if (seen.insert(texts[position]).second) byLength[parts.lengthAt(part, position)].push_back(&texts[position]);
  }
  std::vector<LengthGroup> groups;
  for (auto& [length, group] : byLength) groups.push_back({length, std::move(group)});
  return groups;
}

std::vector<LengthGroup>::const_iterator firstAtLeast(const std::vector<LengthGroup>& groups, long long length) {
  // Finds the first group of at least this length. For example, a range minimum of 8 with the
  // first two parts summing to 5 starts at the first last-part group of length 3 or more.
  return std::lower_bound(groups.begin(), groups.end(), length,
                          [](const LengthGroup& group, long long value) { return group.length < value; });
}

}  // namespace

std::uint64_t passingCombinations(const NameParts& parts, LengthRange range) {
  const std::array<LengthDistribution, 3> counts = {positionLengths(parts, 0), positionLengths(parts, 1),
                                                    positionLengths(parts, 2)};
  return passingWeight(counts, range).low();  // at most 32,768 cubed
}

std::optional<std::vector<std::string>> distinctPassingNames(const NameParts& parts, LengthRange range) {
  // Checked before anything is built, so a listing that would be too large costs only the length
  // distributions.
  if (passingCombinations(parts, range) > kDistinctNameListLimit) return std::nullopt;

  const std::array<std::vector<LengthGroup>, 3> groups = {groupsByLength(parts, 0), groupsByLength(parts, 1),
                                                          groupsByLength(parts, 2)};
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (const LengthGroup& first : groups[0]) {
    for (const LengthGroup& middle : groups[1]) {
      const long long firstTwo = first.length + middle.length;
      // range.min - firstTwo may be negative, and then the walk starts at the first group. Later
      // groups are only longer, so the first rejected length ends the walk: with range 8..10 and
      // firstTwo 5, lengths 3 to 5 pass and 6 stops it.
      for (auto last = firstAtLeast(groups[2], range.min - firstTwo);
           last != groups[2].end() && range.accepts(firstTwo + last->length); ++last) {
        for (const std::string* a : first.texts) {
          for (const std::string* b : middle.texts) {
            for (const std::string* c : last->texts) {
              // Texts are distinct within a part, but joined names can still coincide, as "ab"+"c"
              // and "a"+"bc" do.
              std::string name = *a + *b + *c;
              // Capitalising before the set check makes names that differ only in their first
              // letter's case count as one.
              if (parts.spelling().capitalises()) capitaliseFirstLetter(name);
              if (seen.insert(name).second) names.push_back(std::move(name));
            }
          }
        }
      }
    }
  }
  return names;
}

void collectPassingNames(const NameParts& parts, LengthRange range, SeenNames& seen) {
  std::array<std::map<long long, std::vector<int>>, 3> byLength;
  for (int part = 0; part < 3; ++part) {
    // Unlike groupsByLength, repeated texts keep all their positions; SeenNames decides whether
    // each spelled name is new.
    for (int position = 0; position < static_cast<int>(parts.spelling().texts(part).size()); ++position) {
      byLength[part][parts.lengthAt(part, position)].push_back(position);
    }
  }
  // One buffer is reused for every combination, so spelling allocates only when a name outgrows
  // it.
  std::string name;
  for (const auto& [firstLength, firsts] : byLength[0]) {
    for (const auto& [middleLength, middles] : byLength[1]) {
      for (auto last = byLength[2].lower_bound(range.min - firstLength - middleLength);
           last != byLength[2].end() && range.accepts(firstLength + middleLength + last->first); ++last) {
        for (int first : firsts) {
          for (int middle : middles) {
            for (int position : last->second) {
              const PickedParts picked{first, middle, position};
              name.clear();
              parts.spelling().appendName(name, picked);
              seen.insert(picked, name);
            }
          }
        }
      }
    }
  }
}

}  // namespace wyrdling
