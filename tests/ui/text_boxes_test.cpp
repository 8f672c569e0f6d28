// The boxes hand back exactly what they hold: no-break spaces and long pasted entries included; line
// breaks typed or pasted into a text box are CR LF; a text too long to lay out is shown cut.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "ui/entry_box.h"
#include "session/shown_text.h"
#include "ui/text_box.h"

namespace wyrdling {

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

TEST(TextBoxes, ShiftEnterAndPastedSeparatorsStartNewLinesWithCrLf) {
  TextBox box;
  box.setCrLfText("A");
  box.moveCursor(QTextCursor::End);
  QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(&box, "B");
  QTest::keyClick(&box, Qt::Key_Enter, Qt::ShiftModifier);
  auto* pasted = new QMimeData;  // the clipboard owns it
  pasted->setText(QString("C") + QChar::LineSeparator + "D" + QChar::ParagraphSeparator + "E\r\nF");
  QApplication::clipboard()->setMimeData(pasted);
  box.paste();
  EXPECT_EQ(box.crLfText(), "A\r\nB\r\nC\r\nD\r\nE\r\nF");
}

TEST(TextBoxes, AHugeTextIsShownCutAndReadOnlyWhileTheWholeTextIsKept) {
  TextBox box;
  QSignalSpy edits(&box, &TextBox::textChanged);
  const QString huge = "Head\r\n" + QString(kLongestShownLine + 10, QLatin1Char('x')) + "\r\nTail";
  box.setCrLfText(huge);
  EXPECT_TRUE(box.showsCutText());
  EXPECT_TRUE(box.isReadOnly());
  EXPECT_EQ(box.crLfText(), "Head\r\n" + QString(kLongestShownLine, QLatin1Char('x')) + kCutMark + "\r\nTail");
  EXPECT_EQ(edits.count(), 0);  // the cut form never flows back as an edit

  box.setCrLfText("Short");
  EXPECT_FALSE(box.showsCutText());
  EXPECT_FALSE(box.isReadOnly());
  EXPECT_EQ(box.crLfText(), "Short");
  EXPECT_EQ(edits.count(), 0);
}

}  // namespace wyrdling
