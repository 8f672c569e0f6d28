// Drawing names as the library offers it to other programs: as many as asked, within the range,
// the same for the same seed, none when no name can pass, and no name twice when asked so.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QSet>

#include "draw/name_drawer.h"
#include "wyrdling/names.h"

namespace wyrdling {

namespace {

NameFile fileOf(const QStringList& first, const QStringList& middle, const QStringList& last) {
  NameFile file;
  file.list(NamePart::First).assign(first);
  file.list(NamePart::Middle).assign(middle);
  file.list(NamePart::Last).assign(last);
  return file;
}

QStringList namesWithSeed(const NameFile& file, long long count, std::uint64_t seed, LengthRange range = {}) {
  ClockSeededRandom random;
  random.seed(seed);
  return makeNames(file, count, random, range);
}

const NameFile kFile = fileOf({"Ka", "Thor", "Ulf"}, {"ri", "gan"}, {"on", "dil", "wen"});

}  // namespace

TEST(MakeNames, TheSameSeedGivesTheSameNamesInTheSameOrder) {
  const QStringList names = namesWithSeed(kFile, 50, 11);
  EXPECT_EQ(names.size(), 50);
  EXPECT_EQ(namesWithSeed(kFile, 50, 11), names);
  EXPECT_NE(namesWithSeed(kFile, 50, 12), names);
}

TEST(MakeNames, DrawsAsTheBatchDoesFromTheSameSource) {
  ClockSeededRandom random;
  random.seed(3);
  const QStringList names = makeNames(kFile, 20, random);
  random.seed(3);
  const NameDrawer drawer(kFile.list(NamePart::First), kFile.list(NamePart::Middle), kFile.list(NamePart::Last));
  QStringList drawn;
  for (int i = 0; i < 20; ++i) drawn << drawer.name(drawer.draw(random));
  EXPECT_EQ(names, drawn);
}

TEST(MakeNames, KeepsToTheRangeAndGivesNothingWhenNoNameCanPass) {
  const LengthRange range{6, 7};
  const QStringList names = namesWithSeed(kFile, 200, 5, range);
  ASSERT_EQ(names.size(), 200);
  for (const QString& name : names) EXPECT_TRUE(range.accepts(name.size())) << name.toStdString();
  EXPECT_EQ(namesWithSeed(kFile, 10, 5, {20, 30}), QStringList());
  EXPECT_EQ(namesWithSeed(kFile, 0, 5), QStringList());
}

TEST(MakeDistinctNames, GivesEachNameOnceAndStopsWhenTheListsCanMakeNoOther) {
  ClockSeededRandom random;
  random.seed(7);
  const QStringList names = makeDistinctNames(kFile, 30, random, {4, 8});
  EXPECT_EQ(names.size(), 30);
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 30);
  for (const QString& name : names) EXPECT_TRUE((LengthRange{4, 8}.accepts(name.size()))) << name.toStdString();
  random.seed(7);
  EXPECT_EQ(makeDistinctNames(kFile, 30, random, {4, 8}), names);

  // Repeated entries weight the draw but make no new names: A, B or none, then x or none.
  const NameFile weighted = fileOf({"A", "A", "A", "B"}, {}, {"x", "x"});
  random.seed(7);
  QStringList every = makeDistinctNames(weighted, 1000, random, {1, 2});
  every.sort();
  EXPECT_EQ(every, (QStringList{"A", "Ax", "B", "Bx", "x"}));
  // It stopped once it had those five, far short of the candidate budget: the source it drew from
  // stands within the first 30,000 values of its seed (two values in a row, so no chance match).
  const std::uint32_t after[2] = {random.nextBits24(), random.nextBits24()};
  ClockSeededRandom fresh;
  fresh.seed(7);
  std::uint32_t previous = fresh.nextBits24();
  bool found = false;
  for (int drawn = 1; drawn < 30000 && !found; ++drawn) {
    const std::uint32_t value = fresh.nextBits24();
    found = previous == after[0] && value == after[1];
    previous = value;
  }
  EXPECT_TRUE(found) << "it went on drawing after the lists could make no other name";
  EXPECT_EQ(makeDistinctNames(weighted, 5, random, {3, 9}), QStringList());
}

}  // namespace wyrdling
