// The examples' lengths a learned file keeps, and the chances that bring candidates to them.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "style/length_shares.h"

namespace wyrdling {

TEST(LengthShares, ALearnedFileKeepsHowManyExamplesHaveEachLength) {
  // Lengths as the length filter counts them: a letter beyond the BMP is one character.
  const LengthShares shares = LengthShares::fromNames({"Ann", "Bo", "Kara", QString::fromUtf8("L\U0001D4B6"), "Jean-Luc"});
  EXPECT_EQ(shares.records(), QStringList({"0 0 2 1 1 0 0 0 1"}));
  EXPECT_EQ(shares.longest(), 8u);

  const std::optional<LengthShares> kept = LengthShares::fromRecords(shares.records());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), shares.records());
  // What a learned file did not write is no lengths to follow.
  for (const QStringList& records : {QStringList{}, QStringList{"0 2 x"}, QStringList{"0 -1 2"}, QStringList{"0 0"},
                                     QStringList{""}, QStringList{"0 9999999999 9999999999"}}) {
    EXPECT_FALSE(LengthShares::fromRecords(records)) << records.join(u'|').toStdString();
  }
}

TEST(LengthShares, ARecordOfLengthsNoNameOfTheFileCanHaveIsRefused) {
  // Lengths 0 to 2 for names of at most two characters; a fourth field is a length of 3.
  EXPECT_TRUE(LengthShares::fromRecords({"0 0 1"}, 2));
  EXPECT_FALSE(LengthShares::fromRecords({"0 0 1 0"}, 2));
  EXPECT_FALSE(LengthShares::fromRecords({"0 1"}, 0));
}

TEST(LengthShares, CandidatesAreKeptInTheExamplesLengths) {
  const LengthShares shares = *LengthShares::fromRecords({"0 0 1 1"});
  const double unknown = LengthShares::kUnknownLengthChance;
  const struct {
    std::vector<double> candidates;
    std::vector<double> chances;
    std::vector<double> distinct = {};
  } cases[] = {
      // Three times as many candidates of 2 as of 3: one in three of them is kept, every one of 3.
      {{0, 0, 3, 1}, {unknown, unknown, 1.0 / 3, 1}},
      // Lengths no example has are kept rarely, not never; beyond the longest example too (index 4).
      {{0, 5, 1, 1, 2}, {unknown, unknown, 1, 1, unknown}},
      // Too few candidates of 3 to measure: they do not make the candidates of 2 rare.
      {{0, 0, 1000, 1}, {unknown, unknown, 1, 1}},
      // No candidate of an example's length (as when a length range leaves none): nothing to follow.
      {{0, 4, 0, 0}, {}},
      {{0, 0, 0, 1, 5000}, {}},
      // A quarter of the candidates of 2 are different names: 2 is asked for 0.25^1.5 as often.
      {{0, 0, 1, 1}, {unknown, unknown, 0.125, 1}, {1, 1, 0.25, 1}},
      {{0, 0, 1, 1}, {unknown, unknown, 1, 0.125}, {1, 1, 1, 0.25}},
      // Lengths beyond the shares given are not tilted.
      {{0, 0, 3, 1}, {unknown, unknown, 1.0 / 3, 1}, {1, 1}},
  };
  for (const auto& c : cases) {
    const std::vector<double> chances = shares.keepChances(c.candidates, c.distinct);
    ASSERT_EQ(chances.size(), c.chances.size());
    for (std::size_t length = 0; length < chances.size(); ++length) {
      EXPECT_DOUBLE_EQ(chances[length], c.chances[length]) << "length " << length << " of case " << &c - cases;
    }
  }
}

}  // namespace wyrdling
