#include "ui/form_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace wyrdling {

namespace {

// Each step of growing to fit adds this share of the window's size.
constexpr qreal kGrowthStep = 0.01;
// However long a text, a window grows no further than this many times its size from the desktop
// font alone: a text that still does not fit is then left to be cut off.
constexpr qreal kMostGrowth = 3.0;

}  // namespace

// The client area: paints its picture from the top-left corner, grown with the window.
class FormWindow::PictureArea : public QWidget {
public:
  PictureArea(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("clientArea"));
  }

  void setScale(qreal scale) {
    scale_ = scale;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter painter(this);
    picture_.draw(painter, scale_);
  }

private:
  BackgroundPicture picture_;
  qreal scale_ = 1.0;
};

QPointer<FormWindow> FormWindow::lastActive_;

FormWindow::FormWindow(const QString& objectName, QSize clientTwips, const QString& picture, QWidget* parent,
                       Qt::WindowFlags flags)
    : QWidget(parent, flags),
      clientArea_(new PictureArea(picture, this)),
      clientTwips_(clientTwips),
      scale_(LayoutScale::ofDesktop()) {
  setObjectName(objectName);
  setAttribute(Qt::WA_DeleteOnClose);
  applyScale(scale_);
}

QWidget* FormWindow::clientArea() const { return clientArea_; }

void FormWindow::setMenuBar(QMenuBar* menuBar) {
  menuBar_ = menuBar;
  applyScale(scale_);
}

void FormWindow::place(QWidget* control, QRect twips) {
  placements_.push_back({control, twips});
  control->setGeometry(scale_.rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void FormWindow::setNamedFont(QWidget* control, const QFont& font) {
  namedFonts_.push_back({control, font});
  control->setFont(scale_.font(font));
}

void FormWindow::growToFit(const std::function<bool()>& fits) {
  const qreal largest = LayoutScale::ofDesktop().factor() * kMostGrowth;
  for (qreal factor = scale_.factor(); !fits() && factor < largest;) {
    factor += kGrowthStep;
    applyScale(LayoutScale(factor));
  }
}

void FormWindow::applyScale(const LayoutScale& scale) {
  scale_ = scale;
  for (const Placement& placement : placements_) {
    const QRect& t = placement.twips;
    if (placement.control) placement.control->setGeometry(scale_.rect(t.x(), t.y(), t.width(), t.height()));
  }
  for (const NamedFont& named : namedFonts_) {
    if (named.control) named.control->setFont(scale_.font(named.font));
  }
  clientArea_->setScale(scale_.factor());
  const QSize clientSize = scale_.size(clientTwips_.width(), clientTwips_.height());
  const int barHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, clientSize.width(), barHeight);
  clientArea_->setGeometry(QRect(QPoint(0, barHeight), clientSize));
  setFixedSize(clientSize.width(), clientSize.height() + barHeight);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && lastActive_ != this) {
    lastActive_ = this;
    Form_Activate();
  }
  return QWidget::event(event);
}

void FormWindow::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    // First the window's own set-up, which may grow it, then its place in the centre.
    Form_Activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = rect();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QWidget::showEvent(event);
}

}  // namespace wyrdling
