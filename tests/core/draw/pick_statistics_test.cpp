// The exact chances behind --stats: position weights against every value of r, and the combined
// length distributions against a plain walk over every combination of positions.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <set>

#include "draw/name_drawer.h"
#include "draw/pick_statistics.h"
#include "support/part_lists.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

// For 100,000 draws, next() times kRandomValueCount must be a whole number below that count; the
// exact tallies below hold only if r never takes any other value.
TEST(PickStatistics, TheRandomSourceGivesWholeMultiplesOfTwoToTheMinus24) {
  ClockSeededRandom random;
  random.seed(12345);
  for (int i = 0; i < 100000; ++i) {
    const double scaled = static_cast<double>(random.next()) * static_cast<double>(kRandomValueCount);
    ASSERT_EQ(scaled, static_cast<double>(static_cast<std::int64_t>(scaled)));
    ASSERT_LT(scaled, static_cast<double>(kRandomValueCount));
  }
}

TEST(PickStatistics, PositionWeightsCountEveryValueTheRandomSourceCanGive) {
  // counted has count + 1 slots, one for each position pickPosition may return, and the counts run
  // from an empty list to a large one.
  for (int count : {0, 1, 2, 3, 7, 500, 32767}) {
    SCOPED_TRACE(count);
    std::vector<std::int64_t> counted(static_cast<std::size_t>(count) + 1, 0);
    // Every k below 2^24 fits a float's 24-bit significand and 0x1p-24f is a power of two, so each
    // r = k·2^-24 is formed exactly.
    for (std::int64_t k = 0; k < kRandomValueCount; ++k) {
      ++counted[pickPosition(count, static_cast<float>(k) * 0x1p-24f)];
    }
    EXPECT_EQ(positionWeights(count), counted);
  }
  // By hand: one entry is picked for r <= 0.5, that is k = 0 .. 2^23.
  EXPECT_EQ(positionWeights(1), (std::vector<std::int64_t>{(1 << 23) + 1, (1 << 23) - 1}));
}

TEST(PickStatistics, PassingWeightAndLengthsMatchAWalkOverEveryCombination) {
  // A repeated entry, an empty list and an empty string give equal lengths from different
  // positions, and pieces of length zero.
  const std::array<PartList, 3> lists = {listOf({"A", "Bor", "Celeb", "Bor"}), listOf({}),
                                         listOf({"n", "el", "wen", "thrand", ""})};
  const std::array<std::vector<std::int64_t>, 3> weights = {
      positionWeights(lists[0].count()), positionWeights(lists[1].count()), positionWeights(lists[2].count())};
  const std::array<LengthDistribution, 3> picked = {pickedLengths(lists[0]), pickedLengths(lists[1]),
                                                    pickedLengths(lists[2])};
  const std::array<LengthDistribution, 3> positions = {positionLengths(lists[0]), positionLengths(lists[1]),
                                                       positionLengths(lists[2])};
  // The default range accepts every length (its pass chance below is 1/1); {0, 0} and the reversed
  // {5, 4} go through the same accepts() as the walk, so the library must agree however they are
  // judged.
  for (const LengthRange range : {LengthRange{}, LengthRange{0, 0}, LengthRange{4, 6}, LengthRange{8, 10},
                                  LengthRange{12, 100}, LengthRange{5, 4}}) {
    SCOPED_TRACE(testing::Message() << range.min << ".." << range.max);
    WideCount weight;
    std::uint64_t combinations = 0;
    std::set<long long> lengths;
    for (int a = 0; a <= lists[0].count(); ++a) {
      for (int b = 0; b <= lists[1].count(); ++b) {
        for (int c = 0; c <= lists[2].count(); ++c) {
          const long long length = lists[0].lengths()[a] + lists[1].lengths()[b] + lists[2].lengths()[c];
          if (!range.accepts(length)) continue;
          // Each list's weights add up to 2^24, so a triple's product can reach 2^72: the first
          // two multiply within 64 bits (at most 2^48), and the third goes through
          // WideCount::product.
          weight += WideCount::product(static_cast<std::uint64_t>(weights[0][a] * weights[1][b]),
                                       static_cast<std::uint64_t>(weights[2][c]));
          ++combinations;
          lengths.insert(length);
        }
      }
    }
    // Picked distributions weigh a length by its chance, and position distributions by how many
    // position triples give it.
    EXPECT_EQ(passingWeight(picked, range), weight);
    EXPECT_EQ(passingWeight(positions, range), WideCount(combinations));
    EXPECT_EQ(passingLengthCount(positions, range), static_cast<long long>(lengths.size()));
  }
  EXPECT_EQ(passChance(picked, LengthRange{}).ratio(), QStringLiteral("1/1"));
  // No name here is longer than 5 + 0 + 6 = 11 characters, so 100..200 passes nothing.
  EXPECT_EQ(passChance(picked, LengthRange{100, 200}).exactDecimal(), QStringLiteral("0"));
}

TEST(PickStatistics, WideCountsAndBinaryFractionsAreExact) {
  const std::uint64_t max = ~std::uint64_t{0};
  // (2^64 − 1)^2 = 2^128 − 2^65 + 1, whose high word 2^64 − 2 ends in the byte 0xFE checked below.
  EXPECT_EQ(WideCount::product(max, max).toDecimal(), QStringLiteral("340282366920938463426481119284349108225"));
  WideCount carried(max);
  // Adding 1 to 2^64 − 1 must carry into the next word, giving exactly 2^64.
  carried += WideCount(1);
  EXPECT_EQ(carried, WideCount(1).shiftedLeft(64));
  EXPECT_EQ(WideCount(0).toDecimal(), QStringLiteral("0"));
  EXPECT_EQ(WideCount::product(max, max).shiftedRight(64).lowBits(8), WideCount(0xFE));

  struct Case {
    std::uint64_t numerator;
    int exponent;
    const char* decimal;
    const char* ratio;
  };
  // Each case is numerator·2^-exponent: 6/16 reduces to 3/8, 16/16 to 1/1 and zero to 0/1, while
  // 2^-72 has exactly 72 decimal places and 2^72 as its denominator.
  const Case cases[] = {
      {6, 4, "0.375", "3/8"},
      {16, 4, "1", "1/1"},
      {0, 72, "0", "0/1"},
      {1, 72, "0.000000000000000000000211758236813575084767080625169910490512847900390625",
       "1/4722366482869645213696"},
  };
  for (const Case& c : cases) {
    const BinaryFraction fraction = BinaryFraction::reduced(c.numerator, c.exponent);
    EXPECT_EQ(fraction.exactDecimal(), QString::fromLatin1(c.decimal));
    EXPECT_EQ(fraction.ratio(), QString::fromLatin1(c.ratio));
  }
}

}  // namespace wyrdling
