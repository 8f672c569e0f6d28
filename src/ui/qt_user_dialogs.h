// The real dialogs: Qt's file dialogs, input prompt and message boxes.
#pragma once

#include <QString>

#include "ui/user_dialogs.h"

namespace wyrdling {

class QtUserDialogs : public UserDialogs {
public:
  std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter, const QString& folder) override;
  std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter, const QString& folder) override;
  QString askText(QWidget* parent, const QString& title, const QString& prompt) override;
  bool askYesNo(QWidget* parent, const QString& title, const QString& text, DefaultAnswer defaultAnswer) override;
  SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
  void showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override;
};

// "(*.nam)|*.nam|(*.*)|*.*" becomes Qt's "(*.nam) (*.nam);;(*.*) (*)": "*.*" means every file,
// also one without a dot in its name.
QString qtFileFilter(const QString& filter);

// The extension the Save dialog gives a name typed without one, for a type as qtFileFilter shows
// it: "nam" for name files, none for the others.
QString extensionAddedFor(const QString& qtNameFilter);

}  // namespace wyrdling
