// Everything the windows ask the user goes through this interface: file dialogs, the input prompt,
// yes/no questions and message boxes. The program uses QtUserDialogs; tests script the answers.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace wyrdling {

enum class MessageIcon { None, Exclamation };
enum class SaveAnswer { Yes, No, Cancel };
enum class DefaultAnswer { Yes, No };

class UserDialogs {
public:
  virtual ~UserDialogs() = default;

  // filter is in the "description|pattern|description|pattern" form; nullopt when cancelled. A name
  // typed without an extension while the name-file type (*.nam) is chosen gets ".nam".
  virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter, const QString& folder) = 0;
  virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter, const QString& folder) = 0;
  // The text typed, or an empty text when cancelled.
  virtual QString askText(QWidget* parent, const QString& title, const QString& prompt) = 0;
  // The questions take no answer from a letter typed alone (Alt and the letter answer), so a word
  // typed as a question comes up cannot answer it.
  // Yes and No, no icon.
  virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text, DefaultAnswer defaultAnswer) = 0;
  // Yes, No and Cancel, Yes the default, Escape cancels.
  virtual SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) = 0;
  // OK only.
  virtual void showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) = 0;
};

}  // namespace wyrdling
