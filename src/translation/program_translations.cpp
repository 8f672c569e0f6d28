#include "translation/program_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

namespace wyrdling {

QStringList programLanguages() {
  QStringList languages{kSourceLanguage};
  const QString translated = QStringLiteral(WYRDLING_TRANSLATED_LANGUAGES);
  if (!translated.isEmpty()) languages += translated.split(QLatin1Char(','));
  return languages;
}

QString chooseLanguage(const QStringList& userLanguages, const QStringList& spoken) {
  for (const QString& listed : userLanguages) {
    // A name QLocale does not know reads as the C locale, which no catalogue is for.
    const QLocale::Language language = QLocale(listed).language();
    if (language == QLocale::C) continue;
    for (const QString& candidate : spoken) {
      if (QLocale(candidate).language() == language) return candidate;
    }
  }
  return kSourceLanguage;
}

QString userLanguage() { return chooseLanguage(QLocale::system().uiLanguages(), programLanguages()); }

QStringList translationFolderCandidates(const QString& programFolder) {
  const QDir program(programFolder);
  return {program.filePath(QStringLiteral("translations")),
          QDir::cleanPath(program.filePath(QStringLiteral("../share/wyrdling/translations")))};
}

QString installTranslations(QCoreApplication& application, const QLocale& locale, const QStringList& folders) {
  auto* own = new QTranslator(&application);
  bool loaded = false;
  for (const QString& folder : folders) {
    if ((loaded = own->load(locale, QStringLiteral("wyrdling"), QStringLiteral("_"), folder))) break;
  }
  if (!loaded) {
    delete own;
    return QString();
  }

  // Qt's own texts in the same language only: a Yes in one language beside a question in another
  // would read worse than either. A portable copy carries them beside its own.
  const QLocale language(own->language());
  auto* qt = new QTranslator(&application);
  const QStringList qtFolders = folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  const bool qtLoaded = std::any_of(qtFolders.begin(), qtFolders.end(), [&](const QString& folder) {
    return qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
  });
  if (qtLoaded) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  // Installed last, so asked first: where the program words one of Qt's texts (the help options')
  // its own way, the program's wording wins.
  QCoreApplication::installTranslator(own);
  return own->language();
}

bool userMayReadTranslation() { return userLanguage() != kSourceLanguage; }

QString installTranslationsForUser(QCoreApplication& application) {
  const QString language = userLanguage();
  if (language == kSourceLanguage) return QString();
  return installTranslations(application, QLocale(language),
                             translationFolderCandidates(QCoreApplication::applicationDirPath()));
}

}  // namespace wyrdling
