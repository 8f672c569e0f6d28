// The text files' encodings: byte-order marks and UTF-8 read, windows-1252 or UTF-8 written, and a
// text no encoding holds refused.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "wyrdling/text_encoding.h"
#include "wyrdling/error.h"

namespace wyrdling {

// The encoding is chosen for the whole file. One invalid UTF-8 byte, such as "\xFF" after the
// valid "\xC3\xA9", makes every byte read as windows-1252. Bytes with no windows-1252 character,
// such as 0x90, come through as the code point of the same value.
TEST(TextEncoding, ReadsMarkedUtf8AndUtf16UnmarkedUtf8AndElseWindows1252AndCanWriteItAgain) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {"ASCII", "\"Zor\"\r\n", "\"Zor\"\r\n"},
      {"windows-1252", "\x80\xE9\x9F", QString::fromUtf8("€éŸ")},
      {"UTF-8 mark, not part of the text", "\xEF\xBB\xBF\xC5\x81" "a", QString::fromUtf8("Ła")},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", ""},
      {"valid UTF-8 with a multi-byte sequence", "\xCE\xA9 \xE6\xBC\xA2", QString::fromUtf8("Ω 漢")},
      {"invalid UTF-8 is windows-1252", "\xC3\xA9\xFF", QString::fromUtf8("Ã©ÿ")},
      {"overlong UTF-8 is windows-1252", "\xC0\xAF", QString::fromUtf8("À¯")},
      {"an encoded surrogate is windows-1252", "\xED\xA0\x80", QString::fromUtf8("í\u00A0€")},
      {"a sequence cut short at the end is windows-1252", "a\xC3", QString::fromUtf8("aÃ")},
      {"beyond U+10FFFF is windows-1252", "\xF4\x90\x80\x80", QString::fromUtf8("ô") + QChar(0x90) + QString::fromUtf8("€€")},
      {"UTF-16 little-endian", QByteArray("\xFF\xFE" "A\0\x41\x01", 6), QString::fromUtf8("AŁ")},
      {"UTF-16 big-endian", QByteArray("\xFE\xFF\0A\x01\x41", 6), QString::fromUtf8("AŁ")},
      {"UTF-16 pair", QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6), QString::fromUtf8("\xF0\x9F\x98\x80")},
      {"UTF-16 lone high surrogate", QByteArray("\xFF\xFE\x3D\xD8" "A\0", 6), QString::fromUtf8("\uFFFDA")},
      {"UTF-16 lone low surrogate, then a pair", QByteArray("\xFE\xFF\xDE\x00\xD8\x3D\xDE\x00", 8),
       QString::fromUtf8("\uFFFD\xF0\x9F\x98\x80")},
      {"UTF-16 high surrogate at the end", QByteArray("\xFE\xFF\0A\xD8\x3D", 6), QString::fromUtf8("A\uFFFD")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeTextFile(c.bytes), c.text);
    EXPECT_NO_THROW(encodeTextFile(decodeTextFile(c.bytes)));  // whatever loads can be saved
  }
}

// A text is written as windows-1252 only if those bytes would also read back as the same text.
// "Ã©" fits windows-1252 as bytes that are valid UTF-8 for "é", and "ÿþ" would look like a UTF-16
// mark, so both are written as marked UTF-8.
TEST(TextEncoding, WritesWindows1252WhereItHoldsTheTextAndReadsBackElseMarkedUtf8) {
  struct Case {
    const char* name;
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"ASCII", "\"Zor\"\r\n", "\"Zor\"\r\n"},
      {"windows-1252 byte for byte", QString::fromUtf8("é€Ÿ") + QChar(0x81), "\xE9\x80\x9F\x81"},
      {"beyond windows-1252", QString::fromUtf8("Łódź Ω"), "\xEF\xBB\xBF\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xA9"},
      {"windows-1252 bytes a reader would take for UTF-8", QString::fromUtf8("Ã©"), "\xEF\xBB\xBF\xC3\x83\xC2\xA9"},
      {"windows-1252 bytes that look like a mark", QString::fromUtf8("ÿþx"), "\xEF\xBB\xBF\xC3\xBF\xC3\xBEx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(encodeTextFile(c.text), c.bytes);
    // Every written form must read back to the text it came from.
    EXPECT_EQ(decodeTextFile(c.bytes), c.text);
  }
}

TEST(TextEncoding, ALoneSurrogateIsRefusedRatherThanWrittenAsSomethingElse) {
  try {
    // No encoding holds an unpaired surrogate, so the write must throw, with number 1004, and not
    // substitute a character.
    encodeTextFile(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
    FAIL() << "a text no encoding holds must not be written";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 1004);
  }
}

}  // namespace wyrdling
