/*
 * Builds the Register window, a fixed-size dialog with the register picture. The appeal sits at
 * the top left, the address in a column to its right, the e-mail below them, and the OK button
 * closes the window. Texts are set in Form_Activate, and then the window grows until all three
 * labels and the button show their whole texts.
 */
#include "app/information/register_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/information/form_controls.h"
#include "app/information/information_texts.h"

namespace wyrdling {

frmRegister::frmRegister()
    : FormWindow(QStringLiteral("frmRegister"), QSize(6030, 3690), QStringLiteral(":/pictures/register.png"),
                 nullptr,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  lblRegister = addLabel(*this, QStringLiteral("lblRegister"), 120, 120, 3855, 1455);
  // Starts at 4080, just right of lblRegister's right edge (120 + 3855 = 3975), and has the same
  // height, so the two labels stand side by side.
  lblAddress = addLabel(*this, QStringLiteral("lblAddress"), 4080, 120, 1815, 1455);
  lblEmail = addLabel(*this, QStringLiteral("lblEmail"), 240, 2880, 2175, 615);
  OKButton = addButton(*this, QStringLiteral("OKButton"), tr("OK"), 4680, 3120, 1215, 375);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &frmRegister::OKButton_Click);
}

void frmRegister::Form_Activate() {
  setWindowTitle(registerCaption());
  lblRegister->setText(registerAppeal());
  lblAddress->setText(registerAddress());
  lblEmail->setText(registerEmail());
  growToFit([this] { return textsFit({lblRegister, lblAddress, lblEmail}, {OKButton}); });
}

void frmRegister::OKButton_Click() { close(); }

}  // namespace wyrdling
