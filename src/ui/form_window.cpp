#include "ui/form_window.h"

#include <QEvent>
#include <QPainter>

QPointer<FormWindow> FormWindow::lastActive_;

FormWindow::FormWindow(const QString& objectName, QSize clientSize, const QString& picture, QWidget* parent,
                       Qt::WindowFlags flags)
    : QWidget(parent, flags), picture_(picture.isEmpty() ? QPixmap() : QPixmap(picture)) {
  setObjectName(objectName);
  setFixedSize(clientSize);
  setAttribute(Qt::WA_DeleteOnClose);
}

FormWindow* FormWindow::lastActiveForm() { return lastActive_.data(); }

bool FormWindow::event(QEvent* event) {
  // A message box or file dialog closing, or the user coming back from another program, activates
  // the window again without another program window in between: that is no new activation.
  if (event->type() == QEvent::WindowActivate && lastActive_ != this) {
    lastActive_ = this;
    Form_Activate();
  }
  return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}
