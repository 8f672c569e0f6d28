// The decorative face of the About window's title, with look-alikes where Dragonwick is not installed.
#pragma once

#include <QFont>
#include <QStringList>

inline QFont titleFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Dragonwick"), QStringLiteral("Blankenburg"), QStringLiteral("Liberation Serif")});
  font.setPointSizeF(14.25);
  font.setBold(true);
  return font;
}
