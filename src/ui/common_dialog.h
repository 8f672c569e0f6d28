// CommonDialog1: the main window's file dialog settings, kept between uses, and its Open and Save
// showings. With CancelError set, a cancel fails with error 32755 instead of returning.
#pragma once

#include <QString>

class QWidget;

namespace wyrdling {

class UserDialogs;

class CommonDialog {
public:
  QString Filter;
  QString InitDir;
  bool CancelError = false;

  // Each returns the chosen path with native separators, or an empty path on a cancel without
  // CancelError. Throws WyrdlingError(DialogCancelled) on a cancel when CancelError is set.
  QString ShowOpen(UserDialogs& dialogs, QWidget* parent) const;
  QString ShowSave(UserDialogs& dialogs, QWidget* parent) const;
};

}  // namespace wyrdling
