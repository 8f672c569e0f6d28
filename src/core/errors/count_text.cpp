#include "wyrdling/count_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace wyrdling {

QString countText(qint64 count) {
  // Each translation names its own language here; without one the texts, and their counts, are English.
  const QString language = QCoreApplication::translate("CountText", "en", "the language of this translation");
  return QLocale(language).toString(count);
}

}  // namespace wyrdling
