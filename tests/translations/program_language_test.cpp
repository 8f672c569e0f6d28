// The language the programs speak, from the languages a user lists in the order preferred.
#include <gtest/gtest.h>

#include <QStringList>

#include "support/qt_printing.h"
#include "translation/program_translations.h"

namespace wyrdling {
namespace {

// Each listed tag is tried in order, and a regional tag such as de-CH also matches its base
// language. Unknown tags and "C" are passed over, and English is the answer when nothing listed is
// spoken.
TEST(ProgramLanguage, IsTheFirstListedThatTheProgramsSpeakEnglishIncluded) {
  const QStringList spoken{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
  const struct {
    QString listed;  // as QLocale::uiLanguages gives them, joined by ","
    QString chosen;
  } cases[] = {
      {QStringLiteral("en-GB,en-Latn-GB,de,de-Latn-DE,de-DE"), QStringLiteral("en")},
      {QStringLiteral("de-DE,de-Latn-DE,de"), QStringLiteral("de")},
      {QStringLiteral("de-CH,de-Latn-CH"), QStringLiteral("de")},
      {QStringLiteral("fr-CA,fr-Latn-CA,fr,en-US,en"), QStringLiteral("fr")},
      {QStringLiteral("es,es-Latn-ES,es-ES,fr,fr-Latn-FR,fr-FR"), QStringLiteral("fr")},
      {QStringLiteral("pt-BR,pt-Latn-BR,pt,en,en-Latn-US,en-US,de"), QStringLiteral("en")},
      {QStringLiteral("tlh,C,de,de-Latn-DE,de-DE"), QStringLiteral("de")},
      {QStringLiteral("es-ES,es-Latn-ES,es"), QStringLiteral("en")},
      {QStringLiteral("C"), QStringLiteral("en")},
      {QString(), QStringLiteral("en")},
  };
  // SkipEmptyParts turns the empty QString into an empty list instead of one empty tag, so that
  // case tests the English fallback.
  for (const auto& c : cases) {
    EXPECT_EQ(chooseLanguage(c.listed.split(QLatin1Char(','), Qt::SkipEmptyParts), spoken), c.chosen) << c.listed.toStdString();
  }
}

}  // namespace
}  // namespace wyrdling
