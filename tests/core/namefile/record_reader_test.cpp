// Reading records: quoted and bare texts, and the escaped form one text a line.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QStringList>
#include <optional>

#include "namefile/escaped_records.h"
#include "wyrdling/record_reader.h"

namespace wyrdling {

namespace {

// All records of a text; the reader must keep saying that none is left once it has said so.
QStringList allRecords(const QString& text) {
  // Each record's text is turned into a QString, since records are collected after the reader
  // moves on.
  RecordReader reader(text);
  QStringList records;
  while (const std::optional<Record> record = reader.next()) records << record->text.toString();
  // One more call after the end must still return nothing.
  EXPECT_FALSE(reader.next().has_value());
  return records;
}

}  // namespace

TEST(RecordReader, ReadsQuotedAndUnquotedRecords) {
  struct Case {
    const char* name;
    QString text;
    QStringList records;
  };
  // A quote closes only when spaces, then a comma or line end, follow it. Otherwise it is part of
  // the text. Spaces alone give no record, while a blank line gives one empty record.
  const Case cases[] = {
      {"quoted, line ends inside", "\"A\r\nB\r\n\"\r\n\"[first]\"\r\n", {"A\r\nB\r\n", "[first]"}},
      {"empty quoted", "\"\"\r\n", {""}},
      {"unquoted lines", "Zor\r\nKa\r\n", {"Zor", "Ka"}},
      {"comma splits, space skipped", "Elves, Dwarves\r\n", {"Elves", "Dwarves"}},
      {"blank line is an empty record", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"comma inside quotes kept", "\"a, b\",c\r\n", {"a, b", "c"}},
      {"no line end at the end", "a\r\nb", {"a", "b"}},
      {"trailing spaces of unquoted dropped", "a  \r\n", {"a"}},
      {"lone CR and lone LF end lines", "a\rb\nc", {"a", "b", "c"}},
      {"inner quote not followed by a separator", "\"say \"hi\" now\"\r\n\"x\"\r\n", {"say \"hi\" now", "x"}},
      {"quote then spaces then line end closes", "\"a\"  \r\nb\r\n", {"a", "b"}},
      {"unclosed quote runs to the end", "\"abc\r\ndef", {"abc\r\ndef"}},
      {"NUL is an ordinary character", QString::fromLatin1("a\0b\r\n", 5), {QString::fromLatin1("a\0b", 3)}},
      {"nothing at all", "", {}},
      {"only spaces", "   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(allRecords(c.text), c.records);
  }
}


TEST(RecordReader, ReadsTheEscapedFormOneTextALineOnlyWhenNoOtherQuoteFollowsItsFirstLine) {
  const QString first = escaped_records::kFirstLine;
  struct Case {
    const char* name;
    QString text;
    QStringList records;
  };
  // "~z~" is kept as written, since "~z" and a final "~" are not escapes. The leading space of "
  // [x" is kept.
  const Case cases[] = {
      {"escapes", first + "\r\n~qa~q, b~r~n~~\r\n ~[x\r\n~z~\r\n", {"\"a\", b\r\n~", " [x", "~z~"}},
      {"lone line ends, no end at the end", first + "\na\rb", {"a", "b"}},
      {"nothing after the first line", first, {}},
      {"a blank line is an empty text", first + "\r\n\r\n", {""}},
      {"another quote: the quoted form", first + "\r\n\"a\"\r\n", {first.mid(1) + "\r\n\"a"}},
      {"more on the first line: the quoted form", first + "x\r\na", {first.mid(1) + "x\r\na"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(allRecords(c.text), c.records);
  }
  // An escaped leading bracket is a text, never a marker; a bare one is as in any file.
  const QString text = first + "\r\n~[first]\r\n[first]\r\n";
  RecordReader reader(text);
  // The escaped "~[first]" is a literal text, while the bare "[first]" that follows is not.
  EXPECT_TRUE(reader.next()->literal);
  EXPECT_FALSE(reader.next()->literal);
}

}  // namespace wyrdling
