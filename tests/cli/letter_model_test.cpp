// The order-3 letter model a learned file keeps: each letter's chance after the three before it,
// and the records that keep its counts beside the join filter's sequences.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <cmath>

#include "cli/letter_model.h"

namespace wyrdling {

namespace {

double log2ChanceOf(const LetterModel& model, const char* first, const char* middle, const char* last) {
  return model.log2Chance(letter_sequences::lowerCodePoints(QString::fromUtf8(first)),
                          letter_sequences::lowerCodePoints(QString::fromUtf8(middle)),
                          letter_sequences::lowerCodePoints(QString::fromUtf8(last)));
}

}  // namespace

TEST(LetterModel, ALettersChanceIsHowOftenTheExamplesHaveItAfterTheLettersBeforeIt) {
  // One example, " ab ": three symbols (a, b and the edge); every context it has is seen once.
  const LetterModel model = LetterModel::fromNames({"Ab"});
  const double k = LetterModel::kSmoothing;
  const double seen = std::log2((1 + k) / (1 + 3 * k));
  const struct {
    const char* first;
    const char* middle;
    const char* last;
    double log2Chance;
  } cases[] = {
      {"A", "", "b", 3 * seen},  // a after the edge, b after " a", the end after " ab"
      {"", "AB", "", 3 * seen},  // whatever its case and wherever its parts split
      // b never starts a name, and " b" and " ba" are contexts the example lacks.
      {"B", "", "a", std::log2(k / (1 + 3 * k)) + 2 * std::log2(k / (3 * k))},
      {"A", "b", "b", 2 * seen + std::log2(k / (1 + 3 * k)) + std::log2(k / (3 * k))},  // " ab" ends there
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
  EXPECT_EQ(model.records(), QStringList({"[sequence counts]", "1 1 1 2 1 2 1 1"}));
  EXPECT_EQ(joins.records(), QStringList({"[sequences]", " ann han ottannahannnna ottotto "}));

  const QStringList afterStop = QStringList{"[lengths]", "0 0 0 0 2 1"} + model.records() + joins.records();
  const std::optional<LetterModel> kept = LetterModel::fromRecords(afterStop, joins);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), model.records());
  for (const char* name : {"Anna", "Otto", "Hotto", "Xyz"}) {
    EXPECT_DOUBLE_EQ(log2ChanceOf(*kept, name, "", ""), log2ChanceOf(model, name, "", "")) << name;
  }

  // What a learned file does not write is no model: the counts must fit the sequences one for one.
  for (const QStringList& counts :
       {QStringList{}, QStringList{"[sequence counts]"}, QStringList{"[sequence counts]", "1 1 1 2 1 2 1"},
        QStringList{"[sequence counts]", "1 1 1 2 1 2 1 1 1"}, QStringList{"[sequence counts]", "1 1 1 2 1 2 1 0"},
        QStringList{"[sequence counts]", "1 1 1 2 1 2 1 -1"}, QStringList{"[sequence counts]", "1 1 1 2 1 2 1 x"},
        QStringList{"[sequence counts]", "1 1 1 2 1 2 1  1"},
        QStringList{"[sequence counts]", "1 1 1 2 1 2 1 9999999999"},
        QStringList{"[sequence counts]", ""}}) {
    EXPECT_FALSE(LetterModel::fromRecords(counts + joins.records(), joins)) << counts.join(u'|').toStdString();
  }
  // Counts may come in several records.
  EXPECT_TRUE(
      LetterModel::fromRecords(QStringList{"[sequence counts]", "1 1 1 2", "1 2 1 1"} + joins.records(), joins));
}

}  // namespace wyrdling
