// How varied the names kept from a learned file's sample are: the share of different names of each
// length, and how many of a run of names would repeat.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "style/sample_variety.h"

namespace wyrdling {

namespace {

// The share of count names drawn alike from `different` names that repeat one before them.
double drawnAlike(double count, double different) {
  const double x = count / different;
  return 1 - (1 - std::exp(-x)) / x;
}

}  // namespace

TEST(SampleVariety, ComesFromThePairsOfCandidatesOfTheSameNameWeightedByTheirChances) {
  SampleVariety variety;
  // Length 2: of the twelve weighted pairs of different candidates, four are of the same name.
  for (const char32_t* name : {U"ab", U"ab", U"cd", U"cd"}) variety.add(2, name, 1.0);
  // Length 3: two names, once each: no pair is of the same name.
  variety.add(3, U"abc", 0.5);
  variety.add(3, U"abd", 0.5);

  EXPECT_EQ(variety.distinctShares(2), (std::vector<double>{1.0, 1.0, 0.5, 1.0}));
  EXPECT_EQ(variety.distinctShares(3), (std::vector<double>{1.0, 1.0, 0.5, 1.0}));  // too few of length 3
  EXPECT_EQ(variety.distinctShares(5), (std::vector<double>(4, 1.0)));

  // Length 2 alone: two names made are the same one time in three, as if from three names alike.
  EXPECT_NEAR(variety.repeatShare({0, 0, 1, 0}, 0, 10), drawnAlike(10, 3), 1e-12);
  EXPECT_DOUBLE_EQ(variety.repeatShare({0, 0, 0, 1}, 0, 10), 0.0);
  // Both: length 2 holds four fifths of the kept weight, so (4/5)^2 / 3 of the pairs are the same.
  EXPECT_NEAR(variety.repeatShare({}, 1, 10), drawnAlike(10, 3 / 0.64), 1e-12);
  // Kept a quarter as often, length 2 holds half the weight.
  EXPECT_NEAR(variety.repeatShare({0, 0, 0.25, 1}, 0, 10), drawnAlike(10, 12), 1e-12);
  EXPECT_DOUBLE_EQ(SampleVariety().repeatShare({}, 1, 10), 0.0);
}

TEST(SampleVariety, EstimatesTheRepeatsOfTheNamesTheChancesKeepFromARandomSample) {
  // 4,000 names, drawn alike; the first half kept every time, the others one time in four. Names are
  // made from the first half four times as often: two are the same with the chance
  // (2,000 x 0.8^2 / 2,000^2 + 2,000 x 0.2^2 / 2,000^2) = 0.68 / 2,000.
  std::mt19937 random(7);
  SampleVariety variety;
  for (int candidate = 0; candidate < 32768; ++candidate) {
    const auto name = static_cast<char32_t>(random() % 4000);
    variety.add(5, std::u32string(1, U'a' + name), name < 2000 ? 1.0 : 0.25);
  }
  const double expected = drawnAlike(1000, 2000 / 0.68);
  EXPECT_NEAR(variety.repeatShare({}, 1, 1000), expected, 0.05 * expected);
}

}  // namespace wyrdling
