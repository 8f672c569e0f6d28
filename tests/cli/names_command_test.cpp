// wyrdling-names run as a user runs it, on small name files: seeded names, filters, fixed parts,
// --unique, --stats figures worked out by hand, and each error's message and exit status.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>
#include <vector>
#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "cli/names_statistics.h"
#include "cli/program_run.h"
#include "wyrdling/file_access.h"
#include "support/temporary_folder.h"
#include "wyrdling/error.h"
#include "draw/name_drawer.h"
#include "wyrdling/name_file.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

// The names the window's own code draws from the file with a seeded source, for comparison.
QString coreNames(const QString& path, std::uint64_t seed, int count, LengthRange range) {
  const NameFile document = readNameFile(path);
  const NameDrawer drawer(document.list(NamePart::First), document.list(NamePart::Middle),
                          document.list(NamePart::Last));
  ClockSeededRandom random;
  random.seed(seed);
  QString names;
  for (int accepted = 0; accepted < count;) {
    const PickedParts picked = drawer.draw(random);
    // The window keeps an empty join; the command line does not print it.
    if (!range.accepts(drawer.length(picked)) || drawer.length(picked) == 0) continue;
    names += drawer.name(picked) + QLatin1Char('\n');
    ++accepted;
  }
  return names;
}

#ifndef Q_OS_WIN
// How the program's standard output, a pipe, is read.
enum class PipeReader {
  // Only once the pipe, which does not block and holds one page, is full: the program finds it full.
  SlowAndNotBlocking,
  // Gone before the program starts, which inherits SIGPIPE ignored: a write fails with EPIPE.
  Gone,
};

// Runs wyrdling-names with standard output a pipe read so; returns what was read and standard error.
ProgramRun runNamesIntoPipe(const QStringList& arguments, PipeReader reader) {
  int out[2];
  int err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {};
  if (reader == PipeReader::SlowAndNotBlocking) {
    EXPECT_GT(fcntl(out[1], F_SETPIPE_SZ, 4096), 0);
    EXPECT_EQ(fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
  } else {
    ::close(out[0]);
  }
  std::vector<QByteArray> words{QByteArray(WYRDLING_NAMES_PROGRAM)};
  for (const QString& argument : arguments) words.push_back(QFile::encodeName(argument));
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  EXPECT_GE(child, 0);
  if (child < 0) return {};
  if (child == 0) {
    if (reader == PipeReader::Gone) std::signal(SIGPIPE, SIG_IGN);
    setenv("SOURCE_DATE_EPOCH", "86400", 1);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  ProgramRun run;
  int status = 0;
  bool ended = false;
  if (reader == PipeReader::SlowAndNotBlocking) {
    const int capacity = fcntl(out[0], F_GETPIPE_SZ);
    for (int held = 0; !ended; usleep(1000)) {
      if (ioctl(out[0], FIONREAD, &held) == 0 && held >= capacity) break;
      ended = waitpid(child, &status, WNOHANG) == child;
    }
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) run.outBytes.append(buffer, got);
    ::close(out[0]);
  }
  QByteArray said;
  char buffer[4096];
  for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  ::close(err[0]);
  if (!ended) waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = QString::fromUtf8(run.outBytes);
  run.err = QString::fromUtf8(said);
  return run;
}
#endif

}  // namespace

TEST(NamesCommand, ASeedGivesTheWindowsOwnDrawsAndAnotherSeedOthers) {
  const QString file = fixture("lengths.nam");
  const ProgramRun first = runNames(QStringList{file} + words("--keep-case --seed 7 -n 50"));
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.err, QString());
  EXPECT_EQ(first.out, coreNames(file, 7, 50, {}));
  EXPECT_EQ(runNames(QStringList{file} + words("--keep-case --seed 7 -n 50")).out,
            first.out);
  const ProgramRun other = runNames(QStringList{file} + words("--keep-case --seed 8 -n 50"));
  EXPECT_EQ(other.out, coreNames(file, 8, 50, {}));
  EXPECT_NE(other.out, first.out);
  // Unseeded runs print the default 20 names.
  EXPECT_EQ(linesOf(runNames({file}).out).size(), 20);
  // A filter draws the same way and drops the candidates that fail it.
  EXPECT_EQ(runNames(QStringList{file} + words("--keep-case -s 9 --filter 8+")).out,
            coreNames(file, 9, 20, lengthRange(LengthFilter::Gr8)));
}

TEST(NamesCommand, TheFilterNamesAndMinMaxKeepExactlyTheirLengths) {
  struct Case {
    QStringList options;
    int min, max;  // the lengths 1..16 of lengths.nam that pass (an empty join is no name)
  };
  const Case cases[] = {
      {words("--filter 8-10"), 8, 10},
      {words("--filter 8-12"), 8, 12},
      {words("--filter 8+"), 8, 16},
      {words("--filter 7-"), 1, 7},
      {words("--min 5 --max 6"), 5, 6},
      {words("--min 14"), 14, 16},
      {words("--max 1"), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
    const ProgramRun run = runNames(QStringList{fixture("lengths.nam")} + words("-s 1 -n 2000") + c.options);
    EXPECT_EQ(run.status, 0);
    std::set<qsizetype> lengths;
    for (const QString& name : linesOf(run.out)) lengths.insert(name.size());
    // Both ends of the range turn up, and nothing outside it.
    EXPECT_EQ(*lengths.begin(), c.min);
    EXPECT_EQ(*lengths.rbegin(), c.max);
  }
}

TEST(NamesCommand, AFixedPartIsInEveryNameAndTakesNoDraw) {
  const QString file = fixture("lengths.nam");
  const ProgramRun run = runNames(QStringList{file} + words("-s 3 --first Zé --last x"));
  EXPECT_EQ(run.status, 0);
  // Only the middle part is drawn: one value of the source per name.
  const NameFile document = readNameFile(file);
  const PartList& middle = document.list(NamePart::Middle);
  ClockSeededRandom random;
  random.seed(3);
  QString expected;
  for (int i = 0; i < kBatchSize; ++i) {
    expected += QStringLiteral("Zé") + middle.at(pickPosition(middle.count(), random.next())) + QStringLiteral("x\n");
  }
  EXPECT_EQ(run.out, expected);
}

TEST(NamesCommand, ReadsWindows1252AndPrintsUtf8) {
  // First part é, last part €: the three names the lists make.
  const ProgramRun run = runNames(QStringList{fixture("windows1252.nam")} + words("--unique -s 2 -n 3"));
  EXPECT_EQ(run.status, 0);
  QStringList names = linesOf(run.out);
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("É"), QStringLiteral("É€"), QStringLiteral("€")}));
}

TEST(NamesCommand, ReadsANameFileFromStandardInputGivenAsDash) {
  const QByteArray file = readWholeFile(fixture("lengths.nam"));
  const ProgramRun piped = runNames(words("- -s 4 -n 30"), file);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, runNames(QStringList{fixture("lengths.nam")} + words("-s 4 -n 30")).out);
  // An empty input is a name file without its markers: the reader's own error.
  const ProgramRun empty = runNames(words("-"));
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, QStringLiteral("wyrdling-names: Error #62: Input past end of file: missing \"[first]\" after the header\n"));
}

TEST(NamesCommand, UniquePrintsEachNameOnceAndSaysWhenTheListsHoldFewer) {
  // Ka, ri and on, each present or not: seven names (the empty join is none), printed capitalised.
  const QStringList all = {QStringLiteral("Ka"),     QStringLiteral("Kaon"), QStringLiteral("Kari"),
                           QStringLiteral("Karion"), QStringLiteral("On"),   QStringLiteral("Ri"),
                           QStringLiteral("Rion")};
  const ProgramRun few = runNames(QStringList{fixture("kaon.nam")} + words("-u -n 5"));
  EXPECT_EQ(few.status, 0);
  const QStringList fewNames = linesOf(few.out);
  EXPECT_EQ(fewNames.size(), 5);
  EXPECT_EQ(QSet<QString>(fewNames.begin(), fewNames.end()).size(), 5);
  for (const QString& name : fewNames) EXPECT_TRUE(all.contains(name)) << name.toStdString();

  const ProgramRun more = runNames(QStringList{fixture("kaon.nam")} + words("--unique -n 20"));
  EXPECT_EQ(more.status, 3);
  QStringList names = linesOf(more.out);
  names.sort();
  EXPECT_EQ(names, all);
  EXPECT_EQ(more.err, QStringLiteral("wyrdling-names: Only 7 distinct names can pass the filter; printed all of them.\n"));

  // Under a filter only the passing names count: Karion alone has 6 characters or more.
  const ProgramRun filtered = runNames(QStringList{fixture("kaon.nam")} + words("-u --min 6"));
  EXPECT_EQ(filtered.status, 3);
  EXPECT_EQ(filtered.out, QStringLiteral("Karion\n"));
}

TEST(NamesCommand, PrintsTheFirstLetterInCapitalsUnlessToldToKeepTheCase) {
  struct Case {
    const char* first;
    const char* printed;
  };
  const Case cases[] = {
      {"ka", "Ka"}, {"éa", "Éa"}, {"ǆa", "ǅa"},  // title case, not upper case
      {"ɐa", "Ɐa"},                               // the capital takes a byte more
      {"ſa", "Sa"},                               // ... or a byte less
      {"'a", "'a"}, {"7a", "7a"}, {"Ka", "Ka"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    const QStringList fixed = {QStringLiteral("--first"), QString::fromUtf8(c.first), QStringLiteral("--middle=x"),
                               QStringLiteral("--last="), QStringLiteral("-n2")};
    EXPECT_EQ(runNames(QStringList{fixture("kaon.nam")} + fixed).out, QString::fromUtf8(c.printed) + "x\n" +
                                                                          QString::fromUtf8(c.printed) + "x\n");
    EXPECT_EQ(runNames(QStringList{fixture("kaon.nam"), QStringLiteral("--keep-case")} + fixed).out,
              QString::fromUtf8(c.first) + "x\n" + QString::fromUtf8(c.first) + "x\n");
  }
  // Drawn parts too; and with --keep-case the joins are exactly the window's.
  QStringList names = linesOf(runNames(QStringList{fixture("kaon.nam")} + words("-u -n 7 --keep-case")).out);
  names.sort();
  EXPECT_EQ(names, (QStringList{"Ka", "Kaon", "Kari", "Karion", "on", "ri", "rion"}));
}

TEST(NamesCommand, UniqueCountsNamesByTheirTextNotByTheirPicks) {
  // a, ab or nothing, then b or nothing: six combinations of picks, ab spelled twice, one empty.
  const QStringList all = {QStringLiteral("A"), QStringLiteral("Ab"), QStringLiteral("Abb"), QStringLiteral("B")};
  for (const char* options : {"-u -n 5 -s 3", "-u -n 1000 -s 4", "-u -n 4 -s 5"}) {
    SCOPED_TRACE(options);
    const ProgramRun run = runNames(QStringList{fixture("same_spelling.nam")} + words(options));
    QStringList names = linesOf(run.out);
    names.sort();
    EXPECT_EQ(names, all);
    EXPECT_EQ(run.status, QString::fromLatin1(options).contains(QLatin1String("-n 4 ")) ? 0 : 3);
  }
  // Asking for all of them prints them at once, in an order the seed decides.
  EXPECT_EQ(runNames(QStringList{fixture("same_spelling.nam")} + words("-u -n 9 -s 1")).out,
            runNames(QStringList{fixture("same_spelling.nam")} + words("-u -n 9 -s 1")).out);
}

TEST(NamesCommand, AnEmptyJoinIsNeverPrintedNorCounted) {
  // Each of kaon.nam's lists gives its one entry or the empty part: one candidate in eight is empty.
  for (const char* options : {"-s 5 -n 5000", "-s 6 --filter 7- -n 5000", "-s 7 --max 3 -n 5000", "-s 8 -u -n 7"}) {
    SCOPED_TRACE(options);
    const ProgramRun run = runNames(QStringList{fixture("kaon.nam")} + words(options));
    EXPECT_EQ(run.status, 0);
    const QStringList names = linesOf(run.out);
    EXPECT_EQ(names.size(), words(options).last().toInt());  // the count asked for
    EXPECT_FALSE(names.contains(QString()));
  }
  // The figures leave it out too: 8 combinations of picks, 7 of them names.
  const QStringList stats = linesOf(runNames(QStringList{fixture("kaon.nam")} + words("--stats")).out);
  EXPECT_EQ(stats.value(3), QStringLiteral("Combinations that pass: 7"));
  EXPECT_EQ(stats.value(5), QStringLiteral("Distinct names that pass: 7"));
  // Lists that can only make the empty join make no name at all.
  QTemporaryDir folder;
  const QString empty = folder.filePath(QStringLiteral("empty.nam"));
  writeBytes(empty, "\"No parts\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"\"\r\n\"[last]\"\r\n\"[stop]\"\r\n");
  for (const char* options : {"", "-u", "--max 0"}) {
    SCOPED_TRACE(options);
    const ProgramRun run = runNames(QStringList{empty} + words(options));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err,
              QStringLiteral("wyrdling-names: Error #1001: No name from these lists can pass the length filter\n"));
  }
}

TEST(NamesCommand, StatsGiveTheFiguresWorkedOutByHand) {
  // tiny.nam: first list A; middle list empty; last list Abc, bc (sorted Abc, bc).
  // Picks: first A or empty (2), middle always empty (1), last Abc, bc or empty (3): 6 combinations.
  // With at least 3 characters: A+Abc (4), A+bc (3) and Abc alone (3) pass; A+bc and Abc are the
  // same name, so 2 distinct names of 2 lengths.
  // Chances, counting the 2^24 values k of r = k / 2^24: one entry is picked for n r <= 0.5, so A
  // for 2^23 + 1 values and empty for 2^23 - 1. With two entries, n r <= 0.5 (a tie goes to the even
  // 0) picks Abc for 2^22 + 1 values, 0.5 < n r < 1.5 picks bc for 2^23 - 1, and the rest (1.5 rounds
  // to 2) the empty part for 2^22. The empty middle list always gives the empty part.
  // Passing weight out of 2^48: (2^23 + 1)(2^22 + 1 + 2^23 - 1) + (2^23 - 1)(2^22 + 1)
  //   = 3 * 2^45 + 3 * 2^22 + 2^45 + 2^22 - 1 = 2^47 + 2^24 - 1 = 140737505132543,
  // an odd number, so the chance is 140737505132543/281474976710656 = 1/2 + 2^-24 - 2^-48.
  const ProgramRun run = runNames(QStringList{fixture("tiny.nam")} + words("--stats --min 3"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, QString());
  EXPECT_EQ(run.out,
            QStringLiteral("Parts: first 1 entry, middle 0 entries, last 2 entries\n"
                           "Length filter: 3 or more characters\n"
                           "Combinations of picks: 6 (first 2 x middle 1 x last 3; a list of n entries gives n + 1 "
                           "picks, the empty part included)\n"
                           "Combinations that pass: 3\n"
                           "Distinct lengths that pass: 2\n"
                           "Distinct names that pass: 2\n"
                           "Chance that a candidate passes: 50 %\n"));

  // A fixed first part of two characters: every pick of it gives "Zz", so 3 combinations, and with
  // at least 4 characters Zz+Abc (5) and Zz+bc (4) pass: (2^22 + 1 + 2^23 - 1) / 2^24 = 3/4.
  const ProgramRun fixed = runNames(QStringList{fixture("tiny.nam")} + words("--stats --min 4 --first Zz"));
  const QStringList lines = linesOf(fixed.out);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], QStringLiteral("Parts: first fixed to \"Zz\", middle 0 entries, last 2 entries"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Combinations of picks: 3 (first 1 x middle 1 x last 3;")));
  EXPECT_EQ(lines[3], QStringLiteral("Combinations that pass: 2"));
  EXPECT_EQ(lines[5], QStringLiteral("Distinct names that pass: 2"));
  EXPECT_EQ(lines[6], QStringLiteral("Chance that a candidate passes: 75 %"));
}

TEST(NamesCommand, ChancesReadAsAPercentageOrAsOneInSoMany) {
  struct Case {
    double chance;
    const char* text;
  };
  const Case cases[] = {
      {1.0, "100 %"},
      {0.5000000596046412, "50 %"},
      {0.999995, "99.9995 %"},        // six digits
      {0.99999999, "99.999999 %"},    // more, rather than 100 % for a chance short of it
      {0.0123456, "1.23456 %"},
      {0.004, "about 1 in 250"},
      {1.0 / 32767.5, "about 1 in 32,768"},
      {0.0, "0 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(chanceText(c.chance, 6), QString::fromUtf8(c.text));
  }
  EXPECT_EQ(chanceText(0.040771, 3), "4.08 %");
}

TEST(NamesCommand, StatsOfALearnedFileMeasureWhatItsStyleDraws) {
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("coast.nam"));
  ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture("examples_coast.txt"), QStringLiteral("-o"), learned}).status, 0);

  const ProgramRun run = runNames({learned, QStringLiteral("--stats")});
  EXPECT_EQ(run.status, 0);
  const QStringList lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 6) << run.out.toStdString();
  EXPECT_EQ(lines[3], QStringLiteral("Learned style: yes; the figures below come from 200,000 candidates drawn as "
                                     "its names are drawn"));
  const QRegularExpression keptLine(QStringLiteral("^Candidates kept: ([0-9,]+) of 200,000 \\(([0-9.]+) %\\)$"));
  const QRegularExpressionMatch kept = keptLine.match(lines[4]);
  ASSERT_TRUE(kept.hasMatch()) << lines[4].toStdString();
  const double keptCount = kept.captured(1).remove(QLatin1Char(',')).toDouble();
  // The bare lists pass nearly every candidate; the style keeps a few in a hundred.
  EXPECT_GT(keptCount, 0);
  EXPECT_LT(keptCount, 200000 / 2);
  EXPECT_NEAR(kept.captured(2).toDouble(), keptCount / 2000, 0.01);
  const QStringList different = lines[5].split(QStringLiteral(": "));
  ASSERT_EQ(different.value(0), QStringLiteral("Different names among them"));
  EXPECT_LE(different.value(1).remove(QLatin1Char(',')).toDouble(), keptCount);
  EXPECT_EQ(runNames({learned, QStringLiteral("--stats")}).out, run.out);  // the same figures every run

  // A fixed part leaves the style aside, as drawing does: the exact figures of the lists.
  const QStringList fixed = linesOf(runNames({learned, QStringLiteral("--stats"), QStringLiteral("--first=Zz")}).out);
  EXPECT_EQ(fixed.value(6), QStringLiteral("Chance that a candidate passes: 100 %"));
}

TEST(NamesCommand, ARareFilterGivesUpAfterItsBudgetAndPrintsWhatItFound) {
  // A first list of 32,767 entries, all empty but one of 8 characters, which sorts last and is
  // picked about once in 32,767 draws: some hundreds pass in the budget, far fewer than asked.
  // The middle and last lists of 1,000 a's each make over a million passing combinations, too
  // many to list, but only three names: abcdefgh, abcdefgha and abcdefghaa.
  QTemporaryDir folder;
  QByteArray file = "\"Rare\"\r\n\"[first]\"\r\n";
  for (int i = 0; i < PartList::kMaxEntries - 1; ++i) file += "\"\"\r\n";
  file += "\"abcdefgh\"\r\n";
  for (const char* marker : {"[middle]", "[last]"}) {
    file += QByteArray("\"") + marker + "\"\r\n";
    for (int i = 0; i < 1000; ++i) file += "\"a\"\r\n";
  }
  file += "\"[stop]\"\r\n";
  const QString path = folder.filePath(QStringLiteral("rare.nam"));
  writeBytes(path, file);
  const QStringList possible = {QStringLiteral("Abcdefgh"), QStringLiteral("Abcdefgha"), QStringLiteral("Abcdefghaa")};

  const ProgramRun run = runNames(QStringList{path} + words("--filter 8+ -n 10000"));
  EXPECT_EQ(run.status, 3);
  const QStringList names = linesOf(run.out);
  EXPECT_GT(names.size(), 0);
  EXPECT_LT(names.size(), 10000);
  for (const QString& name : names) EXPECT_TRUE(possible.contains(name)) << name.toStdString();
  EXPECT_EQ(run.err,
            QStringLiteral("wyrdling-names: Only %1 of 10000 names passed the filter in 20000000 candidates.\n")
                .arg(names.size()));

  const ProgramRun unique = runNames(QStringList{path} + words("--filter 8+ -n 10 --unique"));
  EXPECT_EQ(unique.status, 3);
  const QStringList uniqueNames = linesOf(unique.out);
  EXPECT_GT(uniqueNames.size(), 0);
  EXPECT_EQ(QSet<QString>(uniqueNames.begin(), uniqueNames.end()).size(), uniqueNames.size());
  for (const QString& name : uniqueNames) EXPECT_TRUE(possible.contains(name)) << name.toStdString();
  EXPECT_EQ(unique.err,
            QStringLiteral("wyrdling-names: Only %1 of 10 distinct names were found in 20000000 candidates.\n")
                .arg(uniqueNames.size()));
}

TEST(NamesCommand, ErrorsCarryTheProgramsNumbersAndPrintNoNames) {
  QTemporaryDir folder;
  QByteArray overFull = "\"Too many\"\r\n\"[first]\"\r\n";
  for (int i = 0; i <= PartList::kMaxEntries; ++i) overFull += "\"x\"\r\n";
  overFull += "\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
  const QString overFullPath = folder.filePath(QStringLiteral("over_full.nam"));
  writeBytes(overFullPath, overFull);
  const QString missing = folder.filePath(QStringLiteral("missing.nam"));

  const auto errorLine = [](ErrorNumber number, const QString& detail = QString()) {
    const WyrdlingError error(number, detail);
    return QStringLiteral("wyrdling-names: Error #%1: %2\n").arg(error.number()).arg(error.description());
  };
  struct Case {
    QStringList arguments;
    int status;
    QString err;
  };
  const Case cases[] = {
      {{missing}, 1, errorLine(ErrorNumber::FileNotFound, QDir::toNativeSeparators(missing))},
      {{fixture("no_stop.nam")}, 1,
       errorLine(ErrorNumber::InputPastEndOfFile, QStringLiteral("missing \"[stop]\" after the last parts"))},
      {{overFullPath}, 1, errorLine(ErrorNumber::ListFull, QStringLiteral("in the first parts"))},
      {QStringList{fixture("kaon.nam")} + words("--filter 8-10"), 1,
       errorLine(ErrorNumber::FilterUnattainable)},
      // Karion has 6 characters; held to a 9-character first part, no name has 7 or fewer.
      {QStringList{fixture("kaon.nam")} + words("--filter 7- --first Wyrmtongue"),
       1, errorLine(ErrorNumber::FilterUnattainable)},
      {QStringList{fixture("kaon.nam")} + words("--filter 9+"), 2,
       QStringLiteral("wyrdling-names: --filter takes 8-10, 8-12, 8+ or 7-.\nTry 'wyrdling-names --help'.\n")},
      {QStringList{fixture("kaon.nam")} + words("--filter 8+ --max 9"), 2,
       QStringLiteral("wyrdling-names: Give either --filter or --min and --max, not both.\nTry 'wyrdling-names --help'.\n")},
      {QStringList{fixture("kaon.nam")} + words("--min 5 --max 4"), 2,
       QStringLiteral("wyrdling-names: --min is greater than --max.\nTry 'wyrdling-names --help'.\n")},
      {QStringList{fixture("kaon.nam")} + words("-n -1"), 2,
       QStringLiteral("wyrdling-names: --count takes a whole number from 0 to 1000000000.\nTry 'wyrdling-names --help'.\n")},
      {{}, 2, QStringLiteral("wyrdling-names: Give exactly one name file.\nTry 'wyrdling-names --help'.\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const ProgramRun run = runNames(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, QString());
  }
}

#ifndef Q_OS_WIN
TEST(NamesCommand, AnOutputThatCannotBeWrittenIsAnErrorThatSaysWhy) {
  // Through the shell, which can hand the program a full device or a closed standard output.
  const auto failedRun = [](const QString& arguments, const char* redirection) {
    const QByteArray command = "'" WYRDLING_NAMES_PROGRAM "' " + arguments.toUtf8() + " 2>&1 " + redirection;
    std::FILE* pipe = ::popen(command.constData(), "r");
    EXPECT_NE(pipe, nullptr);
    QByteArray said;
    char buffer[256];
    for (std::size_t got; pipe && (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      said.append(buffer, qsizetype(got));
    }
    const int status = pipe ? ::pclose(pipe) : -1;
    return std::pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(said));
  };
  const QString kaon = fixture("kaon.nam");
  const QStringList learn{QStringLiteral("--learn"), fixture("examples_coast.txt")};
  struct Case {
    QStringList arguments;
    QString output;  // as the messages name it
  };
  const QString standardOutput = QStringLiteral("standard output");
  const Case cases[] = {
      {{QStringLiteral("--list")}, standardOutput},
      {QStringList{kaon} + words("-n 5"), standardOutput},
      {QStringList{kaon} + words("--stats"), standardOutput},
      {QStringList{kaon} + words("-u -n 3"), standardOutput},
      {learn, standardOutput},
      {learn + words("-o /dev/stdout"), QStringLiteral("/dev/stdout")},
  };
  for (const Case& c : cases) {
    const QString command = QLatin1Char('\'') + c.arguments.join(QStringLiteral("' '")) + QLatin1Char('\'');
    SCOPED_TRACE(command.toStdString());
    EXPECT_EQ(failedRun(command, ">/dev/full"),
              std::pair(1, QStringLiteral("wyrdling-names: Error #61: Disk full: %1\n").arg(c.output)));
    const QString closed = QStringLiteral("wyrdling-names: Error #57: Device I/O error: %1 (closed)\n").arg(c.output);
    EXPECT_EQ(failedRun(command, ">&-"), std::pair(1, closed));
    const ProgramRun noReader = runNamesIntoPipe(c.arguments, PipeReader::Gone);
    EXPECT_EQ(noReader.status, 1);
    EXPECT_EQ(noReader.err, closed);
  }
}

// A pipe that does not block is waited for, as a blocking one is, until it has taken every byte.
TEST(NamesCommand, EveryByteReachesAPipeThatDoesNotBlockAndIsReadSlowly) {
  const QString coast = fixture("examples_coast.txt");
  const QStringList runs[] = {
      {fixture("kaon.nam"), QStringLiteral("-s"), QStringLiteral("1"), QStringLiteral("-n"), QStringLiteral("2000")},
      {QStringLiteral("--learn"), coast},
      {QStringLiteral("--learn"), coast, QStringLiteral("-o"), QStringLiteral("/dev/stdout")},
  };
  for (const QStringList& arguments : runs) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    const ProgramRun plain = runNames(arguments);
    ASSERT_GT(plain.outBytes.size(), 4096);
    const ProgramRun slow = runNamesIntoPipe(arguments, PipeReader::SlowAndNotBlocking);
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(slow.err, plain.err);
    EXPECT_EQ(slow.outBytes.size(), plain.outBytes.size());
    EXPECT_TRUE(slow.outBytes == plain.outBytes);
  }
}
#endif

TEST(NamesCommand, ABuildFindsTheBundledSetsByName) {
  // Built beside the window program, with the bundled name files beside both.
  const ProgramRun list = runNames({QStringLiteral("--list")});
  EXPECT_EQ(list.status, 0);
  EXPECT_TRUE(list.out.contains(QStringLiteral("\nElves "))) << list.out.toStdString();
  const ProgramRun elves = runNames(words("elves -s 1 -n 3"));
  EXPECT_EQ(elves.status, 0);
  EXPECT_EQ(linesOf(elves.out).size(), 3);
}

TEST(NamesCommand, HelpAndVersionGoToStandardOutput) {
  const ProgramRun version = runNames({QStringLiteral("--version")});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("wyrdling-names 3.1.5\n"));
  const ProgramRun help = runNames({QStringLiteral("--help")});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: wyrdling-names [options] FILE.nam\n")))
      << help.out.toStdString();
  for (const char* expected : {"--unique", "--stats", "--seed", "Exit status:", "3  fewer names than asked"}) {
    EXPECT_TRUE(help.out.contains(QString::fromLatin1(expected))) << expected;
  }
}

}  // namespace wyrdling
