// CommonDialog1: the main window's file dialog settings, kept between uses, and its Open and Save
// showings. With CancelError set, a cancel fails with error 32755 instead of returning.
#pragma once

#include <QString>

class QWidget;
class UserDialogs;

class CommonDialog {
public:
  QString Filter;
  QString InitDir;
  QString FileName;
  bool CancelError = false;

  // Each puts the chosen path in FileName. Throws WyrdlingError(DialogCancelled) on a cancel when
  // CancelError is set.
  void ShowOpen(UserDialogs& dialogs, QWidget* parent);
  void ShowSave(UserDialogs& dialogs, QWidget* parent);
};
