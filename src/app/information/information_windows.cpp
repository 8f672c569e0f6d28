#include "app/information/information_windows.h"

#include "app/information/about_window.h"
#include "app/information/help_window.h"
#include "app/information/register_window.h"

namespace wyrdling {

namespace {

// Brings the window to the front, made afresh when it is not open. A closed window deletes itself
// a moment later; until then it is hidden and counts as closed.
template <typename Window, typename Make>
void openOnce(QPointer<Window>& window, Make make) {
  if (!window || window->isHidden()) window = make();
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

InformationWindows::InformationWindows(UserDialogs& dialogs, ProgramStarter& starter)
    : dialogs_(dialogs), starter_(starter) {}

void InformationWindows::openAbout() {
  openOnce(about_, [this] { return new frmAbout(dialogs_, starter_); });
}

void InformationWindows::openHelp() {
  openOnce(help_, [] { return new frmHelp(); });
}

void InformationWindows::openRegister() {
  openOnce(register_, [] { return new frmRegister(); });
}

}  // namespace wyrdling
