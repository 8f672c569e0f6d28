#include "app/information/register_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/information/form_controls.h"
#include "app/information/information_texts.h"
#include "ui/font_fit.h"
#include "ui/twips.h"

frmRegister::frmRegister()
    : FormWindow(QStringLiteral("frmRegister"), twipsSize(6030, 3690), QStringLiteral(":/pictures/register.png"),
                 nullptr,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  QWidget* area = clientArea();
  lblRegister = addLabel(area, QStringLiteral("lblRegister"), 120, 120, 3855, 1455);
  lblAddress = addLabel(area, QStringLiteral("lblAddress"), 4080, 120, 1815, 1455);
  lblEmail = addLabel(area, QStringLiteral("lblEmail"), 240, 2880, 2175, 615);
  OKButton = addButton(area, QStringLiteral("OKButton"), QStringLiteral("OK"), 4680, 3120, 1215, 375);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &frmRegister::OKButton_Click);
}

void frmRegister::Form_Activate() {
  setWindowTitle(registerCaption());
  lblRegister->setText(registerAppeal());
  lblAddress->setText(registerAddress());
  lblEmail->setText(registerEmail());
  fitLabelFont({lblRegister, lblAddress, lblEmail});
}

void frmRegister::OKButton_Click() { close(); }
