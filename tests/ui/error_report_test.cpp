// The error report: its twelve lines, and the message box that shows it.
#include <gtest/gtest.h>

#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "ui/error_report.h"
#include "wyrdling/error.h"

namespace wyrdling {

// The header lines, number, description, procedure and fixed tail always come in the same places,
// so the line count stays twelve.
TEST(ErrorReport, ComposesTwelveLinesJoinedByCarriageReturnsOnly) {
  struct Case {
    int number;
    QString description;
    QString procedure;
    QString expected;
  };
  // The tail supplies the last five lines: two empty lines around the request line pair, then the
  // contact line.
  const QString tail = "\r\rPlease E-Mail this information and\rwhat caused it to happen to me at:\r\r"
                       "support@wyrdling.example";
  // An empty description still keeps its own empty line, and a negative number is printed with its
  // sign.
  const Case cases[] = {
      {53, "File not found", "mnuFileOpen",
       "Cannot perform operation\rPlease note the following:\rError #53\rError Description: \rFile not found\r"
       "\rmnuFileOpen" + tail},
      {62, "", "mnuFileSave",
       "Cannot perform operation\rPlease note the following:\rError #62\rError Description: \r\r\rmnuFileSave" + tail},
      {-2147024891, "Access denied", "mnuFileSaveAs",
       "Cannot perform operation\rPlease note the following:\rError #-2147024891\rError Description: \r"
       "Access denied\r\rmnuFileSaveAs" + tail},
  };
  for (const Case& c : cases) {
    const QString report = basErrors::composeReport(c.number, c.description, c.procedure);
    EXPECT_EQ(report, c.expected);
    // Twelve parts means eleven carriage returns.
    EXPECT_EQ(report.split('\r').size(), 12);
    // Lines end in a lone carriage return, never CRLF.
    EXPECT_FALSE(report.contains('\n'));
  }
}

// Two reports in a row, with no parent widget.
TEST(ErrorReport, ShowsEachReportOfItsOwnErrorAndHandler) {
  ScriptedDialogs dialogs;
  basErrors::ReportError(WyrdlingError(ErrorNumber::FileNotFound), "mnuFileOpen", dialogs, nullptr);
  basErrors::ReportError(WyrdlingError(ErrorNumber::DiskFull), "mnuFileSave", dialogs, nullptr);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, "Hey !! That wasn't supposed to happen !!");
  EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Exclamation);
  // Each message carries its own error's number and description, 53 for FileNotFound and 61 for
  // DiskFull, and the name of the handler given.
  EXPECT_EQ(dialogs.messages[0].text, basErrors::composeReport(53, "File not found", "mnuFileOpen"));
  EXPECT_EQ(dialogs.messages[1].text, basErrors::composeReport(61, "Disk full", "mnuFileSave"));
}

}  // namespace wyrdling
