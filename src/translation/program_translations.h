// The programs speak the user's language: their own translation and Qt's (for standard buttons and
// the file dialogs) are installed at start for the locale, when the program has one for it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace wyrdling {

// Where the translations may be: a translations folder beside the executable (a build or a portable
// copy), then share/wyrdling/translations of an installation prefix.
QStringList translationFolderCandidates(const QString& programFolder);

// Installs the program's translation for locale from the first of folders that holds one, and Qt's
// own translation of that same language (from those folders, else Qt's). A language the program has
// no translation for installs nothing, so its texts stay as written. Returns the language installed,
// as "de", or an empty string.
QString installTranslations(QCoreApplication& application, const QLocale& locale, const QStringList& folders);

// The same for the running program's folders and the user's locale.
QString installTranslationsForUser(QCoreApplication& application);

// Whether the user's first language is other than English, so that a translation may be installed.
// It needs no application object, which a short run of a program may want to go without.
bool userMayReadTranslation();

}  // namespace wyrdling
