// The command line of wyrdling-names read directly: which mode each command line asks for, what it
// carries into the request, and the sentence that refuses a wrong one.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "cli/names_options.h"

namespace wyrdling {

namespace {

// Puts the program's own name in front as the first argument, as the process would receive it, and
// parses with a new NamesCommandLine each time, so no state passes from one case to the next.
ParsedCommandLine parsed(const QStringList& arguments) {
  NamesCommandLine commandLine;
  return commandLine.parse(QStringList{QStringLiteral("wyrdling-names")} + arguments);
}

}  // namespace

// Every case must be accepted with Action::Run, and only then is its mode compared.
TEST(NamesOptions, EachCommandLineAsksForOneMode) {
  const struct {
    QStringList arguments;
    NamesMode mode;
  } cases[] = {
      {{"elves"}, NamesMode::Names},
      {{"elves", "-u", "-n", "5"}, NamesMode::Names},
      {{"elves", "--stats"}, NamesMode::Statistics},
      {{"--learn", "names.txt"}, NamesMode::Learn},
      {{"--learn", ""}, NamesMode::Learn},  // an empty path is still a file to learn from, and fails as one
      {{"--learn", "-", "-o", "mine.nam"}, NamesMode::Learn},
      {{"--list"}, NamesMode::ListSets},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const ParsedCommandLine line = parsed(c.arguments);
    // ASSERT_EQ ends the whole test at the first refused case, printing the parser's problem
    // sentence to show why.
    ASSERT_EQ(line.action, ParsedCommandLine::Action::Run) << line.problem.toStdString();
    EXPECT_EQ(line.request.mode, c.mode);
  }
}

TEST(NamesOptions, ARequestCarriesWhatItsOptionsSay) {
  const NamesRequest request =
      parsed({"towns", "--filter", "8-12", "-n", "7", "-s", "42", "-u", "--keep-case", "--first", "Ka"}).request;
  EXPECT_EQ(request.path, QStringLiteral("towns"));
  // The extra parentheses keep the comma of the braced LengthRange from splitting the macro's
  // arguments; 8-12 becomes the bounds 8 and 12.
  EXPECT_EQ(request.range, (LengthRange{8, 12}));
  EXPECT_EQ(request.count, 7);
  EXPECT_EQ(request.seed, std::optional<std::uint64_t>(42));
  EXPECT_TRUE(request.unique);
  EXPECT_TRUE(request.keepCase);
  // Only --first was given, so only the first fixed part holds a text and the second stays unset.
  EXPECT_EQ(request.fixedParts[0], std::optional<QString>(QStringLiteral("Ka")));
  EXPECT_FALSE(request.fixedParts[1]);

  // Learn mode keeps the example file and the long --output spelling in separate fields, learnFrom
  // and output.
  const NamesRequest learn = parsed({"--learn", "names.txt", "--output", "mine.nam"}).request;
  EXPECT_EQ(learn.learnFrom, QStringLiteral("names.txt"));
  EXPECT_EQ(learn.output, QStringLiteral("mine.nam"));
}

// The refusal sentence is compared whole, so any change of wording in the parser must be made here
// too; the last two cases give the count's range and a seed range that spans every 64-bit unsigned
// value.
TEST(NamesOptions, AWrongCommandLineIsRefusedWithOneSentence) {
  const struct {
    QStringList arguments;
    const char* problem;
  } cases[] = {
      {{}, "Give exactly one name file."},
      {{"a.nam", "b.nam"}, "Give exactly one name file."},
      {{"--learn", "names.txt", "elves"}, "--learn reads example names, not a name file."},
      {{"elves", "-o", "out.nam"}, "--output is for --learn."},
      {{"--list", "elves"}, "--list takes no name file."},
      {{"elves", "--filter", "9-11"}, "--filter takes 8-10, 8-12, 8+ or 7-."},
      {{"elves", "--filter", "8+", "--min", "3"}, "Give either --filter or --min and --max, not both."},
      {{"elves", "--min", "9", "--max", "8"}, "--min is greater than --max."},
      {{"elves", "-n", "many"}, "--count takes a whole number from 0 to 1000000000."},
      {{"elves", "-s", "x"}, "--seed takes a whole number from 0 to 18446744073709551615."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const ParsedCommandLine line = parsed(c.arguments);
    EXPECT_EQ(line.action, ParsedCommandLine::Action::Refuse);
    EXPECT_EQ(line.problem, QString::fromUtf8(c.problem));
  }
}

}  // namespace wyrdling
