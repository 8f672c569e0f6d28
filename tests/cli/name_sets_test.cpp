// Sets by name: wyrdling-names installed with its samples in share/wyrdling/Rules and the user's
// own name files in the per-user data folder, which come first.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/program_run.h"

namespace wyrdling {

namespace {

// Builds a throwaway install under a temporary root. The program is copied into bin, sample sets
// go in share/wyrdling/Rules beside it, and user files go in a data folder that the environment
// points the program at. Each test gets a fresh root, so sets never carry over from one test to
// another.
class InstalledNames : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/wyrdling/Rules")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/Wyrdling/Rules")));
    // The program is run from this copy, so the sets it finds by name are the ones these tests add
    // under the same root.
    ASSERT_TRUE(QFile::copy(QStringLiteral(WYRDLING_NAMES_PROGRAM), program()));
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::ExeOwner);
    // Where the per-user data folder is: %APPDATA% on Windows, XDG_DATA_HOME elsewhere.
#ifdef Q_OS_WIN
    environment.insert(QStringLiteral("APPDATA"), QDir::toNativeSeparators(root.filePath(QStringLiteral("data"))));
#else
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
#endif
  }

  QString program() const { return root.filePath(QStringLiteral("bin/wyrdling-names")); }
  void addSample(const char* fixtureName, const QString& name) {
    ASSERT_TRUE(QFile::copy(fixture(fixtureName), root.filePath(QStringLiteral("share/wyrdling/Rules/") + name)));
  }
  void addUsersFile(const char* fixtureName, const QString& name) {
    ASSERT_TRUE(QFile::copy(fixture(fixtureName), root.filePath(QStringLiteral("data/Wyrdling/Rules/") + name)));
  }
  ProgramRun run(const QStringList& arguments) { return runProgram(program(), arguments, {}, environment); }

  // Removed with everything in it when the fixture is destroyed after each test.
  QTemporaryDir root;
  QProcessEnvironment environment;
};

}  // namespace

TEST_F(InstalledNames, FindsASetByItsNameInAnyCaseTheUsersFirst) {
  addSample("lengths.nam", QStringLiteral("Elves.nam"));
  addSample("tiny.nam", QStringLiteral("Tiny.nam"));
  // Differs from the sample Elves.nam only in case; the lookup below must pick this one.
  addUsersFile("kaon.nam", QStringLiteral("elves.nam"));  // the user's own elves

  // ELVES matches both elves files in any case, and the output equals kaon.nam's, so the user's
  // folder wins.
  const ProgramRun users = run(words("ELVES -s 3 -n 40 --keep-case"));
  EXPECT_EQ(users.status, 0);
  // Compared with the program run directly on the fixture's path and the same options, so finding
  // a set changes nothing but which file is read.
  EXPECT_EQ(users.out, runNames(QStringList{fixture("kaon.nam")} + words("-s 3 -n 40 --keep-case")).out);
  EXPECT_EQ(run(words("tiny -s 3")).out, runNames(QStringList{fixture("tiny.nam")} + words("-s 3")).out);
  // A path is a path, even where a set has the same name.
  EXPECT_EQ(run(QStringList{fixture("lengths.nam")} + words("-s 3")).out,
            runNames(QStringList{fixture("lengths.nam")} + words("-s 3")).out);

  // There is no file and no set called goblins, and none is close enough to suggest, so the
  // message points at --list and the status is 1.
  const ProgramRun unknown = run(words("goblins"));
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, QStringLiteral("wyrdling-names: Error #53: File not found: goblins (nor a set of that "
                                        "name: --list shows the sets)\n"));
}

TEST_F(InstalledNames, APathThatIsNoFileButNamesASetFindsTheSet) {
  addSample("tiny.nam", QStringLiteral("Orcs.nam"));
  addSample("lengths.nam", QStringLiteral("Towns.nam"));
  // Worked out before the cases, because each case holds a reference to one of these strings.
  const QString orcs = runNames(QStringList{fixture("tiny.nam")} + words("-s 3")).out;
  const QString towns = runNames(QStringList{fixture("lengths.nam")} + words("-s 3")).out;
  struct Case {
    const char* typed;
    const QString& names;
  };
  // A leading Rules/ in any case, the name in any case, and a missing .nam all still reach the
  // set.
  const Case cases[] = {{"Rules/Orcs.nam", orcs}, {"orcs.nam", orcs}, {"rules/ORCS", orcs},
                        {"towns.nam", towns},     {"Rules/towns", towns}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const ProgramRun found = run(QStringList{QString::fromLatin1(c.typed)} + words("-s 3"));
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.out, c.names);
  }
  // Orks is one letter from orcs, so the hint names that set, in lower case.
  const ProgramRun unknown = run(words("Rules/Orks.nam"));
  EXPECT_EQ(unknown.err, QStringLiteral("wyrdling-names: Error #53: File not found: Rules/Orks.nam (nor a set of that "
                                        "name: did you mean orcs?)\n"));
  // Any other folder is a path, not a set.
  EXPECT_TRUE(run(words("Old/Orcs.nam")).err.contains("Error #76: Path not found"));
}

TEST_F(InstalledNames, AMistypedSetNameSuggestsTheNearestSets) {
  // All four samples have tiny.nam's contents; only their names matter for the hints.
  for (const char* name : {"Elves", "Dwarves", "Orcs", "Arcs"}) addSample("tiny.nam", QString::fromLatin1(name) + ".nam");
  addUsersFile("kaon.nam", QStringLiteral("Starfarers.nam"));
  struct Case {
    const char* typed;
    const char* hint;
  };
  // urcs is one letter from both arcs and orcs, so the hint names both.
  const Case cases[] = {
      {"elvs", "did you mean elves?"},       // a letter dropped
      {"DWARFS", "did you mean dwarves?"},   // two letters changed, in any case
      {"oecs", "did you mean orcs?"},        // a letter changed
      {"urcs", "did you mean arcs or orcs?"},
      {"star", "did you mean starfarers?"},  // the beginning of a name
      {"goblins", "--list shows the sets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // this-> is needed because the local named run hides the fixture's run method inside its own
    // initializer.
    const ProgramRun run = this->run({QString::fromLatin1(c.typed)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, QStringLiteral("wyrdling-names: Error #53: File not found: %1 (nor a set of that name: %2)\n")
                           .arg(QString::fromLatin1(c.typed), QString::fromLatin1(c.hint)));
  }
}

// The user's elves hides the sample Elves, so it is listed once, in lower case. Tiny exists only
// in the user folder.
TEST_F(InstalledNames, ListsEachSetOnceWithItsCountsAndHeaderLine) {
  addSample("lengths.nam", QStringLiteral("Elves.nam"));
  addSample("no_stop.nam", QStringLiteral("Broken.nam"));
  addUsersFile("kaon.nam", QStringLiteral("elves.nam"));
  addUsersFile("tiny.nam", QStringLiteral("Tiny.nam"));

  const ProgramRun list = run(words("--list"));
  EXPECT_EQ(list.status, 0);
  // A set that cannot be read keeps its row, with the reader's error in place of its counts.
  EXPECT_EQ(list.out,
            QStringLiteral("Set      First Middle   Last  Header\n"
                           "elves        1      1      1  One entry in each list\n"
                           "Tiny         1      0      2  Tiny: one first part, no middle parts, two last parts\n"
                           "Broken  (cannot be read: Error #62: Input past end of file: missing \"[stop]\" after the last parts)\n"));
  // --list takes no set name, so the extra argument is a usage error with status 2.
  EXPECT_EQ(run(words("--list elves")).status, 2);
}

}  // namespace wyrdling
