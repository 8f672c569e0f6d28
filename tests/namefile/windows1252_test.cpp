/*
 * Checks the windows-1252 helpers. decodeWindows1252 and encodeWindows1252 map one byte to one
 * character and back, with '?' for any character the encoding cannot hold, while
 * encodeWindows1252Exactly returns nullopt in that case. Every byte and every 16-bit character is
 * also compared with Qt's own converter when that converter exists.
 */
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "namefile/windows1252.h"

TEST(Windows1252, OneBytePerCharacterBothWays) {
  // The explicit length of 7 keeps the embedded zero byte. 0x81 comes back as U+0081, so the round
  // trip is still exact.
  const QByteArray bytes("A\x80\xE9\x9F\x00\x81 ", 7);
  const QString text = decodeWindows1252(bytes);
  EXPECT_EQ(text.size(), 7);
  EXPECT_EQ(text, QString::fromUtf8("A€éŸ") + QChar(0) + QChar(0x81) + QChar(' '));
  EXPECT_EQ(encodeWindows1252(text), bytes);
}

TEST(Windows1252, CharactersItCannotHoldBecomeQuestionMarks) {
  // The emoji is a surrogate pair, yet it still becomes a single '?', so "a漢b😀c" encodes to five
  // bytes.
  EXPECT_EQ(encodeWindows1252(QString::fromUtf8("a漢b\xF0\x9F\x98\x80" "c")), QByteArray("a?b?c"));
  // A real SUB control character is kept, not mistaken for the converter's own mark.
  EXPECT_EQ(encodeWindows1252(QString(QChar(0x1A)) + QString::fromUtf8("漢")), QByteArray("\x1A?"));
}

TEST(Windows1252, HoldsExactlyEveryTextOfItsOwnCharacters) {
  QByteArray everyByte(256, Qt::Uninitialized);
  for (int byte = 0; byte < 256; ++byte) everyByte[byte] = char(byte);
  EXPECT_EQ(encodeWindows1252Exactly(decodeWindows1252(everyByte)), std::optional<QByteArray>(everyByte));

  // U+0080 fails because byte 0x80 decodes to € and not to U+0080.
  for (const QString& text : {QString::fromUtf8("Łódź"), QString::fromUtf8("a€漢"), QString(QChar(0x80))}) {
    EXPECT_EQ(encodeWindows1252Exactly(text), std::nullopt) << text.toStdString();
  }
}

TEST(Windows1252, AgreesWithTheSystemConverterOnEveryByteAndCharacter) {
  QStringDecoder systemDecoder("windows-1252", QStringConverter::Flag::Stateless);
  if (!systemDecoder.isValid()) GTEST_SKIP() << "this Qt has no windows-1252 converter";
  QByteArray everyByte(256, Qt::Uninitialized);
  for (int byte = 0; byte < 256; ++byte) everyByte[byte] = char(byte);
  EXPECT_EQ(decodeWindows1252(everyByte), systemDecoder.decode(everyByte));

  // A character the converter cannot hold comes out as its substitute byte with an error.
  int held = 0;
  // Surrogate halves are skipped, since a lone half is not a character either converter can hold.
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const QChar character{char16_t(unit)};
    if (character.isSurrogate()) continue;
    QStringEncoder systemEncoder("windows-1252", QStringConverter::Flag::Stateless);
    const QByteArray systemBytes = systemEncoder.encode(QStringView(&character, 1));
    // A byte of 0x1A counts as held only when the input really is U+001A. For any other input it
    // is the system converter's substitute.
    const bool systemHolds = !systemEncoder.hasError() && systemBytes.size() == 1 &&
                             (systemBytes != "\x1A" || unit == 0x1A);
    const std::optional<QByteArray> ours = encodeWindows1252Exactly(QStringView(&character, 1));
    ASSERT_EQ(ours.has_value(), systemHolds) << "U+" << std::hex << unsigned(unit);
    if (systemHolds) {
      EXPECT_EQ(*ours, systemBytes) << "U+" << std::hex << unsigned(unit);
      ++held;
    }
  }
  // 256 means every byte value has exactly one character that encodes to it.
  EXPECT_EQ(held, 256);
}
