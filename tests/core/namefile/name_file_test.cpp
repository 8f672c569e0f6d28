// Name files byte for byte: the worked example, both marker sets, the escaped form, hand-made files,
// headers over rounds of saving, and a file that ends before "[stop]".
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "wyrdling/text_encoding.h"
#include "support/temporary_folder.h"
#include "wyrdling/error.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

// The header holds its own line ends inside the quotes, followed by one first name and empty
// middle and last sections.
const QByteArray kWorkedExample =
    "\"A\r\nB\r\n\"\r\n\"[first]\"\r\n\"Zor\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";

// Each list is replaced by the one given, and middle and last default to empty.
NameFile nameFile(const QString& header, const QStringList& first, const QStringList& middle = {},
                  const QStringList& last = {}) {
  NameFile file;
  file.header = header;
  file.list(NamePart::First).assign(first);
  file.list(NamePart::Middle).assign(middle);
  file.list(NamePart::Last).assign(last);
  return file;
}

// Each test gets its own temporary folder, removed along with the fixture.
class NameFileTest : public testing::Test {
protected:
  QString path(const QString& name = "test.nam") const { return folder.path() + "/" + name; }

  // Reads bytes written to a file: what was read (all of it, or up to a failure part-way) and the
  // error number, 0 when the whole file was read.
  std::pair<NameFile, int> read(const QByteArray& bytes) {
    // Every call overwrites test.nam. A WyrdlingError that is not a partial read is not caught
    // here, so it fails the test.
    writeBytes(path(), bytes);
    try {
      return {readNameFile(path()), 0};
    } catch (const NameFileReadPartly& partly) {
      return {partly.partial(), partly.number()};
    }
  }

  // This writes to out.nam, so it does not disturb the file that read() uses.
  NameFile roundTrip(const NameFile& file) {
    writeNameFile(path("out.nam"), file);
    return readNameFile(path("out.nam"));
  }

  QTemporaryDir folder;
};

}  // namespace

TEST_F(NameFileTest, WorkedExampleIsWrittenByteForByteAndReadsBackAsWritten) {
  writeNameFile(path("out.nam"), nameFile("A\r\nB\r\n", {"Zor"}));
  EXPECT_EQ(fileBytes(path("out.nam")), kWorkedExample);
  EXPECT_EQ(kWorkedExample.size(), 60);

  const NameFile reread = readNameFile(path("out.nam"));
  EXPECT_EQ(reread.header, "A\r\nB\r\n");
  EXPECT_EQ(reread.list(NamePart::First).entries(), QStringList{"Zor"});
  EXPECT_EQ(reread.list(NamePart::Middle).count(), 0);
  EXPECT_EQ(reread.list(NamePart::Last).count(), 0);
}

// The entries "b" then "a" come back as {"a", "b"}, so a list holds its own order and not the
// order of the file.
TEST_F(NameFileTest, BothMarkerSetsLoadAlikeAndSavingWritesTheEnglishOnes) {
  const auto [file, error] = read(
      "\"h\"\r\n\"[startstav]\"\r\n\"b\"\r\n\"a\"\r\n\"[mittstav]\"\r\n\"m\"\r\n\"[slutstav]\"\r\n\"l\"\r\n\"[stop]\"\r\n");
  ASSERT_EQ(error, 0);
  EXPECT_EQ(file.header, "h\r\n");
  EXPECT_EQ(file.list(NamePart::First).entries(), QStringList({"a", "b"}));
  EXPECT_EQ(file.list(NamePart::Middle).entries(), QStringList{"m"});
  EXPECT_EQ(file.list(NamePart::Last).entries(), QStringList{"l"});
  // Saving writes the English markers, and the header "h\r\n" goes inside the quotes, so its line
  // end falls before the closing quote.
  EXPECT_EQ(nameFileText(file), "\"h\r\n\"\r\n\"[first]\"\r\n\"a\"\r\n\"b\"\r\n\"[middle]\"\r\n\"m\"\r\n\"[last]\"\r\n\"l\"\r\n"
                                "\"[stop]\"\r\n");
}

// Trace: "[comment" is dropped from the header. In the first section "[First]" and "[last]" are
// dropped because only "[middle]" is awaited there, so "Ka" is first. "[stop]" is dropped in the
// middle section, so "ri" is middle and "on" is last.
TEST_F(NameFileTest, RecordsBeginningWithABracketAreDroppedAndOnlyTheAwaitedMarkerEndsASection) {
  const auto [file, error] = read("\"[comment\"\r\n\"Head\"\r\n\"[first]\"\r\n\"[First]\"\r\n\"[last]\"\r\n\"Ka\"\r\n"
                                  "\"[middle]\"\r\n\"ri\"\r\n\"[stop]\"\r\n\"[last]\"\r\n\"on\"\r\n\"[stop]\"\r\n");
  ASSERT_EQ(error, 0);
  EXPECT_EQ(file.header, "Head\r\n");
  EXPECT_EQ(file.list(NamePart::First).entries(), QStringList{"Ka"});
  EXPECT_EQ(file.list(NamePart::Middle).entries(), QStringList{"ri"});
  EXPECT_EQ(file.list(NamePart::Last).entries(), QStringList{"on"});
}

// A header with a leading bracket and quotes makes the whole file take the escaped form. Its first
// line opens a quote that never closes, and every record after it is bare. The escaped "~[middle]"
// reads as a name and not a marker, so the middle section stays empty.
TEST_F(NameFileTest, TextsTheQuotedFormCannotCarryAreSavedEscapedAndReadBackAsTheyWere) {
  const NameFile original = nameFile("[Elves]\r\nNames from \"Bob\"\r\n", {"Ka", "[middle]", "a\",b~"});
  writeNameFile(path("out.nam"), original);
  EXPECT_EQ(fileBytes(path("out.nam")),
            "\"Wyrdling records, one a line; ~q is a double quote, ~r and ~n line breaks, ~~ a tilde, ~[ a leading "
            "bracket\r\n~[Elves]~r~nNames from ~qBob~q~r~n\r\n[first]\r\n~[middle]\r\na~q,b~~\r\nKa\r\n[middle]\r\n"
            "[last]\r\n[stop]\r\n");
  const NameFile reread = readNameFile(path("out.nam"));
  EXPECT_EQ(reread.header, original.header);
  EXPECT_EQ(reread.list(NamePart::First).entries(), original.list(NamePart::First).entries());
  EXPECT_EQ(reread.list(NamePart::Middle).count(), 0);
}

// "[a comment]" is dropped. "Elves, Dwarves" splits at the comma and skips the space. The blank
// line gives the empty entry, which sorts first.
TEST_F(NameFileTest, HandMadeUnquotedFilesLoadOneRecordPerLineOrComma) {
  const auto [file, error] = read("My elves\r\nby me\r\n[a comment]\r\n[first]\r\nElves, Dwarves\r\n\r\nOrcs\r\n"
                                  "[middle]\r\n[last]\r\n[stop]\r\n");
  ASSERT_EQ(error, 0);
  EXPECT_EQ(file.header, "My elves\r\nby me\r\n");
  EXPECT_EQ(file.list(NamePart::First).entries(), QStringList({"", "Dwarves", "Elves", "Orcs"}));
  EXPECT_EQ(file.list(NamePart::Middle).entries(), QStringList());
}

// A header without a final line end gets one on reading, so "" comes back as "\r\n".
TEST_F(NameFileTest, AnEmptyHeaderIsTwoQuotesAndComesBackAsOneLineEnd) {
  EXPECT_TRUE(nameFileText(nameFile("", {})).startsWith("\"\"\r\n\"[first]\""));
  EXPECT_EQ(roundTrip(nameFile("", {})).header, "\r\n");
}

TEST_F(NameFileTest, AHeaderGainsNoLineOverRoundsOfSaveAndOpen) {
  struct Case {
    const char* name;
    QString header;
    QString afterFirstOpen;
  };
  const Case cases[] = {
      {"lines with their line ends", "A\r\nB\r\n", "A\r\nB\r\n"},
      {"a last line without one gets it once", "A\r\nB", "A\r\nB\r\n"},
      {"empty", "", "\r\n"},
      {"blank lines at the end are kept", "A\r\n\r\n", "A\r\n\r\n"},
      {"written escaped", "[Elves]\r\n\"Bob\",\r\n", "[Elves]\r\n\"Bob\",\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeNameFile(path("out.nam"), nameFile(c.header, {"Zor"}));
    const QByteArray firstSave = fileBytes(path("out.nam"));
    NameFile reread = readNameFile(path("out.nam"));
    EXPECT_EQ(reread.header, c.afterFirstOpen);
    writeNameFile(path("out.nam"), reread);
    const QByteArray secondSave = fileBytes(path("out.nam"));
    // Only when the first open leaves the header unchanged must the second save match the first
    // byte for byte.
    if (c.header == c.afterFirstOpen) {
      EXPECT_EQ(secondSave, firstSave);
    }
    // After one round the bytes must be stable: five more opens and saves change nothing.
    for (int round = 0; round < 5; ++round) {
      reread = readNameFile(path("out.nam"));
      writeNameFile(path("out.nam"), reread);
      ASSERT_EQ(fileBytes(path("out.nam")), secondSave) << "round " << round;
    }
  }
}

TEST_F(NameFileTest, AMissingStopFailsAtTheEndKeepingWhatWasReadSorted) {
  const auto [file, error] =
      read("\"h\"\r\n\"[first]\"\r\n\"b\"\r\n\"a\"\r\n\"[middle]\"\r\n\"m\"\r\n\"[last]\"\r\n\"z\"\r\n\"y\"\r\n");
  EXPECT_EQ(error, 62);
  EXPECT_EQ(file.header, "h\r\n");
  EXPECT_EQ(file.list(NamePart::First).entries(), QStringList({"a", "b"}));
  EXPECT_EQ(file.list(NamePart::Last).entries(), QStringList({"y", "z"}));

  // "[First]" is not the awaited "[first]", so it is dropped. "x" then joins the header with a
  // line end, and the file ends before the lists begin.
  const auto [headerOnly, headerError] = read("\"Head\"\r\n\"[First]\"\r\n\"x\"\r\n");
  EXPECT_EQ(headerError, 62);
  EXPECT_EQ(headerOnly.header, "Head\r\nx\r\n");
  EXPECT_EQ(headerOnly.list(NamePart::First).entries(), QStringList());
}

// Each case stops in a different section, and the description names the marker that section still
// awaits. The bare "[startstav]" counts as the first marker, while "[First]" does not.
TEST(NameFileText, AFileThatEndsEarlySaysWhichMarkerItLacks) {
  struct Case {
    const char* text;
    const char* description;
  };
  const Case cases[] = {
      {"", "Input past end of file: missing \"[first]\" after the header"},
      {"\"h\"\r\n\"[First]\"\r\n", "Input past end of file: missing \"[first]\" after the header"},
      {"\"h\"\r\n[startstav]\r\na\r\n", "Input past end of file: missing \"[middle]\" after the first parts"},
      {"h\r\n[first]\r\n[middle]\r\n", "Input past end of file: missing \"[last]\" after the middle parts"},
      {"h\r\n[first]\r\n[middle]\r\n[last]\r\nz\r\n", "Input past end of file: missing \"[stop]\" after the last parts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      readNameFileText(QString::fromLatin1(c.text));
      ADD_FAILURE() << "read without an error";
    } catch (const NameFileReadPartly& partly) {
      EXPECT_EQ(partly.number(), 62);
      EXPECT_EQ(partly.description(), QString::fromLatin1(c.description));
    }
  }
}

// A NameFileReadPartly is caught first, so that a failure carrying a partial file is told apart
// from one that read nothing.
TEST_F(NameFileTest, FailuresBeforeAnythingIsReadAreNotPartialReads) {
  struct Case {
    QString path;
    int number;
  };
  const Case cases[] = {{"", 52}, {path("missing.nam"), 53}, {path("Nowhere/x.nam"), 76}, {folder.path(), 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      readNameFile(c.path);
      ADD_FAILURE() << "the read must fail";
    } catch (const NameFileReadPartly&) {
      ADD_FAILURE() << "nothing was read";
    } catch (const WyrdlingError& error) {
      EXPECT_EQ(error.number(), c.number);
    }
  }
}

// No case for a missing file, since writing creates one; the other paths fail as they do when
// read.
TEST_F(NameFileTest, WritingFailuresCarryTheirNumbers) {
  struct Case {
    QString path;
    int number;
  };
  const Case cases[] = {{"", 52}, {path("Nowhere/x.nam"), 76}, {folder.path(), 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      writeNameFile(c.path, NameFile());
      ADD_FAILURE() << "the save must fail";
    } catch (const WyrdlingError& error) {
      EXPECT_EQ(error.number(), c.number);
    }
  }
}

TEST_F(NameFileTest, ASectionPastTheListLimitEndsTheLoadClearlyWithTheLimitKept) {
  QByteArray bytes = "\"h\"\r\n\"[first]\"\r\n";
  // Entries 0 to 32767 make 32768, one more than the limit of 32,767.
  for (int i = 0; i < 32768; ++i) bytes += QByteArray::number(i) + "\r\n";
  bytes += "\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
  const auto [file, error] = read(bytes);
  EXPECT_EQ(error, 6);
  // The bytes are read again without a file only to check the description. If nothing is thrown
  // here, the number check above has already failed.
  try {
    readNameFileBytes(bytes);
  } catch (const NameFileReadPartly& partly) {
    EXPECT_EQ(partly.description(), "Overflow: a list holds at most 32,767 entries: in the first parts");
  }
  // The first 32,767 entries are kept, and the overflow ends the load with number 6.
  EXPECT_EQ(file.list(NamePart::First).count(), 32767);
  EXPECT_EQ(file.list(NamePart::First).at(0), "0");
}

TEST_F(NameFileTest, InnerQuotesReadBackAsWritten) {
  const NameFile reread = roundTrip(nameFile("He said \"hi\" twice\r\n", {}, {}, {"\"quoted\" end"}));
  EXPECT_EQ(reread.header, "He said \"hi\" twice\r\n");
  EXPECT_EQ(reread.list(NamePart::Last).entries(), QStringList{"\"quoted\" end"});
}

// The fixed seed 11 makes the 500 rounds the same on every run.
TEST(NameFileBytes, RandomDocumentsSurviveASaveAndALoad) {
  QRandomGenerator random(11);
  // Quotes, commas, brackets, line breaks, spaces and tildes anywhere, and characters that
  // windows-1252 holds, that it does not, and that it holds but UTF-8 could claim.
  const QStringList pieces =
      QString::fromUtf8("a|Z|9| |,|\"|[|]|~|~q|\r|\n|\t|é|€|Ã|©|Ł|Ω|Ж|漢|\xF0\x9F\x98\x80|\xC2\xA0|[first]|[stop]").split(u'|');
  auto randomText = [&](int maxPieces) {
    QString text;
    const int count = random.bounded(maxPieces + 1);
    for (int i = 0; i < count; ++i) text += pieces[random.bounded(pieces.size())];
    return text;
  };
  for (int round = 0; round < 500; ++round) {
    NameFile original;
    original.header = randomText(12);
    for (NamePart part : kNameParts) {
      const int count = random.bounded(8);
      for (int i = 0; i < count; ++i) original.list(part).add(randomText(4));
    }
    const NameFile reread = readNameFileBytes(nameFileBytes(original));
    // The header comes back with "\r\n" added only when it did not already end with one.
    ASSERT_EQ(reread.header, original.header.endsWith("\r\n") ? original.header : original.header + "\r\n");
    for (NamePart part : kNameParts) {
      ASSERT_EQ(reread.list(part).entries(), original.list(part).entries());
    }
  }
}

TEST(NameFileBytes, RecordsAfterStopComeBackInTheFormTheyWereWritten) {
  // A header with quotes takes the escaped form, a plain one the quoted form: both keep the records,
  // a marker a later version writes as a marker and a text that begins with "[" as a text.
  for (const QString& header : {QStringLiteral("Plain\r\n"), QStringLiteral("Said \"hi\"\r\n")}) {
    SCOPED_TRACE(header.toStdString());
    NameFile file;
    file.header = header;
    file.list(NamePart::First).add(QStringLiteral("Ka"));
    file.afterStop = {{QStringLiteral("[joins]"), true}, {QStringLiteral("kar, r\u00e9"), false},
                      {QStringLiteral("[x"), false}, {QStringLiteral("[y"), true}};
    const QByteArray bytes = nameFileBytes(file);

    const NameFile read = readNameFileBytes(bytes);
    EXPECT_TRUE(read.afterStop == file.afterStop);
    // Saving what was read gives the same bytes again, so the records after "[stop]" keep their
    // form.
    EXPECT_EQ(nameFileBytes(read), bytes);
    // The lists read as they do from the file without them.
    NameFile bare = file;
    bare.afterStop.clear();
    EXPECT_EQ(read.list(NamePart::First).entries(), readNameFileBytes(nameFileBytes(bare)).list(NamePart::First).entries());
  }
}

}  // namespace wyrdling
