// The boxes hand back exactly what they hold: no-break spaces and long pasted entries included.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "ui/entry_box.h"
#include "ui/text_box.h"

TEST(TextBoxes, TheHeaderBoxKeepsNoBreakSpacesAndCrLfLineEnds) {
  TextBox box;
  const QString text = QString::fromUtf8("Names\u00A0of\r\n\r\nthe  Elves\u00A0");
  box.setCrLfText(text);
  EXPECT_EQ(box.crLfText(), text);
}

TEST(TextBoxes, AnEntryBoxTakesAPastedTextLongerThan32767Characters) {
  EntryBox box;
  const QString text(40000, QLatin1Char('a'));
  box.insert(text);
  EXPECT_EQ(box.text(), text);
}
