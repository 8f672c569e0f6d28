/*
 * Builds the windows' fonts from ordered family lists, so Qt tries each named face in turn and
 * uses the first one installed.
 */
#include "ui/window_fonts.h"

#include <QStringList>

namespace {

// setFamilies rather than setFamily, so the whole fallback list travels with the font.
QFont font(const QStringList& families, double pointSize, bool bold) {
  QFont result;
  result.setFamilies(families);
  result.setPointSizeF(pointSize);
  result.setBold(bold);
  return result;
}

}  // namespace

QFont timesNewRoman(double pointSize, bool bold) {
  return font({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, pointSize, bold);
}

QFont arial(double pointSize, bool bold) {
  return font({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pointSize, bold);
}

QFont decorativeTitle(double pointSize, bool bold) {
  return font({QStringLiteral("Dragonwick"), QStringLiteral("Blankenburg"), QStringLiteral("Liberation Serif")},
              pointSize, bold);
}
