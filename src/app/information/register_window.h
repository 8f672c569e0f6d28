// The Register window: the appeal for support, the distributor's postal address and support e-mail.
#pragma once

#include "ui/form_window.h"

class QLabel;
class QPushButton;

namespace wyrdling {

class frmRegister : public FormWindow {
  Q_OBJECT

public:
  frmRegister();

protected:
  void Form_Activate() override;

private:
  void OKButton_Click();

  QLabel* lblRegister;
  QLabel* lblAddress;
  QLabel* lblEmail;
  QPushButton* OKButton;
};

}  // namespace wyrdling
