/*
 * Builds the About dialog: a fixed-size window with a picture, an OK button, a System Info button
 * and four labels. The constructor creates the controls, wires the buttons and then calls
 * Form_Load, which fills in the texts and grows the window until they fit. OK, and the Return,
 * Enter and Escape keys, close the dialog; System Info hands off to StartSysInfo with the injected
 * starter and dialogs.
 */
#include "app/information/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/information/form_controls.h"
#include "app/information/information_texts.h"
#include "app/information/program_texts.h"
#include "app/information/sys_info.h"
#include "programs/program_info.h"
#include "fonts.h"

namespace wyrdling {

frmAbout::frmAbout(UserDialogs& dialogs, ProgramStarter& starter)
    : FormWindow(QStringLiteral("frmAbout"), QSize(5730, 3555), QStringLiteral(":/pictures/about.png"), nullptr,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      starter_(starter) {
  // Created in tab order: OK first, then System Info.
  cmdOK = addButton(*this, QStringLiteral("cmdOK"), tr("OK"), 4245, 2625, 1260, 345);
  cmdOK->setDefault(true);
  cmdSysInfo = addButton(*this, QStringLiteral("cmdSysInfo"), tr("&System Info..."), 4260, 3075, 1245, 345);
  lblTitle = addLabel(*this, QStringLiteral("lblTitle"), 210, 240, 5325, 480);
  setNamedFont(lblTitle, dragonwickFont(14.25, QFont::Bold));
  lblVersion = addLabel(*this, QStringLiteral("lblVersion"), 210, 780, 5325, 225);
  lblDescription = addLabel(*this, QStringLiteral("lblDescription"), 210, 1125, 5325, 930);
  lblWarning = addLabel(*this, QStringLiteral("lblWarning"), 240, 1920, 3855, 1455);
  cmdOK->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

  // Runs last, because it sets texts on labels that must already exist and measures them.
  Form_Load();
}

void frmAbout::Form_Load() {
  setWindowTitle(aboutCaption());
  lblVersion->setText(versionText());
  lblTitle->setText(program_info::kTitle);
  lblDescription->setText(aboutDescription());
  lblWarning->setText(warningText());
  // The fit test covers the version, description and warning labels and both buttons; the title is
  // not checked.
  growToFit([this] { return textsFit({lblVersion, lblDescription, lblWarning}, {cmdOK, cmdSysInfo}); });
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(starter_, dialogs_, this); }

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // All three keys click cmdOK rather than calling close() directly, so they follow the OK
  // button's own path.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      cmdOK->click();
      return;
    default:
      FormWindow::keyPressEvent(event);
  }
}

}  // namespace wyrdling
