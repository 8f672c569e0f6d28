// windows-1252: one byte per character both ways, "?" for what it cannot hold, and the table held equal
// to the system's converter.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "namefile/windows1252.h"

namespace wyrdling {

TEST(Windows1252, OneBytePerCharacterBothWays) {
  const QByteArray bytes("A\x80\xE9\x9F\x00\x81 ", 7);
  const QString text = decodeWindows1252(bytes);
  EXPECT_EQ(text.size(), 7);
  EXPECT_EQ(text, QString::fromUtf8("A€éŸ") + QChar(0) + QChar(0x81) + QChar(' '));
  EXPECT_EQ(encodeWindows1252(text), bytes);
}

TEST(Windows1252, CharactersItCannotHoldBecomeQuestionMarks) {
  EXPECT_EQ(encodeWindows1252(QString::fromUtf8("a漢b\xF0\x9F\x98\x80" "c")), QByteArray("a?b?c"));
  // A real SUB control character is kept, not mistaken for the converter's own mark.
  EXPECT_EQ(encodeWindows1252(QString(QChar(0x1A)) + QString::fromUtf8("漢")), QByteArray("\x1A?"));
}

TEST(Windows1252, HoldsExactlyEveryTextOfItsOwnCharacters) {
  QByteArray everyByte(256, Qt::Uninitialized);
  for (int byte = 0; byte < 256; ++byte) everyByte[byte] = char(byte);
  EXPECT_EQ(encodeWindows1252Exactly(decodeWindows1252(everyByte)), std::optional<QByteArray>(everyByte));

  for (const QString& text : {QString::fromUtf8("Łódź"), QString::fromUtf8("a€漢"), QString(QChar(0x80))}) {
    EXPECT_EQ(encodeWindows1252Exactly(text), std::nullopt) << text.toStdString();
  }
}

namespace {

// The system's own converter for the code page: Windows itself where the program runs on it, ICU's
// (through Qt) elsewhere.
#ifdef Q_OS_WIN
constexpr UINT kCodePage = 1252;

QString systemDecode(const QByteArray& bytes) {
  std::wstring wide(size_t(bytes.size()), L'\0');
  const int length = MultiByteToWideChar(kCodePage, 0, bytes.constData(), int(bytes.size()), wide.data(), int(wide.size()));
  return QString::fromWCharArray(wide.data(), length);
}

// The byte the converter holds the character as, or nothing where it would have to substitute one.
std::optional<QByteArray> systemEncode(QChar character) {
  const wchar_t wide = wchar_t(character.unicode());
  char bytes[4];
  BOOL substituted = FALSE;
  const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes, nullptr, &substituted);
  if (length != 1 || substituted) return std::nullopt;
  return QByteArray(bytes, 1);
}
#else
QString systemDecode(const QByteArray& bytes) {
  return QStringDecoder("windows-1252", QStringConverter::Flag::Stateless).decode(bytes);
}

std::optional<QByteArray> systemEncode(QChar character) {
  QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
  const QByteArray bytes = encoder.encode(QStringView(&character, 1));
  if (encoder.hasError() || bytes.size() != 1 || (bytes == "\x1A" && character != QChar(0x1A))) return std::nullopt;
  return bytes;
}
#endif

}  // namespace

TEST(Windows1252, AgreesWithTheSystemConverterOnEveryByteAndCharacter) {
  QByteArray everyByte(256, Qt::Uninitialized);
  for (int byte = 0; byte < 256; ++byte) everyByte[byte] = char(byte);
  EXPECT_EQ(decodeWindows1252(everyByte), systemDecode(everyByte));

  int held = 0;
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const QChar character{char16_t(unit)};
    if (character.isSurrogate()) continue;
    const std::optional<QByteArray> system = systemEncode(character);
    const std::optional<QByteArray> ours = encodeWindows1252Exactly(QStringView(&character, 1));
    ASSERT_EQ(ours, system) << "U+" << std::hex << unsigned(unit);
    if (ours) ++held;
  }
  EXPECT_EQ(held, 256);
}

}  // namespace wyrdling
