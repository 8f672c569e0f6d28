#include "namefile/windows1252.h"

#include <array>

namespace wyrdling {

namespace {

// The characters of bytes 0x80-0x9F; the five bytes windows-1252 leaves undefined keep their C1
// controls, as the system's converter maps them. Every other byte is the character of its own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of every byte.
constexpr std::array<char16_t, 256> kCharacters = [] {
  std::array<char16_t, 256> characters{};
  for (std::size_t byte = 0; byte < characters.size(); ++byte) {
    characters[byte] = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
  }
  return characters;
}();

// The byte of a character, or nothing when windows-1252 cannot hold it.
std::optional<char> byteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return char(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

QString decodeWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (const char byte : bytes) *out++ = kCharacters[static_cast<unsigned char>(byte)];
  return text;
}

QByteArray encodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const std::optional<char> byte = byteOf(text[i].unicode());
    bytes.append(byte.value_or('?'));
    // A character beyond the first plane is one "?", not two.
    if (!byte && text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  return bytes;
}

std::optional<QByteArray> encodeWindows1252Exactly(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar c : text) {
    const std::optional<char> byte = byteOf(c.unicode());
    if (!byte) return std::nullopt;
    *out++ = *byte;
  }
  return bytes;
}

}  // namespace wyrdling
