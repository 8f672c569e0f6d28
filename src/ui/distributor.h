// The distributor's own values: company, postal address, support e-mail and the thanking line of the
// help text. Change them here, and the company's name in CMake's WYRDLING_MAKERS (which the packages
// and resources share), when the program is distributed by someone else.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "programs/program_version.h"

namespace wyrdling {

namespace distributor {

inline const QString kCompanyName = QStringLiteral(WYRDLING_MAKERS);
// Five lines: name, post-office box, town, province and country, postal code.
inline const QStringList kPostalAddress = {
    QStringLiteral(WYRDLING_MAKERS),
    QStringLiteral("P.O. Box 1234"),
    QStringLiteral("Riverton"),
    QStringLiteral("Ontario, Canada"),
    QStringLiteral("K0A 1A0"),
};
// A reserved example domain: replace with a real support address before distributing.
inline const QString kSupportEmail = QStringLiteral("support@wyrdling.example");
// Shown translated, in the help text's context.
inline constexpr char kThanksLine[] =
    QT_TRANSLATE_NOOP("InformationTexts", "Special thanks to the storyteller whose invented tongues inspired this program.");

}  // namespace distributor

}  // namespace wyrdling
