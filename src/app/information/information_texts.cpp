#include "app/information/information_texts.h"

#include <QStringList>

#include "common/program_info.h"
#include "ui/distributor.h"
#include "wyrdling/name_batch.h"

namespace wyrdling {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

QString aboutCaption() { return QStringLiteral("About ") + program_info::kTitle; }

QString aboutDescription() {
  return QStringLiteral(
      "A Wyrdling to create random fantasy names for use in role playing games or any other time you need a "
      "secret password or fictious name.");
}

QString helpCaption() { return program_info::kTitle + QStringLiteral(" Help"); }

QString helpText() {
  const QStringList lines = {
      QStringLiteral("To start, OPEN a name file, from the FILE menu."),
      QString(),
      QStringLiteral("The top display box is for file description and author credits and is editable."),
      QString(),
      QStringLiteral("NEW will clear all the fields so you can create your own lists."),
      QString(),
      QStringLiteral("SAVE a file, use SAVE or SAVE AS in the FILE menu."),
      QString(),
      QStringLiteral("SETTINGS allows you to select the name length parameters"),
      QString(),
      QStringLiteral("GENERATE NAMES to generate a list of %1 names. If you don't like those names, push it again.")
          .arg(kBatchSize),
      QString(),
      QStringLiteral("To add to any list, click on the empty box above the list. (First, Middle, Last)"),
      QStringLiteral("After you have typed the data you want to add, hit ENTER on your keyboard."),
      QStringLiteral("Your data is automatically added and sorted."),
      QString(),
      QStringLiteral("To remove data from a list, click on the item in the list you wish to remove."),
      QStringLiteral("You are then asked if you want to delete it."),
      QStringLiteral("YES removes the data, NO cancels the operation."),
      QString(),
      QStringLiteral("If you want to see what the name files are saved as, open one up in a word processor (notepad)"),
      QStringLiteral("The RULES.NAM has formating information included."),
      QString(),
      distributor::kThanksLine,
      QStringLiteral("Even though he has never heard of me."),
      QString(),
      QStringLiteral("Graphic backgrounds were generated using Fractint for windows."),
      QStringLiteral("Check it out."),
  };
  return lines.join(kLineEnd);
}

QString registerCaption() { return program_info::kTitle + QStringLiteral(" Register"); }

QString registerAppeal() {
  return QStringLiteral("If you like this program and you find it useful,") + kLineEnd +
         QStringLiteral("send money, lots of money.") + kLineEnd + QStringLiteral("Even a buck.");
}

QString registerAddress() {
  QString text = QStringLiteral(" To:");
  for (const QString& line : distributor::kPostalAddress) text += kLineEnd + QStringLiteral("   ") + line;
  return text;
}

QString registerEmail() {
  return QStringLiteral("Comments or questions,") + kLineEnd + QStringLiteral("E-mail me at:") + kLineEnd +
         distributor::kSupportEmail;
}

}  // namespace wyrdling
