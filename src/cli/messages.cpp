#include "cli/messages.h"

#include <QByteArray>

namespace wyrdling {

void tell(std::FILE* err, const QString& message) {
  const QByteArray text = (QStringLiteral("wyrdling-names: ") + message + QLatin1Char('\n')).toUtf8();
  std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()), err);
}

void tellError(std::FILE* err, const WyrdlingError& error) { tell(err, error.report()); }

}  // namespace wyrdling
