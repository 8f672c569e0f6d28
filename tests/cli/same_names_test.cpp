// One engine in every program: the library and wyrdling-names draw the same names from the same file
// and seed, from a plain file and from a learned one, with and without capitals, once each or not.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QTemporaryDir>

#include "cli/program_run.h"
#include "wyrdling/learned_style.h"
#include "wyrdling/name_file.h"
#include "wyrdling/names.h"

namespace wyrdling {

TEST(SameNames, TheLibraryAndTheCommandLineDrawTheSameNamesForASeed) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString learnedPath = folder.filePath(QStringLiteral("forest.nam"));
  writeNameFile(learnedPath, learnNameFileFrom(fixture("examples_forest.txt"), QStringLiteral("Forest")));
  const QString plainPath = fixture("../../../Rules/Elves.nam");

  for (const QString& path : {plainPath, learnedPath}) {
    const NameFile file = readNameFile(path);
    EXPECT_EQ(NameMaker(file).drawsWithStyle(), path == learnedPath);
    for (const bool capitals : {false, true}) {
      for (const bool unique : {false, true}) {
        SCOPED_TRACE((path + (capitals ? " capitals" : " as joined") + (unique ? " unique" : "")).toStdString());
        QStringList arguments{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("-n"), QStringLiteral("300"), path};
        if (!capitals) arguments << QStringLiteral("--keep-case");
        if (unique) arguments << QStringLiteral("--unique");
        const ProgramRun run = runNames(arguments);

        const NameMaker maker(file, capitals ? NameCase::FirstCapital : NameCase::AsJoined);
        ClockSeededRandom random;
        random.seed(7);
        const QStringList names = unique ? maker.distinctNames(300, random) : maker.names(300, random);
        EXPECT_FALSE(names.isEmpty());
        EXPECT_EQ(linesOf(run.out).mid(0, names.size()), names);
        EXPECT_EQ(linesOf(run.out).size(), names.size());
      }
    }
  }
}

}  // namespace wyrdling
