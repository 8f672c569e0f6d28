// wyrdling-names: random names from a Wyrdling name file, for scripts and game masters.
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <optional>

#include "cli/names_command.h"
#include "cli/names_options.h"
#include "common/program_info.h"
#include "namefile/local_path.h"

namespace {

void print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int run(int argc, char** argv) {
  // The lists sort by a fixed collation, so a seed gives the same names whatever the user's locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QCoreApplication::setApplicationName(QStringLiteral("wyrdling-names"));
  QCoreApplication::setApplicationVersion(program_info::versionNumbers());

  NamesCommandLine commandLine;
  // From the bytes themselves: a file name that is not valid UTF-8 must still name its file.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << pathFromLocalBytes(QByteArray(argv[i]));
  const ParsedCommandLine parsed = commandLine.parse(arguments);
  switch (parsed.action) {
    case ParsedCommandLine::Action::ShowHelp:
      print(stdout, commandLine.helpText());
      return kExitSuccess;
    case ParsedCommandLine::Action::ShowVersion:
      print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                        QLatin1Char('\n'));
      return kExitSuccess;
    case ParsedCommandLine::Action::Refuse:
      print(stderr, QStringLiteral("wyrdling-names: %1\nTry 'wyrdling-names --help'.\n").arg(parsed.problem));
      return kExitUsage;
    case ParsedCommandLine::Action::Run:
      break;
  }
  // Made only when needed: setting it up (the locale from the environment, the main thread's data) is
  // a good part of a short run's start-up, and nothing else here uses it.
  std::optional<QCoreApplication> application;
  if (findsNameSets(parsed.request)) application.emplace(argc, argv);
  return runNamesCommand(parsed.request, stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing escapes as an abort: whatever the command did not report itself is told here.
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    print(stderr, QStringLiteral("wyrdling-names: %1\n").arg(QString::fromLocal8Bit(error.what())));
  } catch (...) {
    print(stderr, QStringLiteral("wyrdling-names: unexpected failure\n"));
  }
  return kExitFailure;
}
