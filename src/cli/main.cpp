// wyrdling-names: random names from a Wyrdling name file, for scripts and game masters.
#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "cli/console_platform.h"
#include "cli/messages.h"
#include "cli/names_command.h"
#include "cli/names_options.h"
#include "programs/program_info.h"
#include "programs/standard_output.h"
#include "translation/program_translations.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

int run(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("wyrdling-names"));
  QCoreApplication::setApplicationVersion(program_info::versionNumbers());

  // Made only when needed: setting it up (the locale from the environment, the main thread's data) is
  // a good part of a short run's start-up. A translation needs it before the help is written.
  std::optional<QCoreApplication> application;
  if (userMayReadTranslation()) {
    application.emplace(argc, argv);
    installTranslationsForUser(*application);
  }
  NamesCommandLine commandLine;
  const ParsedCommandLine parsed = commandLine.parse(commandLineArguments(argc, argv));
  switch (parsed.action) {
    case ParsedCommandLine::Action::ShowHelp:
      writeWhole(stdout, commandLine.helpText().toUtf8());
      return kExitSuccess;
    case ParsedCommandLine::Action::ShowVersion:
      writeWhole(stdout, (QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                             .toUtf8());
      return kExitSuccess;
    case ParsedCommandLine::Action::Refuse:
      tell(stderr, parsed.problem + QLatin1Char('\n') +
                       QCoreApplication::translate("wyrdling-names", "Try 'wyrdling-names --help'."));
      return kExitUsage;
    case ParsedCommandLine::Action::Run:
      break;
  }
  if (!application && findsNameSets(parsed.request)) application.emplace(argc, argv);
  return runNamesCommand(parsed.request, stdout, stderr);
}

}  // namespace

}  // namespace wyrdling

int main(int argc, char** argv) {
  wyrdling::holdClosedStandardStreams();
  wyrdling::useByteStandardStreams();
  // Nothing escapes as an abort: whatever the command did not report itself is told here.
  try {
    return wyrdling::run(argc, argv);
  } catch (const wyrdling::WyrdlingError& error) {
    wyrdling::tellError(stderr, error);
  } catch (const std::exception& error) {
    wyrdling::tell(stderr, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    wyrdling::tell(stderr, QCoreApplication::translate("wyrdling-names", "unexpected failure"));
  }
  return wyrdling::kExitFailure;
}
