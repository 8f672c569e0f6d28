// The typefaces the windows name (Times New Roman, Arial and the decorative Dragonwick), each with
// installed stand-ins that take its place where it is missing.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace wyrdling {

// Each list starts with the named face, so a system that has it uses it, then its stand-ins:
// Liberation Serif and Liberation Sans have the same metrics as Times New Roman and Arial, so text
// takes the same room; Blankenburg is a blackletter face in the spirit of Dragonwick.
QStringList timesNewRomanFamilies();
QStringList arialFamilies();
QStringList dragonwickFamilies();

QFont timesNewRomanFont(qreal pointSize, QFont::Weight weight = QFont::Normal);
QFont arialFont(qreal pointSize, QFont::Weight weight = QFont::Normal);
QFont dragonwickFont(qreal pointSize, QFont::Weight weight = QFont::Normal);

// The faces a copy of the program carries in its own folder (the Windows packages bring the
// decorative one there), made known to this process. Returns the families it added.
QStringList loadBundledFonts(const QString& folder);

}  // namespace wyrdling
