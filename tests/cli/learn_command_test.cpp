// wyrdling-names --learn: the splitting rule on names that test it, lists that make every example
// again, the same file for the same examples in any order, and mostly new names from what it learned.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include "cli/program_run.h"
#include "wyrdling/file_access.h"
#include "wyrdling/text_encoding.h"
#include "support/temporary_folder.h"
#include <QTemporaryDir>

namespace wyrdling {

namespace {

// The different names of examples_tricky.txt, which holds Sigrun twice.
const char* const kTrickyExamples[] = {"Sigrun", "Grim",   "Jean-Luc", "Ka'ren", "Brr",
                                       "Aelia",  "Yngvar", "Maya",     "Astrid", "Trond", "Élodie"};

QString readText(const QString& path) { return decodeTextFile(readWholeFile(path)); }

QString records(const QStringList& texts) {
  QString text;
  for (const QString& record : texts) text += QLatin1Char('"') + record + QStringLiteral("\"\r\n");
  return text;
}

}  // namespace

TEST(LearnCommand, SplitsAtVowelsWithClustersThatStartNamesAndMakesEveryExampleAgain) {
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  const ProgramRun run = runNames({QStringLiteral("--learn"), fixture("examples_tricky.txt"), QStringLiteral("-o"), learned});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, QString());
  EXPECT_EQ(run.err, QStringLiteral("wyrdling-names: Learned from 12 names: 11 first, 1 middle and 10 last parts.\n"));
  // Si|grun (gr starts Grim), As|trid (tr starts Trond), Yng|var (no name starts with ngv or gv),
  // Ma|ya (y before a vowel is a consonant), Jean|-Luc and Ka|'ren (a sign begins a piece), É|lo|die;
  // Gr|im and Tr|ond have one nucleus each, split before it; Brr has no vowel: a first part alone.
  // Sigrun is there twice, and every name without a middle or last piece gives an empty entry.
  const QString text = readText(learned);
  const QString stop = QStringLiteral("\"[stop]\"\r\n");
  const QStringList empty(11, QString());
  EXPECT_EQ(text.left(text.indexOf(stop) + stop.size()),
            records(QStringList{"Learned by wyrdling-names from 12 example names on 1970-01-02.\r\n", "[first]", "Ae", "As",
                                "Brr", "É", "Gr", "Jean", "Ka", "Ma", "Si", "Si", "Tr", "Yng", "[middle]"} +
                    empty +
                    QStringList{"lo", "[last]", "", "-Luc", "'ren", "die", "grun", "grun", "im", "lia", "ond", "trid",
                                "var", "ya", "[stop]"}));
  // After it, how many examples have each length (Brr alone 3, six names 6, Jean-Luc 8), a hash of
  // four characters for each of the 11 different examples, how often each four-letter sequence
  // comes, then the sequences.
  const QString afterStop = text.mid(text.indexOf(stop) + stop.size());
  EXPECT_TRUE(afterStop.startsWith(records({"[lengths]", "0 0 0 1 2 2 6 0 1", "[examples]"})));
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^"\[examples\]"\r\n"[0-9A-Za-z_-]{44}"\r\n)"
                                                R"("\[sequence counts\]"\r\n("[1-9][0-9 ]*"\r\n)+"\[sequences\]"\r\n)"))
                  .match(afterStop.mid(afterStop.indexOf(QStringLiteral("\"[examples]\""))))
                  .hasMatch());

  // Every distinct name the lists can make, as joined: the examples are among them.
  const QStringList made = linesOf(runNames({learned, QStringLiteral("--unique"), QStringLiteral("--keep-case"),
                                             QStringLiteral("-n"), QStringLiteral("1000000")})
                                       .out);
  for (const char* example : kTrickyExamples) {
    EXPECT_TRUE(made.contains(QString::fromUtf8(example))) << example;
  }
}

TEST(LearnCommand, NamesFromALearnedFileKeepTheExamplesJoinsAndTheWindowsListsMakeEveryCombination) {
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  ASSERT_EQ(runNames({QStringLiteral("--learn"), QStringLiteral("-"), QStringLiteral("-o"), learned}, "Anna\nOtto\n").status, 0);
  const QByteArray bytes = readWholeFile(learned);
  // The lists end at "[stop]"; the examples' lengths, hashes, how often each four-letter sequence
  // comes and the sequences follow it.
  // The hashes are of the names in lower case: a file learned before reads the same in a later version.
  EXPECT_TRUE(bytes.endsWith("\"[first]\"\r\n\"An\"\r\n\"Ot\"\r\n\"[middle]\"\r\n\"\"\r\n\"\"\r\n\"[last]\"\r\n\"na\"\r\n"
                             "\"to\"\r\n\"[stop]\"\r\n\"[lengths]\"\r\n\"0 0 0 0 2\"\r\n\"[examples]\"\r\n\"O9xeRV3M\"\r\n"
                             "\"[sequence counts]\"\r\n\"1 1 1 1 1 1\"\r\n"
                             "\"[sequences]\"\r\n\" ann ottannanna ottotto \"\r\n"));
  const QString windowSaved = folder.filePath(QStringLiteral("window.nam"));
  writeFileAtomically(windowSaved, bytes.left(bytes.indexOf("\"[lengths]\"")));

  const auto everyName = [](const QString& file) {
    QStringList names = linesOf(runNames({file, QStringLiteral("--unique"), QStringLiteral("-n100")}).out);
    names.sort();
    return names.join(u' ');
  };
  // Anto and Otna join with nto and otn, which neither example holds.
  EXPECT_EQ(everyName(learned), QStringLiteral("An Anna Na Ot Otto To"));
  EXPECT_EQ(everyName(windowSaved), QStringLiteral("An Anna Anto Na Ot Otna Otto To"));
}

TEST(LearnCommand, ListsThatMakeFewDifferentNamesWidenTheirJoinsToSequencesOfTheExamplesLetterPairs) {
  // The sequences of a length within the names, in lower case. Those within a piece are an example's,
  // and so, with the examples' joins, are those across a join; only a name's ends (a piece alone
  // need not end as an example does) are not held to them.
  const auto sequencesOf = [](const QStringList& names, qsizetype letters) {
    QSet<QString> sequences;
    for (const QString& name : names) {
      const QString lower = name.toLower();
      for (qsizetype start = 0; start + letters <= lower.size(); ++start) sequences.insert(lower.mid(start, letters));
    }
    return sequences;
  };
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  // The steppe's lists make few different names with the examples' joins; the coast's make plenty.
  for (const auto& [examples, widened] :
       {std::pair{"examples_steppe.txt", true}, std::pair{"examples_coast.txt", false}}) {
    SCOPED_TRACE(examples);
    ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture(examples), QStringLiteral("-o"), learned}).status, 0);
    const QStringList known = readText(fixture(examples)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QSet<QString> knownThrees = sequencesOf(known, 3);
    const QSet<QString> knownPairs = sequencesOf(known, 2);
    const QStringList names = linesOf(runNames({learned, QStringLiteral("-s1"), QStringLiteral("-n4000")}).out);
    ASSERT_EQ(names.size(), 4000);
    const QSet<QString> threes = sequencesOf(names, 3);
    const QSet<QString> pairs = sequencesOf(names, 2);
    // Widened or not, every pair of letters in them is the examples'.
    EXPECT_EQ(knownThrees.contains(threes), !widened);
    EXPECT_TRUE(knownPairs.contains(pairs));
    // So few names repeat either way: with the examples' joins alone, the steppe's would be 129.
    EXPECT_LT(names.size() - QSet<QString>(names.begin(), names.end()).size(), 100);
  }
}

TEST(LearnCommand, NamesFromALearnedFileComeInTheExamplesLengthsAsFarAsTheRangeAllows) {
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  const QString withoutLengths = folder.filePath(QStringLiteral("without.nam"));
  // The total-variation distance between the names' length histograms.
  const auto lengthDistance = [](const QStringList& names, const QStringList& others) {
    std::map<qsizetype, double> difference;
    for (const QString& name : names) difference[name.toUcs4().size()] += 1.0 / double(names.size());
    for (const QString& name : others) difference[name.toUcs4().size()] -= 1.0 / double(others.size());
    double sum = 0;
    for (const auto& [length, share] : difference) sum += std::fabs(share);
    return sum / 2;
  };
  const auto meanLength = [](const QStringList& names) {
    double sum = 0;
    for (const QString& name : names) sum += double(name.toUcs4().size());
    return sum / double(names.size());
  };
  // Steppe last: its files stay for the range below.
  for (const char* examples : {"examples_coast.txt", "examples_forest.txt", "examples_steppe.txt"}) {
    SCOPED_TRACE(examples);
    ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture(examples), QStringLiteral("-o"), learned}).status, 0);
    // The same file without its lengths: names of fewer joins pass the join test more often.
    QByteArray bytes = readWholeFile(learned);
    const qsizetype lengths = bytes.indexOf("\"[lengths]\"");
    bytes.remove(lengths, bytes.indexOf("\"[examples]\"") - lengths);
    writeFileAtomically(withoutLengths, bytes);

    const QStringList known = readText(fixture(examples)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto names = [](const QString& file) {
      return linesOf(runNames({file, QStringLiteral("-s1"), QStringLiteral("-n4000")}).out);
    };
    // Lengths whose names would repeat the most (short ones) come a little less often than the
    // examples have them; the rest follow the examples.
    const QStringList made = names(learned);
    const double distance = lengthDistance(made, known);
    EXPECT_LT(distance, 0.12);
    EXPECT_GT(meanLength(made), meanLength(known) + 0.15);
    if (examples == std::string("examples_steppe.txt")) {
      // Its short names show the join test's lean to fewer joins the most.
      EXPECT_GT(lengthDistance(names(withoutLengths), known), 1.5 * distance);
    }
  }
  // Beyond the longest example (13), a range gets its names as the joins alone would give them.
  const QStringList args = words("-s1 -n5 --min 16");
  const ProgramRun longNames = runNames(QStringList{learned} + args);
  EXPECT_EQ(longNames.status, 0) << longNames.err.toStdString();
  EXPECT_EQ(longNames.out, runNames(QStringList{withoutLengths} + args).out);
  EXPECT_EQ(linesOf(longNames.out).size(), 5);
}

TEST(LearnCommand, TheSameExamplesInAnyOrderGiveTheSameFile) {
  const QByteArray examples = readWholeFile(fixture("examples_coast.txt"));
  QList<QByteArray> lines = examples.split('\n');
  std::reverse(lines.begin(), lines.end());
  const ProgramRun fromFile = runNames({QStringLiteral("--learn"), fixture("examples_coast.txt")});
  const ProgramRun reversed = runNames({QStringLiteral("--learn"), QStringLiteral("-")}, lines.join("\r\n"));
  EXPECT_EQ(fromFile.status, 0);
  EXPECT_TRUE(fromFile.outBytes.startsWith("\"Learned by wyrdling-names from 1000 example names on 1970-01-02.\r\n\""));
  EXPECT_EQ(reversed.outBytes, fromFile.outBytes);
}

TEST(LearnCommand, MostNamesFromWhatWasLearnedAreNew) {
  QTemporaryDir folder;
  for (const char* examples : {"examples_coast.txt", "examples_steppe.txt", "examples_forest.txt"}) {
    SCOPED_TRACE(examples);
    const QString learned = folder.filePath(QStringLiteral("learned.nam"));
    ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture(examples), QStringLiteral("-o"), learned}).status, 0);
    const QStringList known = readText(fixture(examples)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QSet<QString> knownNames(known.begin(), known.end());
    const QStringList names = linesOf(runNames({learned, QStringLiteral("-s1"), QStringLiteral("-n1000")}).out);
    ASSERT_EQ(names.size(), 1000);
    const auto fresh = std::count_if(names.begin(), names.end(), [&](const QString& name) {
      return !knownNames.contains(name);
    });
    EXPECT_GT(fresh, 950);
  }
}

TEST(LearnCommand, AnExampleIsMadeOnlyNowAndThenButEveryExampleCanBeMade) {
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  const QString withoutExamples = folder.filePath(QStringLiteral("without.nam"));
  const auto learn = [&](const char* examples) {
    ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture(examples), QStringLiteral("-o"), learned}).status, 0);
    QByteArray bytes = readWholeFile(learned);
    const qsizetype hashes = bytes.indexOf("\"[examples]\"");
    writeFileAtomically(withoutExamples, bytes.remove(hashes, bytes.indexOf("\"[sequence counts]\"") - hashes));
  };
  const auto examplesAmong = [](const QStringList& names, const char* examples) {
    const QStringList known = readText(fixture(examples)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QSet<QString> knownNames(known.begin(), known.end());
    return std::count_if(names.begin(), names.end(), [&](const QString& name) { return knownNames.contains(name); });
  };
  const auto names = [](const QString& file, const char* count) {
    return linesOf(runNames({file, QStringLiteral("-s1"), QStringLiteral("-n"), QString::fromLatin1(count)}).out);
  };

  learn("examples_coast.txt");
  // Enough names that the few examples made are more than a handful.
  const auto made = examplesAmong(names(learned, "40000"), "examples_coast.txt");
  EXPECT_GT(made, 0);
  EXPECT_LT(made * 10, examplesAmong(names(withoutExamples, "40000"), "examples_coast.txt"));

  // Twelve examples make few names, even with their joins widened: every example comes within
  // 4,000 names.
  learn("examples_tricky.txt");
  const QStringList fromFew = names(learned, "4000");
  for (const char* example : kTrickyExamples) {
    EXPECT_TRUE(fromFew.contains(QString::fromUtf8(example))) << example;
  }
}

TEST(LearnCommand, TheSequenceCountsMakeNamesRepeatLess) {
  // The counts flatten the draw: a file learned before them, or one without them, still works, with
  // names that repeat about twice as often.
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  const QString withoutCounts = folder.filePath(QStringLiteral("without.nam"));
  const auto repeats = [](const QString& file) {
    const QStringList names = linesOf(runNames({file, QStringLiteral("-s1"), QStringLiteral("-n4000")}).out);
    EXPECT_EQ(names.size(), 4000);
    return names.size() - QSet<QString>(names.begin(), names.end()).size();
  };
  for (const char* examples : {"examples_coast.txt", "examples_forest.txt", "examples_steppe.txt"}) {
    SCOPED_TRACE(examples);
    ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture(examples), QStringLiteral("-o"), learned}).status, 0);
    QByteArray bytes = readWholeFile(learned);
    const qsizetype counts = bytes.indexOf("\"[sequence counts]\"");
    writeFileAtomically(withoutCounts, bytes.remove(counts, bytes.indexOf("\"[sequences]\"") - counts));
    EXPECT_LT(repeats(learned) * 10, repeats(withoutCounts) * 6);
  }
}

TEST(LearnCommand, ExamplesRecordsALearnedFileDoesNotWriteAreIgnored) {
  QTemporaryDir folder;
  const QString learned = folder.filePath(QStringLiteral("learned.nam"));
  ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture("examples_coast.txt"), QStringLiteral("-o"), learned}).status, 0);
  const QByteArray bytes = readWholeFile(learned);
  const qsizetype hashes = bytes.indexOf("\"[examples]\"");
  const qsizetype counts = bytes.indexOf("\"[sequence counts]\"");
  const auto withExamples = [&](const QByteArray& records) {
    const QString file = folder.filePath(QStringLiteral("hostile.nam"));
    writeFileAtomically(file, bytes.left(hashes) + records + bytes.mid(counts));
    return runNames({file, QStringLiteral("-s1"), QStringLiteral("-n1000")});
  };
  const ProgramRun without = withExamples({});
  ASSERT_EQ(without.status, 0);
  for (const QByteArray& records :
       {QByteArray("\"[examples]\"\r\n"), QByteArray("\"[examples]\"\r\n\"abc\"\r\n"),
        QByteArray("\"[examples]\"\r\n\"abcd\"\r\n\"ab!d\"\r\n"), QByteArray("\"[examples]\"\r\n\"ab\"\"cd\"\r\n"),
        QByteArray("\"[examples]\"\r\n\"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\"\r\n"), QByteArray("\"[examples]\"\r\n\"\"\r\n")}) {
    SCOPED_TRACE(records.toStdString());
    const ProgramRun run = withExamples(records);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, without.out);
  }
}

TEST(LearnCommand, RefusesWhatItCannotLearnFrom) {
  struct Case {
    QStringList arguments;
    QByteArray input;
    int status;
    QString err;
  };
  const Case cases[] = {
      {words("--learn -"), "  \r\n\n", 1,
       QStringLiteral("wyrdling-names: Error #1002: No example names to learn from: -\n")},
      {{QStringLiteral("--learn"), fixture("missing.txt")}, {}, 1,
       QStringLiteral("wyrdling-names: Error #53: File not found: ") + QDir::toNativeSeparators(fixture("missing.txt")) +
           "\n"},
      {{QStringLiteral("--learn"), fixture("examples_tricky.txt"), fixture("kaon.nam")}, {}, 2,
       QStringLiteral("wyrdling-names: --learn reads example names, not a name file.\nTry 'wyrdling-names --help'.\n")},
      {{fixture("kaon.nam"), QStringLiteral("-o"), QStringLiteral("x.nam")}, {}, 2,
       QStringLiteral("wyrdling-names: --output is for --learn.\nTry 'wyrdling-names --help'.\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const ProgramRun run = runNames(c.arguments, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, QString());
  }
}

#ifndef Q_OS_WIN
TEST(LearnCommand, WritesIntoADeviceOrPipeNamedByTheOutput) {
  const ProgramRun plain = runNames({QStringLiteral("--learn"), fixture("examples_tricky.txt")});
  const QString learned = QStringLiteral("wyrdling-names: Learned from 12 names: 11 first, 1 middle and 10 last parts.\n");
  struct Case {
    const char* output;
    int status;
    QString err;
    QByteArray out;
  };
  const Case cases[] = {
      {"/dev/stdout", 0, learned, plain.outBytes},  // a pipe to this test
      {"/dev/null", 0, learned, {}},
      {"/dev/full", 1, QStringLiteral("wyrdling-names: Error #61: Disk full: /dev/full\n"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const ProgramRun run =
        runNames({QStringLiteral("--learn"), fixture("examples_tricky.txt"), QStringLiteral("-o"), QString::fromLatin1(c.output)});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.outBytes, c.out);
  }
  EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// A script's `wyrdling-names ... -o /dev/stdout >> log`: the log goes on, and stays the same file.
TEST(LearnCommand, AnOutputThatNamesAStandardStreamWritesThroughIt) {
  const QByteArray learned = runNames({QStringLiteral("--learn"), fixture("examples_tricky.txt")}).outBytes;
  ASSERT_FALSE(learned.isEmpty());
  QTemporaryDir folder;
  const QString log = folder.filePath(QStringLiteral("log"));
  const QString link = folder.filePath(QStringLiteral("to stdout"));
  ASSERT_EQ(::symlink("/dev/stdout", QFile::encodeName(link).constData()), 0);
  // Told by the file they name, however they spell it.
  for (const QString& output : {QStringLiteral("/dev/stdout"), QStringLiteral("/dev/fd/1"), QStringLiteral("/proc/self/fd/1"),
                                QStringLiteral("//dev/stdout"), QStringLiteral("/dev/./stdout"),
                                QStringLiteral("/dev/../dev/stdout"), QStringLiteral("/proc/thread-self/fd/1"), link}) {
    SCOPED_TRACE(output.toStdString());
    writeBytes(log, "earlier line\n");
    const QByteArray otherName = QFile::encodeName(folder.filePath(QStringLiteral("other name")));
    QFile::remove(QFile::decodeName(otherName));
    ASSERT_EQ(::link(QFile::encodeName(log).constData(), otherName.constData()), 0);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("86400"));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(log, QIODevice::Append);
    process.start(QStringLiteral(WYRDLING_NAMES_PROGRAM),
                  {QStringLiteral("--learn"), fixture("examples_tricky.txt"), QStringLiteral("-o"), output});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(fileBytes(log), "earlier line\n" + learned);
    EXPECT_EQ(fileBytes(QFile::decodeName(otherName)), fileBytes(log)) << "the log was replaced by a new file";
  }
}

// `wyrdling-names --learn - -o /dev/stdin < names.txt` would put the learned file in place of the
// examples.
TEST(LearnCommand, RefusesToWriteOverTheFileOnStandardInput) {
  QTemporaryDir folder;
  const QString examples = folder.filePath(QStringLiteral("names.txt"));
  const QByteArray names = fileBytes(fixture("examples_tricky.txt"));
  for (const QString& output : {QStringLiteral("/dev/stdin"), QStringLiteral("/dev/fd/0"),
                                QStringLiteral("/proc/thread-self/fd/0"), examples}) {
    SCOPED_TRACE(output.toStdString());
    writeBytes(examples, names);
    const QByteArray otherName = QFile::encodeName(folder.filePath(QStringLiteral("other name")));
    QFile::remove(QFile::decodeName(otherName));
    ASSERT_EQ(::link(QFile::encodeName(examples).constData(), otherName.constData()), 0);
    QProcess process;
    process.setStandardInputFile(examples);
    process.start(QStringLiteral(WYRDLING_NAMES_PROGRAM), {QStringLiteral("--learn"), QStringLiteral("-"), QStringLiteral("-o"), output});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("wyrdling-names: Error #75: Path/File access error: %1 is the file on standard input, "
                             "which is read, not written\n")
                  .arg(output));
    EXPECT_EQ(fileBytes(examples), names);
    EXPECT_EQ(fileBytes(QFile::decodeName(otherName)), names) << "the examples were replaced by a new file";
  }
}
#endif

}  // namespace wyrdling
