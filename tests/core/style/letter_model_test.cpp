// The order-3 letter model a learned file keeps: each letter's chance after the three before it,
// and the records that keep its counts beside the join filter's sequences.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <cmath>
#include <numbers>

#include "style/letter_model.h"

namespace wyrdling {

namespace {

double log2ChanceOf(const LetterModel& model, const char* first, const char* middle, const char* last) {
  return model.log2Chance(letter_sequences::lowerCodePoints(QString::fromUtf8(first)),
                          letter_sequences::lowerCodePoints(QString::fromUtf8(middle)),
                          letter_sequences::lowerCodePoints(QString::fromUtf8(last)));
}

}  // namespace

TEST(LetterModel, ASequencesWorthIsWhatANewListAFifthAsLongIsExpectedToGiveIt) {
  // Held 5 times, it comes once in the new list on average: e^-1 x sum of log2(times + 1) / times!.
  EXPECT_NEAR(LetterModel::expectedLog2(5, 1), 0.8272453891530049, 1e-9);
  // Held once, the new list most likely lacks it: far below log2(1 x 0.2 + 0.1).
  EXPECT_NEAR(LetterModel::expectedLog2(1, 0.1), -2.6778235177397107, 1e-9);
  EXPECT_DOUBLE_EQ(LetterModel::expectedLog2(0, 0.1), std::log2(0.1));
  // Common ones are worth about their share of the count, and large counts follow on from small
  // ones without a step, however the expectation is worked out.
  EXPECT_NEAR(LetterModel::expectedLog2(50000, 0.1), std::log2(10000.1), 1e-4);
  double below = LetterModel::expectedLog2(0, 3);
  for (double count = 1; count < 5000; count += 7) {
    const double worth = LetterModel::expectedLog2(count, 3);
    EXPECT_GT(worth, below) << count;
    below = worth;
  }
  for (double count : {100, 1000, 2500, 4000}) {
    const double slope = 0.2 / ((0.2 * count + 3) * std::numbers::ln2);
    EXPECT_NEAR(LetterModel::expectedLog2(count + 1, 3) - LetterModel::expectedLog2(count - 1, 3), 2 * slope,
                0.05 * slope)
        << count;
  }
}

TEST(LetterModel, ALettersChanceIsHowOftenTheExamplesHaveItAfterTheLettersBeforeIt) {
  // One example, " ab ": three symbols (a, b and the edge); every context it has is seen once.
  const LetterModel model = LetterModel::fromNames({"Ab"});
  const double k = LetterModel::kSmoothing;
  const double context = LetterModel::expectedLog2(1, 3 * k);
  const double seen = LetterModel::expectedLog2(1, k) - context;
  const double unseen = std::log2(k) - context;
  const double unseenContext = std::log2(k / (3 * k));
  const struct {
    const char* first;
    const char* middle;
    const char* last;
    double log2Chance;
  } cases[] = {
      {"A", "", "b", 3 * seen},  // a after the edge, b after " a", the end after " ab"
      {"", "AB", "", 3 * seen},  // whatever its case and wherever its parts split
      // b never starts a name, and " b" and " ba" are contexts the example lacks.
      {"B", "", "a", unseen + 2 * unseenContext},
      {"A", "b", "b", 2 * seen + unseen + unseenContext},  // " ab" ends there
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(log2ChanceOf(model, c.first, c.middle, c.last), c.log2Chance, 1e-12)
        << c.first << '|' << c.middle << '|' << c.last;
  }
  // Letters more examples share score higher.
  const LetterModel names = LetterModel::fromNames({"Anna", "Hanna", "Johanna", "Otto"});
  EXPECT_GT(log2ChanceOf(names, "Jo", "", "anna"), log2ChanceOf(names, "Jo", "", "otto"));
}

TEST(LetterModel, ALearnedFileKeepsTheCountsInTheOrderOfTheJoinFiltersSequences) {
  const QStringList examples{"Anna", "Hanna", "Otto"};
  const LetterModel model = LetterModel::fromNames(examples);
  const JoinFilter joins = JoinFilter::fromNames(examples);
  // " ann", " han", " ott", "anna", "hann", "nna " (in both Anna and Hanna), "otto", "tto ".
  EXPECT_EQ(model.records(), QStringList({"1 1 1 2 1 2 1 1"}));
  EXPECT_EQ(joins.records(), QStringList({" ann han ottannahannnna ottotto "}));

  const std::optional<LetterModel> kept = LetterModel::fromRecords(model.records(), joins);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), model.records());
  for (const char* name : {"Anna", "Otto", "Hotto", "Xyz"}) {
    EXPECT_DOUBLE_EQ(log2ChanceOf(*kept, name, "", ""), log2ChanceOf(model, name, "", "")) << name;
  }

  // What a learned file does not write is no model: the counts must fit the sequences one for one.
  for (const QStringList& counts :
       {QStringList{}, QStringList{"1 1 1 2 1 2 1"}, QStringList{"1 1 1 2 1 2 1 1 1"}, QStringList{"1 1 1 2 1 2 1 0"},
        QStringList{"1 1 1 2 1 2 1 -1"}, QStringList{"1 1 1 2 1 2 1 x"}, QStringList{"1 1 1 2 1 2 1  1"},
        QStringList{"1 1 1 2 1 2 1 9999999999"}, QStringList{""}}) {
    EXPECT_FALSE(LetterModel::fromRecords(counts, joins)) << counts.join(u'|').toStdString();
  }
  // Counts may come in several records.
  EXPECT_TRUE(LetterModel::fromRecords(QStringList{"1 1 1 2", "1 2 1 1"}, joins));
}

}  // namespace wyrdling
