// Dialogs that answer from a script and record what they were asked, so window tests run unattended.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "ui/user_dialogs.h"

namespace wyrdling {

class ScriptedDialogs : public UserDialogs {
public:
  struct Message {
    QString title;
    QString text;
    MessageIcon icon;
  };

  std::deque<std::optional<QString>> fileChoices;  // nullopt is a cancel
  std::deque<QString> textAnswers;
  std::deque<bool> yesNoAnswers;
  std::deque<SaveAnswer> saveAnswers;  // Cancel when none is left

  QStringList questions;          // "title|text" of the yes/no and save-changes questions asked
  std::vector<DefaultAnswer> yesNoDefaults;  // the default answer of each yes/no question
  std::vector<Message> messages;  // the message boxes shown
  QStringList prompts;            // "title|prompt" of each input prompt
  QStringList fileDialogs;        // "open|filter|folder" or "save|filter|folder"

  std::optional<QString> chooseFileToOpen(QWidget*, const QString& filter, const QString& folder) override {
    fileDialogs << QStringLiteral("open|%1|%2").arg(filter, folder);
    return nextFile();
  }
  std::optional<QString> chooseFileToSave(QWidget*, const QString& filter, const QString& folder) override {
    fileDialogs << QStringLiteral("save|%1|%2").arg(filter, folder);
    return nextFile();
  }
  QString askText(QWidget*, const QString& title, const QString& prompt) override {
    prompts << title + QLatin1Char('|') + prompt;
    if (textAnswers.empty()) return QString();
    const QString answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }
  bool askYesNo(QWidget*, const QString& title, const QString& text, DefaultAnswer defaultAnswer) override {
    questions << title + QLatin1Char('|') + text;
    yesNoDefaults.push_back(defaultAnswer);
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  SaveAnswer askSaveChanges(QWidget*, const QString& title, const QString& text) override {
    questions << title + QLatin1Char('|') + text;
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  void showMessage(QWidget*, const QString& title, const QString& text, MessageIcon icon) override {
    messages.push_back({title, text, icon});
  }

private:
  std::optional<QString> nextFile() {
    if (fileChoices.empty()) return std::nullopt;
    const std::optional<QString> choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
  }
};

}  // namespace wyrdling
