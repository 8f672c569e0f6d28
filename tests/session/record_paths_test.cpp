// The paths the last-file record keeps: relative inside the work folder, absolute elsewhere, and back.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>

#include "session/record_paths.h"

namespace wyrdling {

TEST(RecordPaths, InsideTheWorkFolderRelativeElsewhereAbsoluteAndBackToTheSameFile) {
  // Native separators: the table is written with "/" and turned into the system's own.
  auto native = [](const char* path) { return QDir::toNativeSeparators(QString::fromUtf8(path)); };
  struct Case {
    const char* work;
    const char* file;
    const char* record;
    bool absolute;
  };
  const Case cases[] = {
      {"/opt/Names", "/opt/Names/Rules/Elves.nam", "/Rules/Elves.nam", false},
      {"/opt/Names", "/opt/Names/Rules/Old/Elves.nam", "/Rules/Old/Elves.nam", false},
      {"/opt/Names", "/opt/Names/Mine.nam", "/Mine.nam", false},
      {"/opt/Names", "/home/ann/Elves.nam", "//home/ann/Elves.nam", true},
      {"/opt/Names", "/Rules/Elves.nam", "//Rules/Elves.nam", true},  // looks like a relative record
      {"/opt/Names", "/opt/NamesOld/Elves.nam", "//opt/NamesOld/Elves.nam", true},  // a longer sibling folder
      {"/opt/Names", "/home/ann/My Names/Ünïcödé.nam", "//home/ann/My Names/Ünïcödé.nam", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString record = recordFor(native(c.work), native(c.file));
#ifdef Q_OS_WIN
    // An absolute path there begins with its drive, not with a separator.
    if (c.absolute) continue;
#endif
    EXPECT_EQ(record, native(c.record));
    EXPECT_EQ(isAbsoluteRecord(record), c.absolute);
    EXPECT_EQ(pathOfRecord(native(c.work), record), native(c.file));
  }
}

TEST(RecordPaths, DrivesAndDoubleSeparatorsAreAbsoluteAndAnythingElseRelative) {
  struct Case {
    const char* record;
    bool absolute;
  };
  const Case cases[] = {
      {"C:\\Names\\Elves.nam", true}, {"\\\\server\\share\\Elves.nam", true}, {"//home/ann/Elves.nam", true},
      {"\\Rules\\Elves.nam", false},  {"/Rules/Elves.nam", false},           {"Rules\\Elves.nam", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isAbsoluteRecord(QString::fromUtf8(c.record)), c.absolute) << c.record;
}

TEST(RecordPaths, AProgramAtADrivesRootRecordsWithoutALeadingSeparator) {
  EXPECT_EQ(recordFor("C:\\", "C:\\Rules\\Elves.nam"), "Rules\\Elves.nam");
  EXPECT_FALSE(isAbsoluteRecord("Rules\\Elves.nam"));
  EXPECT_EQ(pathOfRecord("C:\\", "Rules\\Elves.nam"), "C:\\Rules\\Elves.nam");
}

}  // namespace wyrdling
