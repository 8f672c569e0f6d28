// The examples a learned file keeps as hashes: which names they know, and the records that keep them.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "style/example_names.h"
#include "style/letter_sequences.h"

namespace wyrdling {

namespace {

// Each part is lowered into code points before the lookup, so the first, middle and last parts are
// compared without regard to case.
bool knows(const ExampleNames& examples, const char* first, const char* middle, const char* last) {
  return examples.contains(letter_sequences::lowerCodePoints(QString::fromUtf8(first)),
                           letter_sequences::lowerCodePoints(QString::fromUtf8(middle)),
                           letter_sequences::lowerCodePoints(QString::fromUtf8(last)));
}

}  // namespace

// A name is known when its three parts, joined, spell it. Where they split does not matter, so
// "Ka"+"ren" and "K"+"are"+"n" both match "Karen". A prefix such as "Kare", a lost hyphen or a
// lost accent does not match.
TEST(ExampleNames, AnExampleIsKnownWhateverItsCaseAndWhereItsPartsSplitIt) {
  const ExampleNames examples =
      ExampleNames::fromNames({"Karen", "Jean-Luc", QString::fromUtf8("Élodie"), QString::fromUtf8("L\U0001D4B6")});
  const struct {
    const char* first;
    const char* middle;
    const char* last;
    bool example;
  } cases[] = {
      {"Ka", "", "ren", true},
      {"K", "are", "n", true},
      {"", "", "KAREN", true},
      {"Jean", "-", "Luc", true},
      {"É", "lo", "die", true},
      {"L", "", "\U0001D4B6", true},  // a letter beyond the BMP
      {"Ka", "", "re", false},
      {"Ka", "ren", "s", false},
      {"Jean", "", "Luc", false},
      {"E", "lo", "die", false},  // without its accent
      {"", "", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(knows(examples, c.first, c.middle, c.last), c.example) << c.first << '|' << c.middle << '|' << c.last;
  }
}

TEST(ExampleNames, ALearnedFileKeepsTheirHashes) {
  QStringList names;
  for (int i = 0; i < 100; ++i) names.push_back(QStringLiteral("Name%1").arg(i));
  // Each of the 100 names is given twice, yet it is kept once: 100 hashes fill three records of 32
  // and a fourth of 4, which is 16 characters.
  const ExampleNames examples = ExampleNames::fromNames(names + names);  // each name's hash once
  const QStringList records = examples.records();
  ASSERT_EQ(records.size(), 4);
  // 32 hashes of four characters a record.
  EXPECT_EQ(records[0].size(), 128);
  EXPECT_EQ(records[3].size(), 16);

  // Records read back into examples that write the same records and still know "Name42".
  const std::optional<ExampleNames> kept = ExampleNames::fromRecords(records);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), records);
  EXPECT_TRUE(knows(*kept, "Name", "", "42"));
}

TEST(ExampleNames, RecordsALearnedFileDoesNotWriteAreNoExamples) {
  const QString withNul = QStringLiteral("ab") + QChar(0) + QStringLiteral("d");
  // None of these lists is accepted whole: no records, an empty record, a record that is not four
  // characters long, or characters such as "!", a space, "[", "é" and NUL. One bad record among
  // good ones, as in {"abcd", "abcde"}, rejects them all.
  for (const QStringList& records :
       {QStringList{}, QStringList{""}, QStringList{"abc"}, QStringList{"abcd", "abcde"}, QStringList{"ab!d"},
        QStringList{"ab d"}, QStringList{"[abc"}, QStringList{QString::fromUtf8("abcé")}, QStringList{withNul}}) {
    EXPECT_FALSE(ExampleNames::fromRecords(records)) << records.join(u'|').toStdString();
  }
}

}  // namespace wyrdling
