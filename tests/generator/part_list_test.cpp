/*
 * Checks how PartList keeps its entries: a case-insensitive order with capitals first on ties, the
 * same whether entries are added one at a time or assigned in bulk, and a cheap ASCII key whose
 * order must match the collator's sort keys. Reading outside the list gives an empty part, and the
 * lengths table keeps a zero past the last entry. Removing entries keeps the lengths and length
 * counts in step. A list holds at most 32,767 entries, and a length counts characters rather than
 * UTF-16 code units.
 */
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

#include "common/wyrdling_error.h"
#include "generator/ascii_order.h"
#include "generator/part_list.h"

namespace {

// The reference order, built by single insertions, against which bulk assign is compared.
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
    // bounded(maxLength) gives 0 to maxLength - 1, so empty entries occur, and short entries from
    // a small alphabet often repeat.
    const int length = random.bounded(maxLength);
    for (int c = 0; c < length; ++c) entry += alphabet[random.bounded(alphabet.size())];
    entries << entry;
  }
  return entries;
}

}  // namespace

TEST(PartList, KeepsEntriesInCaseInsensitiveOrderWithCapitalsFirstOnTies) {
  const QStringList input = {"b", "Zor", "a", "B", "", "A", " z", "ael", "Bor", "a"};
  // The empty entry comes first, and " z" comes before the letters because the space sorts ahead
  // of them. On a case-only tie "A" precedes "a", and the duplicate "a" is kept.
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

// Lists of ASCII entries sort by a cheap key of their own; the order must be the collation keys' order.
TEST(PartList, AsciiEntriesSortExactlyAsTheCollationKeysOrderThem) {
  QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // The expected order is a stable sort by collator key, with ties broken by QString's code-unit
  // order. That puts 'A' (0x41) before 'a' (0x61), which is the capitals-first rule.
  const auto byCollationKeys = [&](QStringList entries) {
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    for (const QString& entry : entries) keyed.emplace_back(collator.sortKey(entry), entry);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      const int byKey = a.first.compare(b.first);
      return byKey != 0 ? byKey < 0 : a.second < b.second;
    });
    entries.clear();
    for (const auto& [key, entry] : keyed) entries << entry;
    return entries;
  };
  // Every ASCII character, control characters included; and lists where letters, case, spaces,
  // hyphens and apostrophes make near-ties.
  QString everyCharacter;
  // The loop starts at 0, so NUL and every control character are included.
  for (char16_t c = 0; c < 128; ++c) everyCharacter += QChar(c);
  const QString alphabets[] = {everyCharacter, QStringLiteral("aAbBzZ -'.09_\t\x01"), QStringLiteral("eE")};
  QRandomGenerator random(11);
  for (const QString& alphabet : alphabets) {
    for (int round = 0; round < 20; ++round) {
      const QStringList entries = randomEntries(random, alphabet, 500, 7);
      PartList list;
      list.assign(entries);
      ASSERT_EQ(list.entries(), byCollationKeys(entries)) << "alphabet " << alphabet.size() << ", round " << round;
    }
  }
  // Keys longer than 16 bytes, alike up to around the 16th: their ends decide.
  const QString prefixes[] = {QStringLiteral("Northern Light"), QStringLiteral("Northern Lights"),
                              QStringLiteral("northern lights ")};
  // The prefixes run 14 to 16 characters, so two keys first differ near or past the 16th byte.
  for (int round = 0; round < 20; ++round) {
    QStringList entries = randomEntries(random, QStringLiteral("aAbB -'"), 500, 7);
    for (QString& entry : entries) entry.prepend(prefixes[random.bounded(3)]);
    PartList list;
    list.assign(entries);
    ASSERT_EQ(list.entries(), byCollationKeys(entries)) << "long keys, round " << round;
  }
}

TEST(AsciiOrder, OnlyCaseInsensitiveEnglishCollatorsGetTheCheapKey) {
  const auto caseInsensitive = [](QLocale locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
  };
  for (QLocale::Language language : {QLocale::Czech, QLocale::Danish, QLocale::Hungarian, QLocale::Spanish}) {
    EXPECT_FALSE(AsciiOrder::of(caseInsensitive(QLocale(language))))
        << QLocale::languageToString(language).toStdString();
  }
  // A collator left case-sensitive gets no cheap key.
  EXPECT_FALSE(AsciiOrder::of(QCollator(QLocale(QLocale::English))));  // case-sensitive
  const auto english = AsciiOrder::of(caseInsensitive(QLocale(QLocale::English, QLocale::UnitedKingdom)));
  ASSERT_TRUE(english);
  // Lists sort by the built-in English table without opening a collator: it must be the collator's own.
  EXPECT_TRUE(*english == AsciiOrder::english());
  EXPECT_TRUE(*AsciiOrder::of(caseInsensitive(QLocale(QLocale::English, QLocale::UnitedStates))) == AsciiOrder::english());
  std::string key;
  // A non-ASCII character makes key() return false, so such a list cannot take the cheap path.
  EXPECT_FALSE(english->key(u"Zé", key));
  std::string lower, upper;
  ASSERT_TRUE(english->key(u"ab", lower) && english->key(u"AB", upper));
  // Case-insensitive, so "ab" and "AB" must give identical keys.
  EXPECT_EQ(lower, upper);
}

TEST(PartList, ReadingOnePastTheEndOrAnEmptyListGivesTheEmptyPart) {
  PartList list;
  // Even an empty list has lengths()[0], which is zero.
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
  // assign sorts the entries to a, bb, ccc, so index 1 removes "bb".
  list.removeAt(1);
  EXPECT_EQ(list.entries(), QStringList({"a", "ccc"}));
  EXPECT_EQ(list.lengths()[0], 1);
  EXPECT_EQ(list.lengths()[1], 3);
  EXPECT_EQ(list.lengths()[2], 0);
  // Each pair maps a length to how many entries have it.
  EXPECT_EQ(list.lengthCounts(), (LengthCounts{{1, 1}, {3, 1}}));
  list.add("dd");
  list.add("ee");
  // The list is a, ccc, dd, ee, so removing index 0 leaves lengths 3, 2 and 2.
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
    // A failed add throws error 6, names the limit with a thousands separator, and leaves the
    // count unchanged.
    list.add("one more");
    FAIL() << "adding to a full list must fail";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 6);
    EXPECT_TRUE(error.description().contains("32,767")) << error.description().toStdString();
  }
  EXPECT_EQ(list.count(), 32767);

  PartList other;
  full << "x";
  // 32,768 entries are refused as a whole, and nothing of them is kept.
  EXPECT_THROW(other.assign(full), WyrdlingError);
  EXPECT_EQ(other.count(), 0);
}

TEST(PartList, LengthCountsCharactersNotCodeUnits) {
  EXPECT_EQ(partLength(QString()), 0);
  EXPECT_EQ(partLength("Kä n"), 4);
  // The emoji's surrogate pair counts as a single character, so the length is 2.
  EXPECT_EQ(partLength(QString::fromUtf8("a\xF0\x9F\x98\x80")), 2);  // a surrogate pair is one character
}
