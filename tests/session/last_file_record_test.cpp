// The last-file record wyd.ini: read with native separators, written as one quoted record.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QTemporaryDir>

#include "support/temporary_folder.h"
#include "session/last_file_record.h"
#include "wyrdling/error.h"

namespace wyrdling {

// Each case writes raw bytes to wyd.ini and expects the first record back, without its quotes and
// with native separators. The second case shows that only the first line counts. The third shows
// that an unquoted record without a line end is still read. The fourth shows that a pair of quotes
// reads as an empty record.
TEST(LastFileRecord, ReadsTheFirstRecordQuotedOrNotWithNativeSeparators) {
  QTemporaryDir folder;
  struct Case {
    QByteArray bytes;
    QString record;
  };
  const Case cases[] = {
      {"\"/Rules/Elves.nam\"\r\n", "/Rules/Elves.nam"},
      {"\\Rules\\Elves.nam\r\n\"/Rules/other.nam\"\r\n", "/Rules/Elves.nam"},
      {"\\Rules\\Old\\Elf.nam", "/Rules/Old/Elf.nam"},
      {"\"\"\r\n", ""},
  };
  for (const Case& c : cases) {
    writeBytes(folder.path() + "/wyd.ini", c.bytes);
    EXPECT_EQ(readLastFileRecord(folder.path()), QDir::toNativeSeparators(c.record));
  }
}

TEST(LastFileRecord, IsWrittenAsOneQuotedRecordAndAMissingOneIsAnError) {
  QTemporaryDir folder;
  // Both a missing wyd.ini and an empty one throw rather than yield a record. A written record is
  // the path in double quotes ended by CR LF.
  EXPECT_THROW(readLastFileRecord(folder.path()), WyrdlingError);
  writeBytes(folder.path() + "/wyd.ini", "");
  EXPECT_THROW(readLastFileRecord(folder.path()), WyrdlingError);
  writeLastFileRecord(folder.path(), "/Rules/Elves.nam");
  EXPECT_EQ(fileBytes(folder.path() + "/wyd.ini"), QByteArray("\"/Rules/Elves.nam\"\r\n"));
}

}  // namespace wyrdling
