// Test entry point for windows: a widget application on the offscreen platform and a fixed English
// locale, or with WYRDLING_TEST_LANGUAGE set ("de"), that language and the program's translation of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "translation/program_translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString language = qEnvironmentVariable("WYRDLING_TEST_LANGUAGE");
  QLocale::setDefault(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language));
  QApplication app(argc, argv);
  if (!language.isEmpty() &&
      wyrdling::installTranslations(app, QLocale(language), {QString::fromUtf8(WYRDLING_TRANSLATIONS_DIR)}) != language) {
    std::fprintf(stderr, "no translation into %s in %s\n", qPrintable(language), WYRDLING_TRANSLATIONS_DIR);
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
