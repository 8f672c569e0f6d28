// The base of every window of the program: a client area of fixed size with a background picture
// drawn unscaled from its top-left corner, an optional menu bar above it, and Form_Activate, run
// when the window becomes the active one among the program's own windows (not on returning from
// another program, nor when a message box or file dialog the program showed closes). Form_Activate
// also runs as the window first shows, so the user sees the finished window even where the desktop
// does not activate it. Each window first shows in the centre of the screen.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QMenuBar;

class FormWindow : public QWidget {
  Q_OBJECT

public:
  // clientSize in pixels; picture is a resource path, or empty for none.
  FormWindow(const QString& objectName, QSize clientSize, const QString& picture, QWidget* parent = nullptr,
             Qt::WindowFlags flags = Qt::Window);

  // The area below the menu bar, where the controls and the picture are. Without a menu bar it
  // covers the whole window, so controls may equally be children of the window itself.
  QWidget* clientArea() const { return clientArea_; }
  // Puts a menu bar above the client area; the window grows by its height.
  void setMenuBar(QMenuBar* menuBar);

protected:
  virtual void Form_Activate() {}

  bool event(QEvent* event) override;
  // The first showing places the window in the centre of the screen and runs Form_Activate.
  void showEvent(QShowEvent* event) override;

private:
  QWidget* clientArea_;
  bool shown_ = false;
  static QPointer<FormWindow> lastActive_;
};
