#include "cli/messages.h"

#include <QByteArray>
#include <QCoreApplication>

namespace wyrdling {

void tell(std::FILE* err, const QString& message) {
  // French, say, puts a space before the colon.
  const QString line = QCoreApplication::translate("wyrdling-names", "wyrdling-names: %1").arg(message);
  const QByteArray text = (line + QLatin1Char('\n')).toUtf8();
  std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()), err);
}

void tellError(std::FILE* err, const WyrdlingError& error) { tell(err, error.report()); }

}  // namespace wyrdling
