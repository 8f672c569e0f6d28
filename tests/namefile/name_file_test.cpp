/*
 * Tests the name file reader and writer against a temporary program folder holding a Rules folder.
 * SaveNameFile writes the header and every entry as quoted CRLF records, divided by the markers
 * [first], [middle], [last] and [stop], and records the saved path, relative to the program
 * folder, in wyd.ini. LoadNameFile clears the document, sets its caption, reads the records back
 * sorted and raises WyrdlingError with a number when it fails. The tests pin the exact bytes, the
 * error numbers, what a failed load keeps and what comes back changed after a save and a load.
 */
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/wyrdling_error.h"
#include "namefile/last_file_record.h"
#include "namefile/name_document.h"
#include "namefile/name_file.h"
#include "support/temporary_folder.h"

namespace {

// 60 bytes in all: the quoted header "A\r\nB\r\n" with its own line ends is 10, "[first]" 11,
// "Zor" 7, "[middle]" 12, "[last]" 10 and "[stop]" 10.
const QByteArray kWorkedExample =
    "\"A\r\nB\r\n\"\r\n\"[first]\"\r\n\"Zor\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";

// A program folder with a Rules folder, as the program keeps its files.
class NameFileTest : public testing::Test {
protected:
  // Every load below names its file as "/Rules/..." under folder(), so the Rules folder must exist
  // before any bytes are written there.
  void SetUp() override { ASSERT_TRUE(QDir(folder()).mkpath("Rules")); }

  QString folder() const { return programFolder.path(); }
  QString rules(const QString& name) const { return folder() + "/Rules/" + name; }

  // Loads bytes written to Rules/name; returns the error number, 0 when it loaded.
  int load(const QByteArray& bytes, const QString& name = "test.nam") {
    writeBytes(rules(name), bytes);
    try {
      LoadNameFile(document, folder(), "/Rules/" + name);
      return 0;
    } catch (const WyrdlingError& error) {
      return error.number();
    }
  }

  QStringList entries(NamePart part) const { return document.list(part).entries(); }

  QTemporaryDir programFolder;
  NameDocument document;
};

}  // namespace

// The header's own CRLFs stay inside one quoted record, and loading adds a line end after each
// header record, so it returns with one more "\r\n". The caption drops the leading "/Rules/".
TEST_F(NameFileTest, WorkedExampleIsWrittenByteForByteAndReadBackWithOneMoreLineEnd) {
  document.setHeader("A\r\nB\r\n");
  document.addEntry(NamePart::First, "Zor");
  SaveNameFile(document, folder(), rules("out.nam"));
  EXPECT_EQ(fileBytes(rules("out.nam")), kWorkedExample);
  EXPECT_EQ(kWorkedExample.size(), 60);
  EXPECT_EQ(fileBytes(folder() + "/wyd.ini"), QByteArray("\"/Rules/out.nam\"\r\n"));

  NameDocument reread;
  LoadNameFile(reread, folder(), "/Rules/out.nam");
  EXPECT_EQ(reread.header(), "A\r\nB\r\n\r\n");
  EXPECT_EQ(reread.list(NamePart::First).entries(), QStringList{"Zor"});
  EXPECT_EQ(reread.list(NamePart::Middle).count(), 0);
  EXPECT_EQ(reread.list(NamePart::Last).count(), 0);
  EXPECT_EQ(reread.caption(), "Wyrdling : out.nam");
}

TEST_F(NameFileTest, BothMarkerSetsLoadAlikeAndSavingWritesTheEnglishOnes) {
  // The Swedish markers [startstav], [mittstav] and [slutstav] stand for first, middle and last,
  // while [stop] stays English. The unsorted "b", "a" comes back sorted.
  ASSERT_EQ(load("\"h\"\r\n\"[startstav]\"\r\n\"b\"\r\n\"a\"\r\n\"[mittstav]\"\r\n\"m\"\r\n\"[slutstav]\"\r\n\"l\"\r\n"
                 "\"[stop]\"\r\n"),
            0);
  EXPECT_EQ(document.header(), "h\r\n");
  EXPECT_EQ(entries(NamePart::First), QStringList({"a", "b"}));
  EXPECT_EQ(entries(NamePart::Middle), QStringList{"m"});
  EXPECT_EQ(entries(NamePart::Last), QStringList{"l"});
  SaveNameFile(document, folder(), rules("out.nam"));
  EXPECT_EQ(fileBytes(rules("out.nam")),
            QByteArray("\"h\r\n\"\r\n\"[first]\"\r\n\"a\"\r\n\"b\"\r\n\"[middle]\"\r\n\"m\"\r\n\"[last]\"\r\n\"l\"\r\n"
                       "\"[stop]\"\r\n"));
}

// Traced: "[comment" is dropped before the header, and "[First]" and an early "[last]" are dropped
// inside the first section. "[stop]" is dropped while [last] is awaited, so "on" still lands in
// the last list.
TEST_F(NameFileTest, RecordsBeginningWithABracketAreDroppedAndOnlyTheAwaitedMarkerEndsASection) {
  ASSERT_EQ(load("\"[comment\"\r\n\"Head\"\r\n\"[first]\"\r\n\"[First]\"\r\n\"[last]\"\r\n\"Ka\"\r\n"
                 "\"[middle]\"\r\n\"ri\"\r\n\"[stop]\"\r\n\"[last]\"\r\n\"on\"\r\n\"[stop]\"\r\n"),
            0);
  EXPECT_EQ(document.header(), "Head\r\n");
  EXPECT_EQ(entries(NamePart::First), QStringList{"Ka"});
  EXPECT_EQ(entries(NamePart::Middle), QStringList{"ri"});
  EXPECT_EQ(entries(NamePart::Last), QStringList{"on"});
}

TEST_F(NameFileTest, AnEntryEqualToTheNextMarkerEndsItsSectionEarlyOnReload) {
  // Written as a quoted record that begins with a bracket, this header is dropped on reload and
  // does not become an empty line.
  document.setHeader("[not kept]");
  document.addEntry(NamePart::First, "Ka");
  document.addEntry(NamePart::First, "[middle]");
  document.addEntry(NamePart::First, "Zu");
  SaveNameFile(document, folder(), rules("out.nam"));
  NameDocument reread;
  LoadNameFile(reread, folder(), "/Rules/out.nam");
  EXPECT_EQ(reread.header(), QString());
  // "[middle]" sorts first, so it ends the first section at once and both entries follow it.
  EXPECT_EQ(reread.list(NamePart::First).entries(), QStringList());
  EXPECT_EQ(reread.list(NamePart::Middle).entries(), QStringList({"Ka", "Zu"}));
}

TEST_F(NameFileTest, HandMadeUnquotedFilesLoadOneRecordPerLineOrComma) {
  // Without quotes, each line is a record and a comma splits a line. "Elves, Dwarves" becomes
  // "Elves" and "Dwarves", the blank line becomes an empty entry, and "[a comment]" is dropped.
  ASSERT_EQ(load("My elves\r\nby me\r\n[a comment]\r\n[first]\r\nElves, Dwarves\r\n\r\nOrcs\r\n[middle]\r\n"
                 "[last]\r\n[stop]\r\n"),
            0);
  EXPECT_EQ(document.header(), "My elves\r\nby me\r\n");
  EXPECT_EQ(entries(NamePart::First), QStringList({"", "Dwarves", "Elves", "Orcs"}));
  EXPECT_EQ(entries(NamePart::Middle), QStringList());
}

TEST_F(NameFileTest, AnEmptyHeaderIsTwoQuotesAndComesBackAsOneLineEnd) {
  // An empty header is still written as a record of its own, so the reload adds one line end and
  // gives "\r\n".
  document.setHeader("");
  SaveNameFile(document, folder(), rules("out.nam"));
  EXPECT_TRUE(fileBytes(rules("out.nam")).startsWith("\"\"\r\n\"[first]\""));
  LoadNameFile(document, folder(), "/Rules/out.nam");
  EXPECT_EQ(document.header(), "\r\n");
}

TEST_F(NameFileTest, AMissingStopFailsAtTheEndKeepingWhatWasReadSorted) {
  writeBytes(folder() + "/wyd.ini", "\"/Rules/earlier.nam\"\r\n");
  // The file has no [stop], so the load reads to the end and then fails with 62. By then the
  // caption is set and every list read so far is kept in sorted order.
  EXPECT_EQ(load("\"h\"\r\n\"[first]\"\r\n\"b\"\r\n\"a\"\r\n\"[middle]\"\r\n\"m\"\r\n\"[last]\"\r\n\"z\"\r\n\"y\"\r\n"), 62);
  EXPECT_EQ(document.caption(), "Wyrdling : test.nam");
  EXPECT_EQ(document.header(), "h\r\n");
  EXPECT_EQ(entries(NamePart::First), QStringList({"a", "b"}));
  EXPECT_EQ(entries(NamePart::Last), QStringList({"y", "z"}));
  // The record keeps naming the last file that did load.
  EXPECT_EQ(fileBytes(folder() + "/wyd.ini"), QByteArray("\"/Rules/earlier.nam\"\r\n"));

  // "[First]" does not match the case of [first], so it is dropped, "x" joins the header and the
  // first list, cleared by the load, stays empty.
  EXPECT_EQ(load("\"Head\"\r\n\"[First]\"\r\n\"x\"\r\n"), 62);
  EXPECT_EQ(document.header(), "Head\r\nx\r\n");
  EXPECT_EQ(entries(NamePart::First), QStringList());
}

TEST_F(NameFileTest, AFileThatCannotBeOpenedLeavesTheNewCaptionAndAnEmptyDocument) {
  // This earlier content shows that a failed open still clears the document.
  document.setHeader("old");
  document.addEntry(NamePart::Middle, "old");
  try {
    LoadNameFile(document, folder(), "/Rules/missing.nam");
    FAIL();
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 53);
    EXPECT_TRUE(error.description().startsWith("File not found")) << error.description().toStdString();
  }
  EXPECT_EQ(document.caption(), "Wyrdling : missing.nam");
  EXPECT_EQ(document.header(), QString());
  EXPECT_EQ(document.list(NamePart::Middle).count(), 0);

  EXPECT_THROW(LoadNameFile(document, folder(), "/Nowhere/x.nam"), WyrdlingError);
  // The caption drops the first seven characters, "/Nowher", leaving "e/x.nam". No file loaded, so
  // wyd.ini is never created.
  EXPECT_EQ(document.caption(), "Wyrdling : e/x.nam");
  EXPECT_FALSE(QFile::exists(folder() + "/wyd.ini"));
}

TEST_F(NameFileTest, SavingFailuresCarryTheirNumbersAndLeaveTheRecordAlone) {
  writeBytes(folder() + "/wyd.ini", "\"/Rules/earlier.nam\"\r\n");
  struct Case {
    QString path;
    int number;
  };
  // An empty path, a path in a folder that does not exist and a path that is itself a folder each
  // fail with their own number.
  const Case cases[] = {{"", 52}, {folder() + "/Nowhere/x.nam", 76}, {folder() + "/Rules", 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      SaveNameFile(document, folder(), c.path);
      ADD_FAILURE() << "the save must fail";
    } catch (const WyrdlingError& error) {
      EXPECT_EQ(error.number(), c.number);
    }
  }
  EXPECT_EQ(fileBytes(folder() + "/wyd.ini"), QByteArray("\"/Rules/earlier.nam\"\r\n"));
}

TEST_F(NameFileTest, ASectionPastTheListLimitEndsTheLoadClearlyWithTheLimitKept) {
  QByteArray bytes = "\"h\"\r\n\"[first]\"\r\n";
  // 32768 unquoted entries, "0" to "32767", are one more than the list keeps. The load fails with
  // 6, the list holds 32767 entries and "0" still sorts first.
  for (int i = 0; i < 32768; ++i) bytes += QByteArray::number(i) + "\r\n";
  bytes += "\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
  EXPECT_EQ(load(bytes), 6);
  EXPECT_EQ(document.list(NamePart::First).count(), 32767);
  EXPECT_EQ(document.list(NamePart::First).at(0), "0");
}

TEST_F(NameFileTest, InnerQuotesReadBackAsWritten) {
  document.setHeader("He said \"hi\" twice\r\n");
  document.addEntry(NamePart::Last, "\"quoted\" end");
  SaveNameFile(document, folder(), rules("out.nam"));
  NameDocument reread;
  LoadNameFile(reread, folder(), "/Rules/out.nam");
  EXPECT_EQ(reread.header(), "He said \"hi\" twice\r\n\r\n");
  EXPECT_EQ(reread.list(NamePart::Last).entries(), QStringList{"\"quoted\" end"});
}

TEST_F(NameFileTest, RandomDocumentsSurviveASaveAndALoad) {
  // The fixed seed makes all 30 rounds the same on every run.
  QRandomGenerator random(11);
  // Characters windows-1252 holds, without the double quote and without a leading "[" problem.
  const QString alphabet = QString::fromUtf8("abcXYZ 019,.'-éüÆœ€\r\n\t");
  auto randomText = [&](int maxLength) {
    QString text;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i) text += alphabet[random.bounded(alphabet.size())];
    return text;
  };
  for (int round = 0; round < 30; ++round) {
    NameDocument original;
    original.setHeader(randomText(40));
    for (NamePart part : kNameParts) {
      const int count = random.bounded(20);
      for (int i = 0; i < count; ++i) original.addEntry(part, randomText(8));
    }
    SaveNameFile(original, folder(), rules("round.nam"));
    NameDocument reread;
    LoadNameFile(reread, folder(), "/Rules/round.nam");
    // Each round's header returns with the one extra line end that every reload adds.
    ASSERT_EQ(reread.header(), original.header() + "\r\n");
    for (NamePart part : kNameParts) {
      ASSERT_EQ(reread.list(part).entries(), original.list(part).entries());
    }
  }
}

TEST_F(NameFileTest, TheCaptionDropsTheFirstSevenCharactersWhateverTheyAre) {
  ASSERT_TRUE(QDir(folder()).mkpath("Rules/Old"));
  writeBytes(rules("Old/Elves.nam"), "\"\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n");
  LoadNameFile(document, folder(), "/Rules/Old/Elves.nam");
  EXPECT_EQ(document.caption(), "Wyrdling : Old/Elves.nam");
  // "/short" has only six characters, so the caption after this failed load is the prefix alone.
  EXPECT_THROW(LoadNameFile(document, folder(), "/short"), WyrdlingError);
  EXPECT_EQ(document.caption(), "Wyrdling : ");
}
