// Wyrdling starts with its splash window, which loads the main window hidden and hands over to it.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPointer>

#include "app/information/information_windows.h"
#include "app/information/platform_registry.h"
#include "app/information/qt_program_starter.h"
#include "app/splash_window.h"
#include "common/program_info.h"
#include "ui/main_window.h"
#include "ui/qt_user_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(program_info::kTitle);
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(program_info::kMajor).arg(program_info::kMinor).arg(program_info::kRevision));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
  QApplication::setDesktopFileName(QStringLiteral("wyrdling"));

  const QString programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  QtUserDialogs dialogs;
  const std::unique_ptr<SystemRegistry> registry = makeSystemRegistry();
  QtProgramStarter starter;
  InformationWindows informationWindows(dialogs, *registry, starter);

  QPointer<frmWyrdling> mainWindow;
  auto loadMainWindow = [&]() -> frmWyrdling& {
    if (!mainWindow) {
      mainWindow = new frmWyrdling(dialogs, programFolder);
      mainWindow->setHelpCommands({[&] { informationWindows.openAbout(); }, [&] { informationWindows.openHelp(); },
                                   [&] { informationWindows.openRegister(); }});
      mainWindow->Form_Load();
    }
    return *mainWindow;
  };

  auto* splash = new frmSplash(programFolder, loadMainWindow);
  splash->Form_Load();
  splash->show();
  return application.exec();
}
