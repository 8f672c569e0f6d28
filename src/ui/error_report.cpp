/*
 * Builds and shows the report of a failure the program did not expect. composeReport lays out a
 * fixed text from the error's number, its description and the failing handler's name, then ends
 * with where to send it. ReportError takes those values from the pending error and hands the text,
 * under a fixed title, to UserDialogs::showMessage. Every label goes through
 * QCoreApplication::translate under the basErrors context, so the report follows the user's
 * language.
 */
#include "ui/error_report.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/distributor.h"
#include "ui/user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace basErrors {

QString composeReport(int number, const QString& description, const QString& procedureName) {
  const QStringList lines = {
      QCoreApplication::translate("basErrors", "Cannot perform operation"),
      QCoreApplication::translate("basErrors", "Please note the following:"),
      QCoreApplication::translate("basErrors", "Error #") + QString::number(number),
      QCoreApplication::translate("basErrors", "Error Description: "),
      description,
      QString(),
      procedureName,
      QString(),
      QCoreApplication::translate("basErrors", "Please E-Mail this information and"),
      QCoreApplication::translate("basErrors", "what caused it to happen to me at:"),
      QString(),
      distributor::kSupportEmail,
  };
  // Lines are parted by a lone carriage return, not CR LF, and each empty QString in the list
  // gives a blank line.
  return lines.join(QLatin1Char('\r'));
}

void ReportError(const WyrdlingError& pending, const QString& procedureName, UserDialogs& dialogs,
                 QWidget* parent) {
  dialogs.showMessage(parent, QCoreApplication::translate("basErrors", "Hey !! That wasn't supposed to happen !!"),
                      composeReport(pending.number(), pending.description(), procedureName), MessageIcon::Exclamation);
}

}  // namespace basErrors

}  // namespace wyrdling
