/*
 * Shows the open or save dialog through UserDialogs with the kept Filter and InitDir, and turns
 * the answer into a path or a cancel.
 */
#include "ui/common_dialog.h"

#include <QDir>

#include "ui/user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// Shared by both showings, so Open and Save treat a cancel alike.
QString accept(const CommonDialog& dialog, const std::optional<QString>& chosen) {
  if (chosen) return QDir::toNativeSeparators(*chosen);
  if (dialog.CancelError) throw WyrdlingError(ErrorNumber::DialogCancelled);
  return QString();
}

}  // namespace

QString CommonDialog::ShowOpen(UserDialogs& dialogs, QWidget* parent) const {
  return accept(*this, dialogs.chooseFileToOpen(parent, Filter, InitDir));
}

QString CommonDialog::ShowSave(UserDialogs& dialogs, QWidget* parent) const {
  return accept(*this, dialogs.chooseFileToSave(parent, Filter, InitDir));
}

}  // namespace wyrdling
