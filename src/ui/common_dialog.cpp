#include "ui/common_dialog.h"

#include <QDir>

#include "common/wyrdling_error.h"
#include "ui/user_dialogs.h"

namespace {

void accept(CommonDialog& dialog, const std::optional<QString>& chosen) {
  if (chosen) {
    dialog.FileName = QDir::toNativeSeparators(*chosen);
  } else if (dialog.CancelError) {
    throw WyrdlingError(ErrorNumber::DialogCancelled);
  }
}

}  // namespace

void CommonDialog::ShowOpen(UserDialogs& dialogs, QWidget* parent) {
  accept(*this, dialogs.chooseFileToOpen(parent, Filter, InitDir));
}

void CommonDialog::ShowSave(UserDialogs& dialogs, QWidget* parent) {
  accept(*this, dialogs.chooseFileToSave(parent, Filter, InitDir));
}
