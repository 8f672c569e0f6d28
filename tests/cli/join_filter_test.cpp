// The letter sequences that keep learned names' joins like the examples': how likely each join is to
// pass, and the records a learned file keeps them in.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "cli/join_filter.h"

namespace wyrdling {

TEST(JoinFilter, AJoinPassesByTheSequencesAcrossItThatTheExamplesHoldWhateverTheirCase) {
  const JoinFilter filter = JoinFilter::fromNames({"Karen", "Tomas", "Élan", "Lara", "Henno", "Anna"});
  const struct {
    const char* first;
    const char* middle;
    const char* last;
    double chance;
  } cases[] = {
      {"Ka", "", "ren", 1.0},
      {"To", "m", "as", 1.0},
      {"É", "la", "n", 1.0},
      {"TOM", "", "AS", 1.0},
      {"Tolk", "", "", 1.0},   // no join: nothing to test
      {"", "Tolk", "", 1.0},
      {"To", "", "ren", 0.0},  // tor
      {"Ka", "", "mas", 0.0},  // kam
      {"K", "a", "mas", 0.0},  // kam, across two joins
      {"A", "", "ra", 0.0},    // " ar": ara is in Lara, but no example begins so
      {"La", "", "r", 0.0},    // "ar ": no example ends so
      // ann and nno are the examples', the four letters anno are not: the join passes now and then.
      {"An", "", "no", JoinFilter::kUnseenChance},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(filter.chance(letter_sequences::lowerCodePoints(QString::fromUtf8(c.first)),
                                   letter_sequences::lowerCodePoints(QString::fromUtf8(c.middle)),
                                   letter_sequences::lowerCodePoints(QString::fromUtf8(c.last))),
                     c.chance)
        << c.first << '|' << c.middle << '|' << c.last;
  }
}

TEST(JoinFilter, ALearnedFileKeepsTheSequencesAfterOtherRecords) {
  const JoinFilter filter = JoinFilter::fromNames({"Anna", "Otto"});
  EXPECT_EQ(filter.records(), QStringList({"[sequences]", " ann ottannanna ottotto "}));

  const std::optional<JoinFilter> kept = JoinFilter::fromRecords(QStringList{"[lengths]", "0 0 0 0 2"} + filter.records());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), filter.records());
  // What a learned file did not write is no filter; the records of an earlier version are ignored.
  for (const QStringList& records : {QStringList{}, QStringList{"[other]", "abcd"}, QStringList{"[sequences]", "abc"},
                                     QStringList{"[joins]", "annnnaotttto"}}) {
    EXPECT_FALSE(JoinFilter::fromRecords(records)) << records.join(u' ').toStdString();
  }
}

}  // namespace wyrdling
