// The programs speak the user's language: their own translation and Qt's (for standard buttons and
// the file dialogs) are installed at start for the first language the user lists that they speak.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace wyrdling {

// The language of the programs' texts as written, which needs no translation.
inline const QString kSourceLanguage = QStringLiteral("en");

// The languages the programs speak: English, then those the build translates them into ("de").
QStringList programLanguages();

// The language to speak to a user who lists languages in the order preferred ("en-GB", "de", as
// QLocale::uiLanguages gives them): the first listed that is one of spoken, whatever its country or
// script; English when none is.
QString chooseLanguage(const QStringList& userLanguages, const QStringList& spoken);

// That language for the user's own list and the programs' languages: "en", "de"...
QString userLanguage();

// Where the translations may be: a translations folder beside the executable (a build or a portable
// copy), then share/wyrdling/translations of an installation prefix.
QStringList translationFolderCandidates(const QString& programFolder);

// Installs the program's translation for locale from the first of folders that holds one, and Qt's
// own translation of that same language (from those folders, else Qt's). A language the program has
// no translation for installs nothing, so its texts stay as written. Returns the language installed,
// as "de", or an empty string.
QString installTranslations(QCoreApplication& application, const QLocale& locale, const QStringList& folders);

// The same for the running program's folders and the user's language (userLanguage()).
QString installTranslationsForUser(QCoreApplication& application);

// Whether the user's language is other than English, so that a translation may be installed.
// It needs no application object, which a short run of a program may want to go without.
bool userMayReadTranslation();

}  // namespace wyrdling
