// The base of every window of the program: a client area of fixed size with a background picture
// drawn from its top-left corner, an optional menu bar above it, and Form_Activate, run when the
// window becomes the active one among the program's own windows (not on returning from another
// program, nor when a message box or file dialog the program showed closes). Form_Activate also runs
// as the window first shows, so the user sees the finished window even where the desktop does not
// activate it. Each window first shows in the centre of the screen.
//
// The layout is given in twips and drawn at the window's layout scale: 1 for the desktop font the
// layouts were made for, larger for a larger one, and larger still where the user's font needs more
// room than the layout gives it. Controls, the faces the layout names, and the picture all grow
// together, so the window keeps its proportions and no text is drawn smaller than the user's font.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/background_picture.h"
#include "ui/layout_scale.h"

class QMenuBar;

namespace wyrdling {

class FormWindow : public QWidget {
  Q_OBJECT

public:
  // clientTwips: the client area's size in twips; picture: a resource path, or empty for none.
  FormWindow(const QString& objectName, QSize clientTwips, const QString& picture, QWidget* parent = nullptr,
             Qt::WindowFlags flags = Qt::Window);

  // The area below the menu bar, where the controls and the picture are. Without a menu bar it
  // covers the whole window, so controls may equally be children of the window itself.
  QWidget* clientArea() const;
  // Puts a menu bar above the client area; the window grows by its height.
  void setMenuBar(QMenuBar* menuBar);

  const LayoutScale& layoutScale() const { return scale_; }
  // Places a control of the client area; geometry in twips.
  void place(QWidget* control, QRect twips);
  // Gives a control a face the layout names at a fixed size; it grows with the window.
  void setNamedFont(QWidget* control, const QFont& font);

protected:
  virtual void Form_Activate() {}

  // Grows the window in small steps, keeping its proportions, until fits() holds: a large desktop
  // font is given room rather than drawn smaller. fits() looks at the texts in the desktop font only;
  // a named face grows with the window and so gains nothing from growing it.
  void growToFit(const std::function<bool()>& fits);

  bool event(QEvent* event) override;
  // The first showing runs Form_Activate and places the window in the centre of the screen.
  void showEvent(QShowEvent* event) override;

private:
  struct Placement {
    QPointer<QWidget> control;
    QRect twips;
  };
  struct NamedFont {
    QPointer<QWidget> control;
    QFont font;
  };

  void applyScale(const LayoutScale& scale);

  class PictureArea;
  PictureArea* clientArea_;
  QSize clientTwips_;
  LayoutScale scale_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<Placement> placements_;
  std::vector<NamedFont> namedFonts_;
  bool shown_ = false;
  static QPointer<FormWindow> lastActive_;
};

}  // namespace wyrdling
