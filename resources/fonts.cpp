// Fonts by family list: Qt takes the first family in the list that is installed.
#include "fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace wyrdling {

namespace {

QFont fontOf(const QStringList& families, QFont::StyleHint hint, qreal pointSize, QFont::Weight weight) {
  QFont font;
  font.setFamilies(families);
  // Where none of the families is installed, the hint still picks a face of the right kind.
  font.setStyleHint(hint);
  font.setPointSizeF(pointSize);
  font.setWeight(weight);
  return font;
}

}  // namespace

QStringList timesNewRomanFamilies() {
  return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
}

QStringList arialFamilies() { return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}; }

// "Blankenburg_UNZ1A" is the family name Debian's fonts-blankenburg installs.
QStringList dragonwickFamilies() {
  return {QStringLiteral("Dragonwick"), QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("Liberation Serif")};
}

QFont timesNewRomanFont(qreal pointSize, QFont::Weight weight) {
  return fontOf(timesNewRomanFamilies(), QFont::Serif, pointSize, weight);
}

QFont arialFont(qreal pointSize, QFont::Weight weight) {
  return fontOf(arialFamilies(), QFont::SansSerif, pointSize, weight);
}

QFont dragonwickFont(qreal pointSize, QFont::Weight weight) {
  return fontOf(dragonwickFamilies(), QFont::Decorative, pointSize, weight);
}

QStringList loadBundledFonts(const QString& folder) {
  QStringList families;
  const QStringList files = QDir(folder).entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
  for (const QString& file : files) {
    const int id = QFontDatabase::addApplicationFont(QDir(folder).filePath(file));
    if (id >= 0) families += QFontDatabase::applicationFontFamilies(id);
  }
  return families;
}

}  // namespace wyrdling
