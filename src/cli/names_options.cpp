/*
 * Turns the arguments of wyrdling-names into one NamesRequest, or into a refusal that names the
 * single problem found. The constructor builds each option with its names, help and value name and
 * registers it with the QCommandLineParser. parse then checks the options in a fixed order. Help
 * and version win over the rest, and --learn, --list and --restore each end the checks early. Only
 * a plain name run goes on to read the count, the length filter, the seed and the fixed parts.
 */
#include "cli/names_options.h"

#include <QCoreApplication>
#include <limits>

#include "wyrdling/count_text.h"
#include "programs/standard_output.h"

namespace wyrdling {

namespace {

// What the program does and its commonest commands; how files are read and what --learn learns is
// in the manual page, which help2man makes from this help.
QString description() {
  // Translated under the NamesCommandLine context, which is the context Q_DECLARE_TR_FUNCTIONS
  // gives tr, so this description is translated alongside the option texts.
  return QCoreApplication::translate(
      "NamesCommandLine",
    "Prints random names made from a Wyrdling name file's three part lists, one name a line, in\n"
    "UTF-8, with the first letter in capitals.\n"
    "\n"
    "Common commands:\n"
    "  wyrdling-names elves          20 names from the set Elves: your own Elves.nam, else\n"
    "                                the sample that came with the program\n"
    "  wyrdling-names --list         the sets you can name so\n"
    "  wyrdling-names -n 5 -u Dwarves.nam\n"
    "                                5 different names from a name file\n"
    "  wyrdling-names --min 8 --max 12 orcs\n"
    "                                names of 8 to 12 characters\n"
    "  wyrdling-names -s 42 elves    the same names on every run and every machine\n"
    "  wyrdling-names --stats elves  how many names the lists can make\n"
    "  wyrdling-names --learn heroes.txt -o Heroes.nam\n"
    "                                a name file learned from example names, one a line\n"
    "\n"
    "How a name file is read and what --learn learns: man wyrdling-names.");
}

// helpText appends this after the parser's own help. Both figures come from the candidate budget
// constants through countText, so the text follows those constants.
QString exitStatus() {
  return QCoreApplication::translate(
      "NamesCommandLine",
    "Exit status:\n"
    "  0  every name asked for was printed\n"
    "  1  the file could not be read or no name can pass the filter (nothing is printed), or\n"
    "     the output could not be written\n"
    "  2  the command line is wrong\n"
    "  3  fewer names than asked were printed, with a note on standard error: the filter passes\n"
    "     too few candidates to find them within a bounded number of candidates (at least\n"
    "     %1, and %2 for each name asked for), or --unique asked for more names than\n"
    "     the lists can make\n")
      .arg(countText(kDefaultCandidateBudget), countText(kCandidatesPerName));
}

// The four length filters of Wyrdling's Settings menu, by the names --filter knows them by.
struct FilterName {
  // Compared exactly as typed on the command line, so --filter matches only these spellings, case
  // included.
  QLatin1StringView name;
  LengthFilter filter;
};
// This order is the order of the choices in --filter's value name and in the refusal that lists
// them.
constexpr FilterName kFilterNames[] = {
    {QLatin1StringView("8-10"), LengthFilter::Len8_10},
    {QLatin1StringView("8-12"), LengthFilter::Len8_12},
    {QLatin1StringView("8+"), LengthFilter::Gr8},
    {QLatin1StringView("7-"), LengthFilter::Less8},
};

QStringList filterNames() {
  QStringList names;
  for (const FilterName& named : kFilterNames) names << named.name;
  return names;
}

// Returns nothing for any text not in the table, and parse turns that into a refusal listing the
// choices.
std::optional<LengthRange> namedFilter(const QString& name) {
  for (const FilterName& named : kFilterNames) {
    if (name == named.name) return lengthRange(named.filter);
  }
  return std::nullopt;
}

// Accepts only base-10 text from 0 to max. Text that is not a number, overflows long long, is
// negative or exceeds max gives nothing. For example, "12" gives 12, while "-3" and "1e3" give
// nothing.
std::optional<long long> wholeNumber(const QString& text, long long max) {
  bool ok = false;
  const long long value = text.toLongLong(&ok, 10);
  if (!ok || value < 0 || value > max) return std::nullopt;
  return value;
}

// A refusal leaves the request at its defaults; only action and problem carry meaning.
ParsedCommandLine refusal(const QString& problem) {
  ParsedCommandLine parsed;
  parsed.action = ParsedCommandLine::Action::Refuse;
  parsed.problem = problem;
  return parsed;
}

}  // namespace

// filter_'s value name is the four filter names joined by bars, so the help shows it as
// 8-10|8-12|8+|7-.
NamesCommandLine::NamesCommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and ends.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version and ends.")),
      count_({QStringLiteral("n"), QStringLiteral("count")},
             tr("How many names to print (default %1).").arg(kDefaultNameCount), QStringLiteral("N")),
      filter_(QStringLiteral("filter"),
              tr("Accept only names of 8 to 10 characters (8-10), 8 to 12 (8-12), 8 or more (8+) "
                 "or 7 or fewer (7-)."),
              filterNames().join(QLatin1Char('|'))),
      min_(QStringLiteral("min"), tr("Accept only names of at least L characters."), QStringLiteral("L")),
      max_(QStringLiteral("max"), tr("Accept only names of at most L characters."), QStringLiteral("L")),
      seed_({QStringLiteral("s"), QStringLiteral("seed")},
            tr("Start the random source from S (0 to 18446744073709551615): the same file, options "
               "and seed give the same names on every machine. Without it the clock seeds it."),
            QStringLiteral("S")),
      unique_({QStringLiteral("u"), QStringLiteral("unique")}, tr("Print no name twice.")),
      first_(QStringLiteral("first"), tr("Use TEXT as every name's first part instead of drawing it."),
             QStringLiteral("TEXT")),
      middle_(QStringLiteral("middle"), tr("Use TEXT as every name's middle part instead of drawing it."),
              QStringLiteral("TEXT")),
      last_(QStringLiteral("last"), tr("Use TEXT as every name's last part instead of drawing it."),
            QStringLiteral("TEXT")),
      statistics_(QStringLiteral("stats"),
                  tr("Print figures about the lists instead of names: the combinations of picks, how "
                     "many combinations, lengths and distinct names pass the filter, and the chance "
                     "that a candidate passes; for a learned file, how many candidates its style keeps.")),
      keepCase_(QStringLiteral("keep-case"),
                tr("Print the parts exactly as joined, as the window shows them, instead of with the "
                   "first letter of every name in capitals.")),
      learn_(QStringLiteral("learn"),
             tr("Instead of printing names, learn a name file from example names in FILE (one a "
                "line; - for standard input): every example can be made from its lists, and most "
                "names it makes are new. Give no name file."),
             QStringLiteral("FILE")),
      output_({QStringLiteral("o"), QStringLiteral("output")},
              tr("Where --learn writes the name file (default: standard output)."),
              QStringLiteral("OUT-FILE")),
      list_(QStringLiteral("list"),
            tr("List the sets FILE.nam may name instead of a path: your own name files first, then "
               "the samples that came with the program, each with its lists' entry counts and the "
               "first line of its header.")),
      restore_(QStringLiteral("restore"),
               tr("Put back the earlier content of FILE.nam that a save which did not finish kept "
                  "in a spare copy (\"NAME (earlier).nam\"), then remove the copy."),
               QStringLiteral("FILE.nam")) {
  parser_.setApplicationDescription(description());
  parser_.addPositionalArgument(
      QStringLiteral("FILE.nam"),
      tr("The name file to read: a path, a set's name such as elves (see --list), or - for standard "
         "input."));
  // Options are added in this order, which is also the order QCommandLineParser lists them in the
  // help.
  for (const QCommandLineOption* option : {&help_, &version_, &count_, &filter_, &min_, &max_, &seed_, &unique_,
                                           &first_, &middle_, &last_, &statistics_, &keepCase_, &learn_, &output_, &list_,
                                           &restore_}) {
    parser_.addOption(*option);
  }
}

QString NamesCommandLine::helpText() const {
  // The exit statuses follow the parser's help after one extra line feed.
  return helpTextOf(parser_, QStringLiteral("wyrdling-names")) + QLatin1Char('\n') + exitStatus();
}

ParsedCommandLine NamesCommandLine::parse(const QStringList& arguments) {
  // A parse error, such as an unknown option or a missing value, becomes a refusal carrying Qt's
  // own message.
  if (!parser_.parse(arguments)) return refusal(parser_.errorText());
  ParsedCommandLine parsed;
  // Help is checked before version and before every consistency check, so -h with, say, --list and
  // a file still shows help.
  if (parser_.isSet(help_)) {
    parsed.action = ParsedCommandLine::Action::ShowHelp;
    return parsed;
  }
  if (parser_.isSet(version_)) {
    parsed.action = ParsedCommandLine::Action::ShowVersion;
    return parsed;
  }

  const QStringList files = parser_.positionalArguments();
  NamesRequest& request = parsed.request;
  // --learn is decided before the remaining checks, so --count, --filter and the other options
  // given with it are never read. A positional name file given with it is refused.
  if (parser_.isSet(learn_)) {
    if (!files.isEmpty()) return refusal(tr("--learn reads example names, not a name file."));
    request.mode = NamesMode::Learn;
    request.learnFrom = parser_.value(learn_);
    request.output = parser_.value(output_);
    return parsed;
  }
  // Reached only without --learn, so --output used anywhere else is refused.
  if (parser_.isSet(output_)) return refusal(tr("--output is for --learn."));
  if (parser_.isSet(list_)) {
    if (!files.isEmpty()) return refusal(tr("--list takes no name file."));
    request.mode = NamesMode::ListSets;
    return parsed;
  }
  if (parser_.isSet(restore_)) {
    if (!files.isEmpty()) return refusal(tr("--restore takes no other name file."));
    request.mode = NamesMode::Restore;
    request.path = parser_.value(restore_);
    return parsed;
  }
  // A name run needs exactly one positional argument; none or two give the same refusal.
  if (files.size() != 1) return refusal(tr("Give exactly one name file."));
  request.path = files.front();

  if (parser_.isSet(count_)) {
    const auto count = wholeNumber(parser_.value(count_), kMaxNameCount);
    if (!count) return refusal(tr("--count takes a whole number from 0 to %1.").arg(kMaxNameCount));
    request.count = *count;
  }

  if (parser_.isSet(filter_)) {
    // --filter and --min/--max both set the same range, so giving them together is refused rather
    // than letting one override the other.
    if (parser_.isSet(min_) || parser_.isSet(max_)) {
      return refusal(tr("Give either --filter or --min and --max, not both."));
    }
    const auto range = namedFilter(parser_.value(filter_));
    if (!range) {
      const QStringList names = filterNames();
      // Lists the choices as all but the last joined by commas, then the last, for example: "8-10,
      // 8-12, 8+ or 7-".
      const QString allButLast = names.first(names.size() - 1).join(QStringLiteral(", "));
      return refusal(tr("--filter takes %1 or %2.").arg(allButLast, names.last()));
    }
    request.range = *range;
  }
  // Lengths are capped at int's maximum so the static_cast below cannot overflow.
  constexpr long long kMaxLength = std::numeric_limits<int>::max();
  if (parser_.isSet(min_)) {
    const auto min = wholeNumber(parser_.value(min_), kMaxLength);
    if (!min) return refusal(tr("--min takes a whole number of characters."));
    request.range.min = static_cast<int>(*min);
  }
  if (parser_.isSet(max_)) {
    const auto max = wholeNumber(parser_.value(max_), kMaxLength);
    if (!max) return refusal(tr("--max takes a whole number of characters."));
    request.range.max = static_cast<int>(*max);
  }
  // Checked after both bounds are applied, so --min 12 --max 8 is refused. A single bound is
  // compared with the other bound's default value.
  if (request.range.min > request.range.max) return refusal(tr("--min is greater than --max."));

  if (parser_.isSet(seed_)) {
    bool ok = false;
    // Any text toULongLong cannot read in base 10, including a value above 18446744073709551615,
    // is refused. Without --seed, seed stays empty.
    const std::uint64_t seed = parser_.value(seed_).toULongLong(&ok, 10);
    if (!ok) return refusal(tr("--seed takes a whole number from 0 to 18446744073709551615."));
    request.seed = seed;
  }

  request.unique = parser_.isSet(unique_);
  // --stats changes only the mode; the count, filter and other options are still read into the
  // request.
  if (parser_.isSet(statistics_)) request.mode = NamesMode::Statistics;
  request.keepCase = parser_.isSet(keepCase_);
  // Indexes 0, 1 and 2 stand for the first, middle and last part, matching fixedParts. A part that
  // is not given keeps its default.
  const QCommandLineOption* fixedOptions[] = {&first_, &middle_, &last_};
  for (int part = 0; part < 3; ++part) {
    if (parser_.isSet(*fixedOptions[part])) request.fixedParts[part] = parser_.value(*fixedOptions[part]);
  }
  return parsed;
}

}  // namespace wyrdling
