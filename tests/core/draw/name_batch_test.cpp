// Making names: the pick rule at its boundaries, the random source, and a batch of twenty that pass
// the filter.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QSet>
#include <array>

#include "support/part_lists.h"
#include "support/scripted_random.h"
#include "draw/name_drawer.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

// Batch text ends every name with CR LF, so splitting leaves an empty last piece; it is checked
// and dropped, leaving one entry per name.
QStringList linesOf(const QString& text) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.takeLast(), QString()) << "the text must end with CR LF";
  return lines;
}

}  // namespace

// The cases fit position = count × r rounded to nearest with halves to even, so the result runs
// from 0 to count, where count itself is the empty part; for example 4 × 0.625 = 2.5 gives 2.
TEST(PickRule, RoundsHalvesToEvenAndReachesOnePastTheEnd) {
  struct Case {
    int count;
    float r;
    int position;
  };
  const Case cases[] = {
      {0, 0.0f, 0},        {0, 0.99f, 0},                                  // empty list: always the empty part
      {1, 0.5f, 0},        {1, 0.50000006f, 1},                            // one entry: r <= 0.5 picks it
      {2, 0.25f, 0},       {2, 0.25000003f, 1},                            // 0.5 rounds to 0
      {2, 0.74999994f, 1}, {2, 0.75f, 2},                                  // 1.5 rounds to 2, the empty part
      {4, 0.625f, 2},      {32767, 0.99999994f, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " x " << c.r);
    EXPECT_EQ(pickPosition(c.count, c.r), c.position);
  }
}

// Every k is below 2^24, so it converts to float exactly and k × 2^-24 is the r the float rule
// gets; the fixed k sit at 0, around r = 0.5 on both sides, at 0.25 and 0.75, and at the largest
// k.
TEST(PickRule, WholeNumberFormGivesTheSamePositionsAsTheFloatingPointRule) {
  const int counts[] = {0, 1, 2, 3, 4, 7, 1000, 32766, 32767};
  ClockSeededRandom random;
  random.seed(5);
  std::vector<std::uint32_t> ks = {0, 1, (1u << 23) - 1, 1u << 23, (1u << 23) + 1, (1u << 22), 3u << 22,
                                   (1u << 24) - 1};
  // Seeded with 5, so the 20000 random k are the same on every run.
  for (int i = 0; i < 20000; ++i) ks.push_back(random.nextBits24());
  for (int count : counts) {
    for (std::uint32_t k : ks) {
      ASSERT_EQ(pickPosition24(count, k), pickPosition(count, static_cast<float>(k) * 0x1p-24f))
          << count << " x " << k;
    }
  }
}

TEST(RandomSource, ThreeValuesAtOnceAreTheNextThreeInTurnAndLeaveTheSameState) {
  for (std::uint64_t seed : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull, 0x123456789ABCDEFull}) {
    ClockSeededRandom together;
    together.seed(seed);
    // A copy taken after seeding, so both start from the same state and the final draw of each
    // shows whether the batched call advanced the state exactly three steps.
    ClockSeededRandom inTurn = together;
    for (int i = 0; i < 1000; ++i) {
      const std::array<std::uint32_t, 3> three = together.nextThreeBits24();
      const std::array<std::uint32_t, 3> expected = {inTurn.nextBits24(), inTurn.nextBits24(), inTurn.nextBits24()};
      ASSERT_EQ(three, expected) << "seed " << seed << ", step " << i;
    }
    EXPECT_EQ(together.nextBits24(), inTurn.nextBits24());
  }
}

// floats is built from a copy of wholeNumbers taken after seeding with 77, so both sources start
// alike; each of the 10000 names must match, which needs both pick rules to choose the same
// positions and consume the source in step.
TEST(NameBatch, DrawsTheSameWhetherTheSourceGivesWholeNumbersOrFloats) {
  // A source that offers only floats takes the floating-point rule.
  struct FloatsOnly {
    ClockSeededRandom inner;
    void reseed() {}
    float next() { return inner.next(); }
  };
  const PartList list = listOf({"a", "b", "c", "d", "e", "f", "g"});
  const NameDrawer drawer(list, list, list);
  ClockSeededRandom wholeNumbers;
  wholeNumbers.seed(77);
  FloatsOnly floats{wholeNumbers};
  for (int i = 0; i < 10000; ++i) {
    const PickedParts a = drawer.draw(wholeNumbers);
    const PickedParts b = drawer.draw(floats);
    ASSERT_EQ(drawer.name(a), drawer.name(b));
  }
}

TEST(NameBatch, DrawsFirstMiddleLastInThatOrderAndJoinsThemUnchanged) {
  const PartList first = listOf({"a ", "B"});
  const PartList middle = listOf({"-c"});
  const PartList last = listOf({"d"});
  const NameDrawer drawer(first, middle, last);
  // Candidate 1: B, -c, empty. Then 19 candidates of "a ", -c, d.
  std::vector<float> script = {0.5f, 0.0f, 0.9f};
  // Each candidate takes three values: first, middle, last. For candidate 1, 2 × 0.5 = 1 picks
  // position 1 of the first list, and on the one-entry last list 0.9 rounds to 1, past the end, so
  // the last part is empty.
  for (int i = 0; i < 19; ++i) script.insert(script.end(), {0.1f, 0.4f, 0.2f});
  ScriptedRandom exact(script);
  const BatchResult batch = makeBatch(drawer, lengthRange(LengthFilter::None), exact);
  QString expected = QStringLiteral("B-c\r\n");
  for (int i = 0; i < 19; ++i) expected += QStringLiteral("a -cd\r\n");
  EXPECT_EQ(batch.text, expected);
  EXPECT_EQ(batch.outcome, BatchOutcome::Complete);
  // Twenty candidates of three values each; the batch reseeds its source once, and ScriptedRandom
  // counts both.
  EXPECT_EQ(exact.draws(), 60u);
  EXPECT_EQ(exact.reseeds(), 1);
}

TEST(NameBatch, RejectedCandidatesLeaveNoTraceAndTheBatchEndsAtTwenty) {
  const PartList first = listOf({"Abcdefgh", "Ab"});  // sorted: Ab, Abcdefgh
  const PartList none;
  const NameDrawer drawer(first, none, none);
  std::vector<float> script;
  // Alternate a 2-character and an 8-character candidate; only the long ones pass Gr8.
  for (int i = 0; i < 40; ++i) {
    // 0.0 picks position 0 (Ab, 2 characters) and 2 × 0.5 = 1 picks position 1 (8 characters); the
    // empty middle and last lists still take a value each, which is why 40 candidates need 120
    // draws.
    script.insert(script.end(), {i % 2 == 0 ? 0.0f : 0.5f, 0.0f, 0.0f});
  }
  ScriptedRandom source(script);
  const BatchResult batch = makeBatch(drawer, lengthRange(LengthFilter::Gr8), source);
  QString expected;
  for (int i = 0; i < 20; ++i) expected += QStringLiteral("Abcdefgh\r\n");
  EXPECT_EQ(batch.text, expected);
  EXPECT_EQ(source.draws(), 120u);  // 40 candidates: the batch stopped right after the twentieth acceptance
}

// length must agree with the size of the built name for parts of 2 or 3 characters and for a
// 300-character part; with two-entry lists position 2 is the empty part, so every choice of first
// and last is covered.
TEST(NameBatch, LengthsAreExactForShortPartsAndForPartsOfHundredsOfCharacters) {
  const QString longPart(300, QLatin1Char('x'));
  const PartList shortList = listOf({"ab", "cde"});
  const PartList longList = listOf({"f", longPart});
  for (const PartList* last : {&shortList, &longList}) {
    const NameDrawer drawer(shortList, shortList, *last);
    for (int first = 0; first <= 2; ++first) {
      for (int position = 0; position <= 2; ++position) {
        const PickedParts picked{first, 1, position};
        ASSERT_EQ(drawer.length(picked), drawer.name(picked).size()) << first << ", " << position;
      }
    }
  }
}

// With every list empty each candidate is the empty name; None and Less8 both accept length 0, so
// the batch fills with twenty empty lines.
TEST(NameBatch, AllListsEmptyGiveTwentyEmptyNamesWhenTheFilterAllowsLengthZero) {
  const PartList empty;
  const NameDrawer drawer(empty, empty, empty);
  ClockSeededRandom random;
  for (LengthFilter filter : {LengthFilter::None, LengthFilter::Less8}) {
    const BatchResult batch = makeBatch(drawer, lengthRange(filter), random);
    EXPECT_EQ(batch.text, QString("\r\n").repeated(20));
    EXPECT_EQ(batch.accepted, 20);
  }
}

TEST(NameBatch, AnUnattainableFilterDrawsNothingAndSaysSo) {
  const PartList empty;
  const PartList shortParts = listOf({"ab", "c"});
  const PartList longParts = listOf({"abcdefghijklmn"});
  struct Case {
    const PartList& first;
    const PartList& middle;
    const PartList& last;
    LengthFilter filter;
    bool attainable;
  };
  const Case cases[] = {
      {empty, empty, empty, LengthFilter::Gr8, false},
      {empty, empty, empty, LengthFilter::Len8_10, false},
      {shortParts, shortParts, shortParts, LengthFilter::Gr8, false},       // at most 6 characters
      {shortParts, shortParts, longParts, LengthFilter::Len8_12, false},  // 0..4 or 14..18
      {shortParts, shortParts, longParts, LengthFilter::Gr8, true},
      {longParts, empty, empty, LengthFilter::Less8, true},  // the empty name is always possible
      {shortParts, shortParts, shortParts, LengthFilter::Less8, true},
  };
  for (const Case& c : cases) {
    const NameDrawer drawer(c.first, c.middle, c.last);
    // canPass decides from the part lengths alone, without drawing anything.
    EXPECT_EQ(drawer.canPass(lengthRange(c.filter)), c.attainable);
  }

  // An empty script: the batch finds the filter cannot pass and returns Unattainable with no text
  // before taking a single value.
  ScriptedRandom nothing({});
  const NameDrawer drawer(shortParts, shortParts, shortParts);
  const BatchResult batch = makeBatch(drawer, lengthRange(LengthFilter::Gr8), nothing);
  EXPECT_EQ(batch.outcome, BatchOutcome::Unattainable);
  EXPECT_EQ(batch.text, QString());
  EXPECT_EQ(nothing.draws(), 0u);
}

TEST(NameBatch, ARareFilterStopsAtTheBudgetWithTheNamesFoundSoFar) {
  // Only the last entry of each list, drawn together, reaches 8 characters: about 1 in 8 million.
  QStringList entries;
  for (int i = 0; i < 199; ++i) entries << "a";
  entries << "zzz";
  const PartList list = listOf(entries);
  const NameDrawer drawer(list, list, list);
  ClockSeededRandom random;
  // The fourth argument caps the candidates at 100000; a name needs all three "zzz" parts, since
  // two with an "a" give 7, so the batch ends Short with under twenty names and one text line for
  // each accepted.
  const BatchResult batch = makeBatch(drawer, lengthRange(LengthFilter::Gr8), random, 100000);
  EXPECT_EQ(batch.outcome, BatchOutcome::Short);
  EXPECT_LT(batch.accepted, 20);
  EXPECT_EQ(linesOf(batch.text).size(), batch.accepted);
}

// With one entry, 1 × r rounds to 0 only for r up to 0.5, so each part is present about half the
// time; the eight possible names are every mix of present and absent parts.
TEST(NameBatch, OneEntryListsGiveEachPartInAboutHalfTheNames) {
  const PartList first = listOf({"Ka"});
  const PartList middle = listOf({"ri"});
  const PartList last = listOf({"on"});
  const NameDrawer drawer(first, middle, last);
  const QSet<QString> possible = {"Karion", "Kari", "Kaon", "Ka", "rion", "ri", "on", ""};
  ClockSeededRandom random;
  std::array<int, 3> present = {};
  const int batches = 500;
  for (int b = 0; b < batches; ++b) {
    const QStringList names = linesOf(makeBatch(drawer, lengthRange(LengthFilter::None), random).text);
    ASSERT_EQ(names.size(), 20);
    for (const QString& name : names) {
      ASSERT_TRUE(possible.contains(name)) << name.toStdString();
      present[0] += name.startsWith("Ka");
      present[1] += name.contains("ri");
      present[2] += name.endsWith("on");
    }
  }
  // 10000 names from 500 batches of 20; each part's share must lie within 0.03 of one half.
  for (int count : present) EXPECT_NEAR(count / (batches * 20.0), 0.5, 0.03);
}

TEST(NameBatch, PickWeightsAreHalfForTheFirstEntryAndTheEmptyPart) {
  ClockSeededRandom random;
  random.seed(2024);
  const int n = 4;
  std::array<int, n + 1> hits = {};
  const int draws = 400000;
  // For n = 4, 4r rounds to 0 only when r is at most 0.125 and to 4 only from 0.875 up, so the two
  // end positions get 1/8 each and the three inner ones 1/4.
  for (int i = 0; i < draws; ++i) ++hits[pickPosition(n, random.next())];
  const double expected[] = {1.0 / 8, 1.0 / 4, 1.0 / 4, 1.0 / 4, 1.0 / 8};
  for (int p = 0; p <= n; ++p) EXPECT_NEAR(hits[p] / double(draws), expected[p], 0.005) << "position " << p;
}

TEST(RandomSource, StaysInTheUnitIntervalAndReseedingChangesTheSequence) {
  ClockSeededRandom a;
  ClockSeededRandom b;
  a.reseed();
  b.reseed();  // same clock tick is possible; the counter still separates them
  bool differs = false;
  for (int i = 0; i < 100000; ++i) {
    const float x = a.next();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    // Two sources reseeded from the clock must differ somewhere in 100000 draws, while each value
    // stays in [0, 1).
    differs = differs || x != b.next();
  }
  EXPECT_TRUE(differs);

  ClockSeededRandom c;
  ClockSeededRandom d;
  // The same seed must give the same sequence.
  c.seed(99);
  d.seed(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(c.next(), d.next());
}

TEST(NameBatch, ANameLongerThanABatchShowsIsWrittenCutWithAMark) {
  // pair is one character of two UTF-16 units, so the last part pair + "ccc" is five units long.
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  const PartList first = listOf({QString(kLongestNameInBatch - 3, QLatin1Char('a'))});
  const PartList middle = listOf({"bb"});
  const PartList last = listOf({pair + "ccc"});
  const NameDrawer drawer(first, middle, last);
  struct Case {
    PickedParts picked;
    QString name;
  };
  // With limit L and a first part of L − 3: adding "bb" makes L − 1 and fits; adding pair + "ccc"
  // runs to L + 2 and is cut after L units, then the mark; after "bb" the pair would end at L + 1,
  // so it is left out whole and the mark follows at L − 1.
  const Case cases[] = {
      {{0, 0, 1}, QString(kLongestNameInBatch - 3, QLatin1Char('a')) + "bb"},  // short enough: whole
      {{0, 1, 0}, QString(kLongestNameInBatch - 3, QLatin1Char('a')) + pair + "c" + QChar(0x2026)},
      {{0, 0, 0}, QString(kLongestNameInBatch - 3, QLatin1Char('a')) + "bb" + QChar(0x2026)},  // never half a pair
      {{1, 0, 0}, "bb" + pair + "ccc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawer.name(c.picked, kLongestNameInBatch), c.name);
  }
}

}  // namespace wyrdling
