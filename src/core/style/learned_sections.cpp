#include "style/learned_sections.h"

#include "namefile/record_syntax.h"

namespace wyrdling {

namespace {

// By LearnedSection, in the order a learned file holds them.
const std::array<QString, kLearnedSectionCount> kMarkers = {
    QStringLiteral("[lengths]"), QStringLiteral("[examples]"), QStringLiteral("[sequence counts]"),
    QStringLiteral("[sequences]")};

std::optional<std::size_t> sectionOf(const TrailingRecord& record) {
  if (!record.marker) return std::nullopt;
  for (std::size_t section = 0; section < kMarkers.size(); ++section) {
    if (record.text == kMarkers[section]) return section;
  }
  return std::nullopt;
}

constexpr auto kSequences = static_cast<std::size_t>(LearnedSection::Sequences);

}  // namespace

bool LearnedSections::any() const {
  for (const std::optional<QStringList>& section : records) {
    if (section) return true;
  }
  return false;
}

LearnedSections readLearnedSections(const std::vector<TrailingRecord>& afterStop) {
  constexpr std::size_t kNone = kLearnedSectionCount;
  LearnedSections read;
  std::size_t current = kNone;  // the section being read
  std::size_t last = kNone;     // the last known marker's section
  for (const TrailingRecord& record : afterStop) {
    if (current == kSequences) {
      read.records[kSequences]->push_back(record.text);
      continue;
    }
    if (const std::optional<std::size_t> section = sectionOf(record)) {
      if (last != kNone && *section <= last) read.misordered = true;
      last = *section;
      // A section that comes again is read from its first place only.
      current = read.records[*section] ? kNone : *section;
      if (current != kNone) read.records[current].emplace();
      continue;
    }
    // Another marker opens a section of a later version's, which is not read.
    if (record.marker && beginsLikeMarker(record.text)) {
      current = kNone;
      continue;
    }
    if (current != kNone) read.records[current]->push_back(record.text);
  }
  return read;
}

std::vector<TrailingRecord> learnedSectionRecords(const std::array<QStringList, kLearnedSectionCount>& sections) {
  std::vector<TrailingRecord> records;
  for (std::size_t section = 0; section < kLearnedSectionCount; ++section) {
    records.push_back({kMarkers[section], true});
    // Written as the sections have always been: a record that begins with "[" unescaped, which the
    // sequences' reading to the end takes back as it was.
    for (const QString& text : sections[section]) records.push_back({text, beginsLikeMarker(text)});
  }
  return records;
}

}  // namespace wyrdling
