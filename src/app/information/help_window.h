// The Information window: a page of instructions for using the program.
#pragma once

#include "ui/form_window.h"

class QLabel;
class QPushButton;

namespace wyrdling {

class frmHelp : public FormWindow {
  Q_OBJECT

public:
  frmHelp();

protected:
  void Form_Activate() override;

private:
  void OKButton_Click();

  QLabel* lblHelp;
  QPushButton* OKButton;
};

}  // namespace wyrdling
