/*
 * Builds the translatable texts of the About, Information and Register windows. Each function
 * takes its lines from the InformationTexts translation context and fills in the program title,
 * the batch size or the distributor's details. Texts of several lines are joined with CR LF.
 */
#include "app/information/information_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "programs/program_info.h"
#include "ui/distributor.h"
#include "wyrdling/name_batch.h"

namespace wyrdling {

// The context of these texts in the translations.
class InformationTexts {
  // Gives the class a static tr without making it a QObject; its name is the context under which
  // the translations are looked up.
  Q_DECLARE_TR_FUNCTIONS(InformationTexts)
};

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

// The title goes in through %1 after translation, so a translation may place it anywhere and the
// title itself is never translated.
QString aboutCaption() { return InformationTexts::tr("About %1").arg(program_info::kTitle); }

QString aboutDescription() {
  return InformationTexts::tr(
      "A Wyrdling to create random fantasy names for use in role playing games or any other time you need a "
      "secret password or fictious name.");
}

QString helpCaption() { return InformationTexts::tr("%1 Help").arg(program_info::kTitle); }

QString helpText() {
  // Each empty QString becomes a blank line between paragraphs once joined: "A", "", "B" gives
  // "A\r\n\r\nB". The batch size is filled in after tr, so the catalogue holds the text with %1.
  // tr on the distributor's constant finds a translation only under that constant's exact text.
  const QStringList lines = {
      InformationTexts::tr("To start, OPEN a name file, from the FILE menu."),
      QString(),
      InformationTexts::tr("The top display box is for file description and author credits and is editable."),
      QString(),
      InformationTexts::tr("NEW will clear all the fields so you can create your own lists."),
      QString(),
      InformationTexts::tr("SAVE a file, use SAVE or SAVE AS in the FILE menu."),
      QString(),
      InformationTexts::tr("SETTINGS allows you to select the name length parameters"),
      QString(),
      InformationTexts::tr(
          "GENERATE NAMES to generate a list of %1 names. If you don't like those names, push it again.")
          .arg(kBatchSize),
      QString(),
      InformationTexts::tr("To add to any list, click on the empty box above the list. (First, Middle, Last)"),
      InformationTexts::tr("After you have typed the data you want to add, hit ENTER on your keyboard."),
      InformationTexts::tr("Your data is automatically added and sorted."),
      QString(),
      InformationTexts::tr("To remove data from a list, click on the item in the list you wish to remove."),
      InformationTexts::tr("You are then asked if you want to delete it."),
      InformationTexts::tr("YES removes the data, NO cancels the operation."),
      QString(),
      InformationTexts::tr("If you want to see what the name files are saved as, open one up in a word processor (notepad)"),
      InformationTexts::tr("The RULES.NAM has formating information included."),
      QString(),
      InformationTexts::tr(distributor::kThanksLine),
      InformationTexts::tr("Even though he has never heard of me."),
      QString(),
      InformationTexts::tr("Graphic backgrounds were generated using Fractint for windows."),
      InformationTexts::tr("Check it out."),
  };
  // join puts the separator only between lines, so the text ends without a line end.
  return lines.join(kLineEnd);
}

QString registerCaption() { return InformationTexts::tr("%1 Register").arg(program_info::kTitle); }

QString registerAppeal() {
  // Three translated lines joined by CR LF, without a line end after the last.
  return InformationTexts::tr("If you like this program and you find it useful,") + kLineEnd +
         InformationTexts::tr("send money, lots of money.") + kLineEnd + InformationTexts::tr("Even a buck.");
}

QString registerAddress() {
  QString text = InformationTexts::tr(" To:");
  // Each address line is prefixed with CR LF and three spaces, so " To:" stays on the first line
  // and nothing follows the last. For lines "A" and "B" the result is " To:\r\n   A\r\n   B". The
  // address lines themselves are not translated.
  for (const QString& line : distributor::kPostalAddress) text += kLineEnd + QStringLiteral("   ") + line;
  return text;
}

QString registerEmail() {
  // The two translated lines come first; the e-mail address is appended untranslated as the last
  // line.
  return InformationTexts::tr("Comments or questions,") + kLineEnd + InformationTexts::tr("E-mail me at:") +
         kLineEnd + distributor::kSupportEmail;
}

}  // namespace wyrdling
