// Wyrdling starts with its splash window, which loads the main window hidden and hands over to it.
// A name file given on the command line opens once the main window shows.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/information/information_windows.h"
#include "app/information/qt_program_starter.h"
#include "app/splash_window.h"
#include "programs/program_folders.h"
#include "programs/program_info.h"
#include "programs/standard_output.h"
#include "fonts.h"
#include "translation/program_translations.h"
#include "ui/main_window.h"
#include "ui/qt_user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

void describeCommandLine(QCommandLineParser& commandLine) {
  commandLine.setApplicationDescription(
      QCoreApplication::translate("main", "Makes random names for role-playing games."));
  commandLine.addHelpOption();
  commandLine.addVersionOption();
  commandLine.addPositionalArgument(QCoreApplication::translate("main", "file"),
                                    QCoreApplication::translate("main", "A name file (.nam) to open."),
                                    QCoreApplication::translate("main", "[file]"));
}

// The help options' own texts, which Qt's catalogues of some languages (French, say) leave in
// English or word otherwise than wyrdling-names' help: the program's catalogue words them.
[[maybe_unused]] constexpr const char* kHelpOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

// --help and --version are answered before the window system is asked for, so they need no display.
// Everything else, the toolkit's own options included, is left to the parse that follows. (A Windows
// program of the window subsystem has no console to print to: there the toolkit shows them in a box.)
bool answeredWithoutWindows(int argc, char* argv[]) {
#ifdef Q_OS_WIN
  Q_UNUSED(argc);
  Q_UNUSED(argv);
  return false;
#else
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser commandLine;
  describeCommandLine(commandLine);
  commandLine.parse(arguments);
  if (!commandLine.isSet(QStringLiteral("help"))) {
    if (!commandLine.isSet(QStringLiteral("version"))) return false;
    writeWhole(stdout, (program_info::kTitle + QLatin1Char(' ') + program_info::versionNumbers() + QLatin1Char('\n'))
                           .toUtf8());
    return true;
  }

  // The help in the user's language, for which an application object is needed; it ends before the
  // windows' would begin. Only the help pays for it, not every start.
  std::optional<QCoreApplication> translating;
  if (userMayReadTranslation()) {
    translating.emplace(argc, argv);
    installTranslationsForUser(*translating);
  }
  QCommandLineParser translated;
  describeCommandLine(translated);
  translated.parse(arguments);
  writeWhole(stdout, helpTextOf(translated, QStringLiteral("wyrdling")).toUtf8());
  return true;
#endif
}

int run(int argc, char* argv[]) {
  QApplication::setApplicationName(program_info::kTitle);
  QApplication::setApplicationVersion(program_info::versionNumbers());
  if (answeredWithoutWindows(argc, argv)) return 0;

  QApplication application(argc, argv);
  installTranslationsForUser(application);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
  QApplication::setDesktopFileName(QStringLiteral("wyrdling"));
  loadBundledFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));

  QCommandLineParser commandLine;
  describeCommandLine(commandLine);
  commandLine.process(application);

  const ProgramFolders folders = ProgramFolders::ofThisProgram();
  seedWorkFolder(folders);

  QtUserDialogs dialogs;
  QtProgramStarter starter;
  InformationWindows informationWindows(dialogs, starter);

  QPointer<frmWyrdling> mainWindow;
  auto loadMainWindow = [&]() -> frmWyrdling& {
    if (!mainWindow) {
      mainWindow = new frmWyrdling(dialogs, folders.work);
      mainWindow->setHelpCommands({[&] { informationWindows.openAbout(); }, [&] { informationWindows.openHelp(); },
                                   [&] { informationWindows.openRegister(); }});
      mainWindow->session().setBundledRules(folders.bundledRules);
      mainWindow->Form_Load();
      if (!commandLine.positionalArguments().isEmpty()) {
        mainWindow->setFileToOpen(commandLine.positionalArguments().constFirst());
      }
    }
    return *mainWindow;
  };

  auto* splash = new frmSplash(loadMainWindow);
  splash->Form_Load();
  splash->show();
  return application.exec();
}

}  // namespace

}  // namespace wyrdling

int main(int argc, char* argv[]) {
  wyrdling::holdClosedStandardStreams();
  // The file commands report their own failures; anything else ends the program with a message, not an abort.
  try {
    return wyrdling::run(argc, argv);
  } catch (const wyrdling::WyrdlingError& error) {
    std::fprintf(stderr, "wyrdling: %s\n", error.report().toLocal8Bit().constData());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wyrdling: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "wyrdling: unexpected failure\n");
  }
  return 1;
}
