// The learned style as every program reads it: the sections after "[stop]" found by their markers
// whatever else a file keeps there, a damaged style told apart from a whole one, and a learned file
// that reads and writes back byte for byte.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "style/learned_sections.h"
#include "wyrdling/learned_style.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

TrailingRecord marker(const char* text) { return {QString::fromUtf8(text), true}; }
TrailingRecord text(const char* text) { return {QString::fromUtf8(text), false}; }

// Which sections were read, "L", "E", "C" and "S" for each in LearnedSection's order, and their records.
QString sectionsOf(const LearnedSections& sections) {
  QString read;
  const char* letters = "LECS";
  for (std::size_t section = 0; section < kLearnedSectionCount; ++section) {
    if (!sections.records[section]) continue;
    read += QLatin1Char(letters[section]) + sections.records[section]->join(u',') + u';';
  }
  return read;
}

const QStringList kExamples{"Astrid", "Sigrun", "Yngvar", "Ingrid", "Gunnar", "Sigurd", "Astrid"};

}  // namespace

TEST(LearnedSections, AreFoundByTheirMarkersAmongWhatElseAFileKeeps) {
  const struct {
    const char* what;
    std::vector<TrailingRecord> afterStop;
    const char* read;
    bool misordered;
  } cases[] = {
      {"a learned file", {marker("[lengths]"), text("0 1"), marker("[examples]"), text("abcd"),
                          marker("[sequence counts]"), text("1"), marker("[sequences]"), text(" ab ")},
       "L0 1;Eabcd;C1;S ab ;", false},
      {"a later version's section between them is left alone",
       {marker("[lengths]"), text("0 1"), marker("[future]"), text("xyz"), marker("[sequences]"), text(" ab ")},
       "L0 1;S ab ;", false},
      {"records before any section are nobody's", {text("odd"), marker("[examples]"), text("abcd")}, "Eabcd;", false},
      {"the sequences run to the end, a record like a marker among them",
       {marker("[sequences]"), text(" ab "), marker("[ab "), marker("[lengths]")}, "S ab ,[ab ,[lengths];", false},
      {"a marker that is escaped text opens nothing", {text("[lengths]"), text("0 1")}, "", false},
      {"a section twice is read from its first place", {marker("[examples]"), text("abcd"), marker("[examples]"), text("efgh")},
       "Eabcd;", true},
      {"sections out of order", {marker("[examples]"), text("abcd"), marker("[lengths]"), text("0 1")}, "L0 1;Eabcd;", true},
      {"nothing after [stop]", {}, "", false},
  };
  for (const auto& c : cases) {
    const LearnedSections sections = readLearnedSections(c.afterStop);
    EXPECT_EQ(sectionsOf(sections), QString::fromUtf8(c.read)) << c.what;
    EXPECT_EQ(sections.misordered, c.misordered) << c.what;
  }
}

TEST(LearnedStyle, ALearnedFileCarriesItAndWritesBackByteForByte) {
  const NameFile learned = learnNameFile(kExamples, QStringLiteral("Norse names"));
  const std::optional<LearnedStyle> style = LearnedStyle::of(learned);
  ASSERT_TRUE(style);
  EXPECT_FALSE(style->damaged());
  // Its sections in their order, each under its marker.
  QStringList markers;
  for (const TrailingRecord& record : learned.afterStop) {
    if (record.marker) markers << record.text;
  }
  EXPECT_EQ(markers, QStringList({"[lengths]", "[examples]", "[sequence counts]", "[sequences]"}));

  const QByteArray bytes = nameFileBytes(learned);
  const NameFile read = readNameFileBytes(bytes);
  EXPECT_TRUE(read.afterStop == learned.afterStop);
  EXPECT_EQ(nameFileBytes(read), bytes);
  EXPECT_TRUE(LearnedStyle::of(read));

  EXPECT_FALSE(LearnedStyle::of(NameFile{}));
  EXPECT_THROW(learnNameFile({" ", ""}, QString()), WyrdlingError);
}

TEST(LearnedStyle, AnOddRecordOrAMisplacedMarkerIsADamagedStyle) {
  const NameFile learned = learnNameFile(kExamples, QString());
  const auto damaged = [&](const std::function<void(std::vector<TrailingRecord>&)>& change) {
    NameFile file = learned;
    change(file.afterStop);
    const std::optional<LearnedStyle> style = LearnedStyle::of(file);
    return style && style->damaged();
  };
  EXPECT_TRUE(damaged([](auto& records) { records[1].text = QStringLiteral("0 x"); }));  // the lengths
  EXPECT_TRUE(damaged([](auto& records) { records.back().text += QStringLiteral("z"); }));  // a sequence cut short
  EXPECT_TRUE(damaged([](auto& records) { records.push_back(marker("[lengths]")); }));  // within the sequences
  EXPECT_TRUE(damaged([](auto& records) { std::swap(records[0], records[2]); }));        // the examples first
  EXPECT_FALSE(damaged([](auto& records) { records.insert(records.begin(), {marker("[future]"), text("x")}); }));
}

}  // namespace wyrdling
