// The letter sequences that keep learned names' joins like the examples': how likely each join is to
// pass, with the joins as they are and widened, and the records a learned file keeps them in.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "style/join_filter.h"

namespace wyrdling {

TEST(JoinFilter, AJoinPassesByTheSequencesAcrossItThatTheExamplesHoldWhateverTheirCase) {
  const JoinFilter filter = JoinFilter::fromNames({"Karen", "Tomas", "Élan", "Lara", "Henno", "Anna"});
  JoinFilter widened = filter;
  widened.widen();
  constexpr double kUnseen = JoinFilter::kUnseenChance;
  const struct {
    const char* first;
    const char* middle;
    const char* last;
    double chance;
    double widenedChance;
  } cases[] = {
      {"Ka", "", "ren", 1.0, 1.0},
      {"To", "m", "as", 1.0, 1.0},
      {"É", "la", "n", 1.0, 1.0},
      {"TOM", "", "AS", 1.0, 1.0},
      {"Tolk", "", "", 1.0, 1.0},   // no join: nothing to test
      {"", "Tolk", "", 1.0, 1.0},
      {"To", "", "ren", 0.0, 0.0},  // tor, and no example holds or
      {"Ka", "", "mas", 0.0, 0.0},  // kam, and no example holds am
      {"K", "a", "mas", 0.0, 0.0},  // kam, across two joins
      // " ar": ara is in Lara, but no example begins so; widened, " a" and ar are the examples', and
      // of the four-letter sequences " ara" is not.
      {"A", "", "ra", 0.0, kUnseen},
      {"La", "", "r", 0.0, 0.0},  // "ar ": no example ends so, nor with r
      // ann and nno are the examples', the four letters anno are not: the join passes now and then.
      {"An", "", "no", kUnseen, kUnseen},
      // kan: ka and an are the examples', and of " kan", kann and anna only anna.
      {"Ka", "", "nna", 0.0, kUnseen * kUnseen},
  };
  for (const auto& c : cases) {
    const auto lowered = [](const char* text) { return letter_sequences::lowerCodePoints(QString::fromUtf8(text)); };
    EXPECT_DOUBLE_EQ(filter.chance(lowered(c.first), lowered(c.middle), lowered(c.last)), c.chance)
        << c.first << '|' << c.middle << '|' << c.last;
    EXPECT_DOUBLE_EQ(widened.chance(lowered(c.first), lowered(c.middle), lowered(c.last)), c.widenedChance)
        << "widened: " << c.first << '|' << c.middle << '|' << c.last;
  }
}

TEST(JoinFilter, ALearnedFileKeepsTheSequencesFourLettersEach) {
  const JoinFilter filter = JoinFilter::fromNames({"Anna", "Otto"});
  EXPECT_EQ(filter.records(), QStringList({" ann ottannanna ottotto "}));

  const std::optional<JoinFilter> kept = JoinFilter::fromRecords(filter.records());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), filter.records());
  // What a learned file did not write is no filter.
  for (const QStringList& records : {QStringList{"abc"}, QStringList{"abcd", "abcde"}}) {
    EXPECT_FALSE(JoinFilter::fromRecords(records)) << records.join(u' ').toStdString();
  }
}

}  // namespace wyrdling
