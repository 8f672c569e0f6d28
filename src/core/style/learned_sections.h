// What a learned file keeps after "[stop]": its sections, their markers and their order, read and
// written here and nowhere else. Each section is a marker, then its records; the sequences come last
// because their records, which may begin with "[", run to the end of the file. Records of sections
// no version here knows are left where they are: the name file keeps every record after "[stop]".
#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "wyrdling/name_file_value.h"

namespace wyrdling {

enum class LearnedSection { Lengths, Examples, SequenceCounts, Sequences };
inline constexpr std::size_t kLearnedSectionCount = 4;

// Each section's records without its marker, by LearnedSection; nothing for a section the file lacks.
struct LearnedSections {
  std::array<std::optional<QStringList>, kLearnedSectionCount> records;
  // A known marker came twice or out of order: the sections were read as far as they could be.
  bool misordered = false;

  const std::optional<QStringList>& operator[](LearnedSection section) const {
    return records[static_cast<std::size_t>(section)];
  }
  bool any() const;
};

LearnedSections readLearnedSections(const std::vector<TrailingRecord>& afterStop);

// The records after "[stop]" for these sections' records, each under its marker, in their order.
std::vector<TrailingRecord> learnedSectionRecords(const std::array<QStringList, kLearnedSectionCount>& sections);

}  // namespace wyrdling
