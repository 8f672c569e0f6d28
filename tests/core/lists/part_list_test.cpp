// Part lists: the sorted order the same on every system, reading past the end, removal, the
// 32,767-entry limit and lengths in characters.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

#include "wyrdling/error.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

namespace {

QStringList addedOneByOne(const QStringList& entries) {
  PartList list;
  for (const QString& entry : entries) list.add(entry);
  return list.entries();
}

// count entries of 0 to maxLength - 1 characters drawn from the alphabet.
QStringList randomEntries(QRandomGenerator& random, const QString& alphabet, int count, int maxLength) {
  QStringList entries;
  for (int i = 0; i < count; ++i) {
    QString entry;
    const int length = random.bounded(maxLength);
    for (int c = 0; c < length; ++c) entry += alphabet[random.bounded(alphabet.size())];
    entries << entry;
  }
  return entries;
}

}  // namespace

TEST(PartList, KeepsEntriesInCaseInsensitiveOrderWithCapitalsFirstOnTies) {
  const QStringList input = {"b", "Zor", "a", "B", "", "A", " z", "ael", "Bor", "a"};
  const QStringList expected = {"", " z", "A", "a", "a", "ael", "B", "b", "Bor", "Zor"};
  EXPECT_EQ(addedOneByOne(input), expected);

  PartList bulk;
  bulk.assign(input);
  EXPECT_EQ(bulk.entries(), expected);
}

TEST(PartList, BulkSortAgreesWithOneByOneInsertionOnRandomEntries) {
  QRandomGenerator random(7);
  const QStringList entries = randomEntries(random, QStringLiteral("aAbBeé É-' zZ0"), 400, 5);
  PartList bulk;
  bulk.assign(entries);
  EXPECT_EQ(bulk.entries(), addedOneByOne(entries));
}

// The order is the program's own, the same on every system: a list of every kind of entry (Latin
// with and without accents, other scripts, digits, punctuation, compatibility forms) sorts into the
// order the fixture holds, from any starting order, in bulk and one by one. The Windows build runs
// this too, so both platforms sort alike.
TEST(PartList, EveryKindOfEntrySortsTheSameOnEverySystem) {
  QFile fixture(QStringLiteral(WYRDLING_TEST_DATA "/collation/sorted_entries.txt"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  QStringList expected = QString::fromUtf8(fixture.readAll()).split(QLatin1Char('\n'));
  expected.removeLast();  // after the last line's end
  ASSERT_GT(expected.size(), 100);
  QRandomGenerator random(5);
  for (int round = 0; round < 5; ++round) {
    QStringList shuffled = expected;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    PartList bulk;
    bulk.assign(shuffled);
    ASSERT_EQ(bulk.entries(), expected) << "round " << round;
    ASSERT_EQ(addedOneByOne(shuffled), expected) << "round " << round;
  }
}

TEST(PartList, AccentsSortAfterThePlainLetterAndCaseOnlyBreaksTies) {
  const QStringList input = {"f", "Eb", "éa", "ea", "Ea", "e", "é", "ÉA", "ß", "st", "ss", "sr", "Øl", "ol", "om"};
  const QStringList expected = {"e", "é", "Ea", "ea", "ÉA", "éa", "Eb", "f", "ol", "Øl", "om", "sr", "ss", "ß", "st"};
  PartList bulk;
  bulk.assign(input);
  EXPECT_EQ(bulk.entries(), expected);
  EXPECT_EQ(addedOneByOne(input), expected);
}

#ifndef Q_OS_WIN
// Linux's Qt collates with ICU: there the program's order is held to ICU's English collation, which
// lists sorted by before the order became the program's own, on every ASCII text and on the letters
// of western European languages.
namespace {

QStringList sortedByIcu(QStringList entries) {
  QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QCollatorSortKey, QString>> keyed;
  for (const QString& entry : entries) keyed.emplace_back(collator.sortKey(entry), entry);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const int byKey = a.first.compare(b.first);
    return byKey != 0 ? byKey < 0 : a.second < b.second;
  });
  entries.clear();
  for (const auto& [key, entry] : keyed) entries << entry;
  return entries;
}

// Where two orders of the same entries first part, for a readable failure.
std::string firstDifference(const QStringList& ours, const QStringList& icus) {
  for (qsizetype i = 0; i < ours.size() && i < icus.size(); ++i) {
    if (ours[i] != icus[i]) {
      return QStringLiteral("at %1: ours \"%2\", ICU's \"%3\"").arg(i).arg(ours[i], icus[i]).toStdString();
    }
  }
  return ours.size() == icus.size() ? std::string() : "the sizes differ";
}

}  // namespace

TEST(PartList, SortsAsIcusEnglishCollationOnAsciiAndWesternLetters) {
  // Every ASCII character, control characters included; lists where letters, case, spaces, hyphens
  // and apostrophes make near-ties; and accented letters of western Europe.
  QString everyCharacter;
  for (char16_t c = 0; c < 128; ++c) everyCharacter += QChar(c);
  const QString alphabets[] = {everyCharacter, QStringLiteral("aAbBzZ -'.09_\t\x01"), QStringLiteral("eE"),
                               QStringLiteral("aeEéÉèêëoOöÖôuüUnñÑcçßs -'")};
  QRandomGenerator random(11);
  for (const QString& alphabet : alphabets) {
    for (int round = 0; round < 20; ++round) {
      const QStringList entries = randomEntries(random, alphabet, 500, 7);
      PartList list;
      list.assign(entries);
      ASSERT_EQ(firstDifference(list.entries(), sortedByIcu(entries)), "")
          << "alphabet " << alphabet.size() << ", round " << round;
    }
  }
  // Keys longer than 16 bytes, alike up to around the 16th: their ends decide.
  const QString prefixes[] = {QStringLiteral("Northern Light"), QStringLiteral("Northern Lights"),
                              QStringLiteral("northern lights ")};
  for (int round = 0; round < 20; ++round) {
    QStringList entries = randomEntries(random, QStringLiteral("aAbB -'"), 500, 7);
    for (QString& entry : entries) entry.prepend(prefixes[random.bounded(3)]);
    PartList list;
    list.assign(entries);
    ASSERT_EQ(firstDifference(list.entries(), sortedByIcu(entries)), "") << "long keys, round " << round;
  }
}
#endif

TEST(PartList, ReadingOnePastTheEndOrAnEmptyListGivesTheEmptyPart) {
  PartList list;
  EXPECT_EQ(list.at(0), QString());
  EXPECT_EQ(list.lengths()[0], 0);
  list.add("Ka");
  EXPECT_EQ(list.at(0), "Ka");
  EXPECT_EQ(list.at(1), QString());
  EXPECT_EQ(list.lengths()[1], 0);
  EXPECT_EQ(list.at(-1), QString());
}

TEST(PartList, RemoveTakesExactlyThatEntryAndKeepsLengthsInStep) {
  PartList list;
  list.assign({"ccc", "a", "bb"});
  list.removeAt(1);
  EXPECT_EQ(list.entries(), QStringList({"a", "ccc"}));
  EXPECT_EQ(list.lengths()[0], 1);
  EXPECT_EQ(list.lengths()[1], 3);
  EXPECT_EQ(list.lengths()[2], 0);
  EXPECT_EQ(list.lengthCounts(), (LengthCounts{{1, 1}, {3, 1}}));
  list.add("dd");
  list.add("ee");
  list.removeAt(0);
  EXPECT_EQ(list.lengthCounts(), (LengthCounts{{2, 2}, {3, 1}}));
  for (int i = 0; i < 3; ++i) list.removeAt(0);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.lengths()[0], 0);
  EXPECT_TRUE(list.lengthCounts().empty());
  list.assign({});
  EXPECT_EQ(list.lengths()[0], 0);
}

TEST(PartList, HoldsAtMost32767EntriesAndSaysSoClearly) {
  PartList list;
  QStringList full;
  for (int i = 0; i < PartList::kMaxEntries; ++i) full << QString::number(i);
  list.assign(full);
  EXPECT_EQ(list.count(), 32767);

  try {
    list.add("one more");
    FAIL() << "adding to a full list must fail";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 6);
    EXPECT_TRUE(error.description().contains("32,767")) << error.description().toStdString();
  }
  EXPECT_EQ(list.count(), 32767);

  PartList other;
  full << "x";
  EXPECT_THROW(other.assign(full), WyrdlingError);
  EXPECT_EQ(other.count(), 0);
}

TEST(PartList, LengthCountsCharactersNotCodeUnits) {
  EXPECT_EQ(partLength(QString()), 0);
  EXPECT_EQ(partLength("Kä n"), 4);
  EXPECT_EQ(partLength(QString::fromUtf8("a\xF0\x9F\x98\x80")), 2);  // a surrogate pair is one character
}

}  // namespace wyrdling
