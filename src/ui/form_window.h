// The base of every window of the program: a fixed client size, a background picture drawn unscaled
// from the top-left corner, and Form_Activate, run when the window becomes the active one among the
// program's own windows (not on returning from another program or from a message box or file dialog).
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class FormWindow : public QWidget {
  Q_OBJECT

public:
  // clientSize in pixels; picture is a resource path, or empty for none.
  FormWindow(const QString& objectName, QSize clientSize, const QString& picture, QWidget* parent = nullptr,
             Qt::WindowFlags flags = Qt::Window);

  // The program window that was active last; dialogs and other programs do not count.
  static FormWindow* lastActiveForm();

protected:
  virtual void Form_Activate() {}

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap picture_;
  static QPointer<FormWindow> lastActive_;
};
