// How names from learned lists are kept: a name the lists make often less often than a rare one, and
// a name too rare for the examples to support not at all, unless it is an example.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "draw/name_parts.h"
#include "style/style_models.h"
#include "wyrdling/name_file_value.h"

namespace wyrdling {

namespace {

// The first list holds Ab `common` times and Zu once, the last list na `common` times and ri once.
NameFile commonAndRareLists(int common) {
  NameFile file;
  file.list(NamePart::First).assign(QStringList(common, QStringLiteral("Ab")) << QStringLiteral("Zu"));
  file.list(NamePart::Last).assign(QStringList(common, QStringLiteral("na")) << QStringLiteral("ri"));
  return file;
}

// The examples' joins let every name of the two lists through: Azuri holds zur and uri.
const QStringList kExamples{"Abna", "Abri", "Zuna", "Azuri"};

}  // namespace

TEST(NameWeighting, ANameTheListsMakeOftenIsKeptLessOftenAndOneTooRareNotAtAllUnlessItIsAnExample) {
  const auto parts = [](const NameFile& file, const QStringList& examples, bool letters) {
    StyleModels style;
    style.joins = JoinFilter::fromNames(examples);
    style.examples = ExampleNames::fromNames(examples);
    if (letters) style.letters = LetterModel::fromNames(examples);
    return std::make_unique<NameParts>(file, FixedParts{}, false, &style);
  };
  // With Ab and na nine times, the lists make Abna about ten times as often as Abri (both are
  // examples): kept less often, it comes about (ten times)^kCommonness as often, as far as its
  // letters go.
  const NameFile few = commonAndRareLists(9);
  const PickedParts abna{0, 0, 0}, abri{0, 0, 9};
  ASSERT_EQ(few.list(NamePart::Last).at(abri.last), QStringLiteral("ri"));
  const auto weighted = parts(few, kExamples, true);
  EXPECT_GT(weighted->candidateChance(abri), 3 * weighted->candidateChance(abna));
  EXPECT_GT(weighted->candidateChance(abna), 0.0);
  // A file without the sequence counts keeps names by their joins and examples alone, as before.
  const auto plain = parts(few, kExamples, false);
  EXPECT_EQ(plain->candidateChance(abri), plain->candidateChance(abna));

  // With them 4095 times, the lists make Zuri about once in 2^24 draws: too rare to keep.
  const NameFile many = commonAndRareLists(4095);
  const PickedParts zuri{4095, 0, 4095};
  ASSERT_EQ(many.list(NamePart::First).at(zuri.first), QStringLiteral("Zu"));
  EXPECT_EQ(parts(many, kExamples, true)->candidateChance(zuri), 0.0);
  EXPECT_GT(parts(many, kExamples, false)->candidateChance(zuri), 0.0);
  // An example is never too rare: every example can still be made.
  EXPECT_GT(parts(many, kExamples + QStringList{"Zuri"}, true)->candidateChance(zuri), 0.0);
}

}  // namespace wyrdling
