#include "ui/error_report.h"

#include <QStringList>

#include "ui/distributor.h"
#include "ui/user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace basErrors {

QString composeReport(int number, const QString& description, const QString& procedureName) {
  const QStringList lines = {
      QStringLiteral("Cannot perform operation"),
      QStringLiteral("Please note the following:"),
      QStringLiteral("Error #") + QString::number(number),
      QStringLiteral("Error Description: "),
      description,
      QString(),
      procedureName,
      QString(),
      QStringLiteral("Please E-Mail this information and"),
      QStringLiteral("what caused it to happen to me at:"),
      QString(),
      distributor::kSupportEmail,
  };
  return lines.join(QLatin1Char('\r'));
}

void ReportError(const WyrdlingError& pending, const QString& procedureName, UserDialogs& dialogs,
                 QWidget* parent) {
  dialogs.showMessage(parent, QStringLiteral("Hey !! That wasn't supposed to happen !!"),
                      composeReport(pending.number(), pending.description(), procedureName), MessageIcon::Exclamation);
}

}  // namespace basErrors

}  // namespace wyrdling
