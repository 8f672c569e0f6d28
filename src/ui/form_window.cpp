#include "ui/form_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <QPainter>

namespace {

// The client area: paints its picture unscaled from the top-left corner.
class PictureArea : public QWidget {
public:
  PictureArea(const QString& picture, QWidget* parent)
      : QWidget(parent), picture_(picture.isEmpty() ? QPixmap() : QPixmap(picture)) {
    setObjectName(QStringLiteral("clientArea"));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }

private:
  QPixmap picture_;
};

}  // namespace

QPointer<FormWindow> FormWindow::lastActive_;

FormWindow::FormWindow(const QString& objectName, QSize clientSize, const QString& picture, QWidget* parent,
                       Qt::WindowFlags flags)
    : QWidget(parent, flags), clientArea_(new PictureArea(picture, this)) {
  setObjectName(objectName);
  setAttribute(Qt::WA_DeleteOnClose);
  clientArea_->setGeometry(QRect(QPoint(0, 0), clientSize));
  setFixedSize(clientSize);
}

void FormWindow::setMenuBar(QMenuBar* menuBar) {
  const int barHeight = menuBar->sizeHint().height();
  const QSize clientSize = clientArea_->size();
  menuBar->setGeometry(0, 0, clientSize.width(), barHeight);
  clientArea_->move(0, barHeight);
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
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = rect();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
    Form_Activate();
  }
  QWidget::showEvent(event);
}
