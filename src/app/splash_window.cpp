#include "app/splash_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "app/information/form_controls.h"
#include "app/information/program_texts.h"
#include "programs/program_info.h"
#include "fonts.h"
#include "ui/distributor.h"
#include "ui/main_window.h"

namespace wyrdling {

frmSplash::frmSplash(std::function<frmWyrdling&()> mainWindow, int showMilliseconds)
    : FormWindow(QStringLiteral("frmSplash"), QSize(8970, 5520), QStringLiteral(":/pictures/splash.png"), nullptr,
                 Qt::SplashScreen | Qt::FramelessWindowHint),
      mainWindow_(std::move(mainWindow)),
      showMilliseconds_(showMilliseconds) {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

  // Every label but the warning keeps to one line in its own face, which grows with the window.
  auto oneLineLabel = [this](const QString& name, int left, int top, int width, int height, const QFont& font) {
    QLabel* label = addLabel(*this, name, left, top, width, height);
    setNamedFont(label, font);
    label->setWordWrap(false);
    return label;
  };
  lblWarning = addLabel(*this, QStringLiteral("lblWarning"), 240, 3480, 4095, 1815);
  lblProductName = oneLineLabel(QStringLiteral("lblProductName"), 1560, 660, 1785, 360, dragonwickFont(18, QFont::Bold));
  lblPlatform = oneLineLabel(QStringLiteral("lblPlatform"), 6360, 4140, 720, 240, arialFont(9.75));
  lblVersion = oneLineLabel(QStringLiteral("lblVersion"), 6360, 4500, 660, 240, arialFont(9.75));
  lblCompany = oneLineLabel(QStringLiteral("lblCompany"), 6360, 5070, 2415, 255, arialFont(8.25));
  lblCopyright = oneLineLabel(QStringLiteral("lblCopyright"), 6360, 4860, 2415, 255, arialFont(8.25));
}

void frmSplash::Form_Load() {
  lblVersion->setText(versionText());
  lblProductName->setText(program_info::kTitle);
  lblPlatform->setText(QStringLiteral("95, 98, ME, 2000, XP"));
  lblCompany->setText(distributor::kCompanyName);
  lblCopyright->setText(QString());
  lblWarning->setText(warningText());
  growToFit([this] { return textsFit({lblWarning}, {}); });
  // These three size themselves to their text, wide enough also for letters that reach past their
  // advance, as the decorative title's do.
  for (QLabel* label : {lblProductName, lblPlatform, lblVersion}) {
    label->adjustSize();
    const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
    label->resize(std::max(label->width(), ink.right() + 1), label->height());
  }

  mainWindow_();  // loads the main window, hidden: the last name file and a first batch are ready
}

void frmSplash::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  activateWindow();
}

// Runs as the splash first shows, so the five seconds start whether or not the desktop activates it.
void frmSplash::Form_Activate() {
  if (Timer1->isActive() || finished_) return;
  Timer1->start(showMilliseconds_);
}

void frmSplash::Timer1_Timer() {
  finished_ = true;
  frmWyrdling& main = mainWindow_();
  main.show();
  main.activateWindow();
  QTimer::singleShot(0, &main, &frmWyrdling::finishStartup);
  close();
}

// Clicks and keys do nothing; only the timer closes the splash.
void frmSplash::closeEvent(QCloseEvent* event) {
  if (finished_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace wyrdling
