// frmSplash, the start-up window: title, version, platforms, company and disclaimer. While it loads,
// before anything shows, it loads the main window hidden; five seconds after it is shown it shows
// the main window and closes itself.
#pragma once

#include <QString>
#include <functional>

#include "ui/form_window.h"

class QLabel;
class QTimer;

namespace wyrdling {

class frmWyrdling;

class frmSplash : public FormWindow {
  Q_OBJECT

public:
  static constexpr int kShowMilliseconds = 5000;

  // mainWindow loads the main window on its first call (running its Form_Load) and returns it.
  explicit frmSplash(std::function<frmWyrdling&()> mainWindow, int showMilliseconds = kShowMilliseconds);

  void Form_Load();
  void Timer1_Timer();

protected:
  void Form_Activate() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  // Found by tests through their object names, which are these names.
  QTimer* Timer1 = nullptr;
  QLabel* lblWarning = nullptr;
  QLabel* lblProductName = nullptr;
  QLabel* lblPlatform = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblCompany = nullptr;
  QLabel* lblCopyright = nullptr;

  std::function<frmWyrdling&()> mainWindow_;
  int showMilliseconds_;
  bool finished_ = false;
};

}  // namespace wyrdling
