// The command line of wyrdling-names: its options, their checks, and the request they make up.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "draw/name_parts.h"
#include "wyrdling/length_filter.h"

namespace wyrdling {

inline constexpr long long kDefaultNameCount = kBatchSize;
inline constexpr long long kMaxNameCount = 1'000'000'000;

// Exit statuses, as --help explains them.
enum ExitStatus : int {
  kExitSuccess = 0,
  kExitFailure = 1,     // the file, the filter or the output failed
  kExitUsage = 2,       // the command line was wrong
  kExitFewerNames = 3,  // fewer names than asked were printed
};

// What a run does: each command line asks for exactly one of these.
enum class NamesMode {
  Names,       // names from a name file
  Statistics,  // --stats: the chances of the pick rule instead of names
  Learn,       // --learn: a name file learned from example names
  ListSets,    // --list: the sets a name may name
  Restore,     // --restore: a name file's earlier content, kept by a save that did not finish, put back
};

struct NamesRequest {
  NamesMode mode = NamesMode::Names;
  QString path;       // the name file; "-" for standard input
  QString learnFrom;  // --learn: the examples file ("-" for standard input)
  QString output;     // --output: where --learn writes; standard output when empty
  long long count = kDefaultNameCount;
  LengthRange range;
  std::optional<std::uint64_t> seed;
  bool unique = false;
  bool keepCase = false;
  FixedParts fixedParts;
};

struct ParsedCommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };

  Action action = Action::Run;
  NamesRequest request;
  QString problem;  // for Refuse: what is wrong, in one sentence
};

class NamesCommandLine {
  Q_DECLARE_TR_FUNCTIONS(NamesCommandLine)

public:
  NamesCommandLine();

  ParsedCommandLine parse(const QStringList& arguments);
  QString helpText() const;

private:
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption count_;
  QCommandLineOption filter_;
  QCommandLineOption min_;
  QCommandLineOption max_;
  QCommandLineOption seed_;
  QCommandLineOption unique_;
  QCommandLineOption first_;
  QCommandLineOption middle_;
  QCommandLineOption last_;
  QCommandLineOption statistics_;
  QCommandLineOption keepCase_;
  QCommandLineOption learn_;
  QCommandLineOption output_;
  QCommandLineOption list_;
  QCommandLineOption restore_;
};

}  // namespace wyrdling
