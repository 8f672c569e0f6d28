/*
 * Builds the Information window: one label for the instructions and an OK button, on a fixed-size
 * window with the information picture. The texts are set in Form_Activate, after which the window
 * grows until they fit. OK only closes it.
 */
#include "app/information/help_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/information/form_controls.h"
#include "app/information/information_texts.h"

namespace wyrdling {

frmHelp::frmHelp()
    : FormWindow(QStringLiteral("frmHelp"), QSize(7365, 6645), QStringLiteral(":/pictures/information.png"),
                 nullptr,
                 Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  lblHelp = addLabel(*this, QStringLiteral("lblHelp"), 120, 120, 7095, 6375);
  OKButton = addButton(*this, QStringLiteral("OKButton"), tr("OK"), 5880, 6000, 1215, 375);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &frmHelp::OKButton_Click);
}

void frmHelp::Form_Activate() {
  setWindowTitle(helpCaption());
  lblHelp->setText(helpText());
  // The test runs against the texts just set, so it must follow the setText above.
  growToFit([this] { return textsFit({lblHelp}, {OKButton}); });
}

void frmHelp::OKButton_Click() { close(); }

}  // namespace wyrdling
