#include "namefile/windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace {

constexpr char kCodec[] = "windows-1252";
constexpr char kConverterSubstitute = 0x1A;

// The characters beyond U+00FF that windows-1252 holds (its bytes 0x80-0x9F), in ascending order.
constexpr std::array<char16_t, 27> kBeyondLatin1 = {
    0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, 0x02C6, 0x02DC, 0x2013, 0x2014, 0x2018, 0x2019,
    0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122};

// A quick scan that rules out most texts windows-1252 cannot hold before the converter runs over all of it.
bool mayBeWindows1252(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() <= 0xFF || std::binary_search(kBeyondLatin1.begin(), kBeyondLatin1.end(), c.unicode());
  });
}

}  // namespace

QString decodeWindows1252(const QByteArray& bytes) {
  QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

QByteArray encodeWindows1252(const QString& text) {
  QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError()) return bytes;

  // The converter marks what it cannot hold with SUB; redo character by character so a real SUB
  // character in the text survives and only the unmappable ones become "?".
  bytes.clear();
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    const QStringView character = QStringView(text).mid(i, width);
    QStringEncoder single(kCodec, QStringConverter::Flag::Stateless);
    const QByteArray encoded = single.encode(character);
    const bool unmappable = single.hasError() || encoded.size() != 1 ||
                            (encoded[0] == kConverterSubstitute && character != QChar(kConverterSubstitute));
    bytes.append(unmappable ? QByteArray("?") : encoded);
    i += width;
  }
  return bytes;
}

std::optional<QByteArray> encodeWindows1252Exactly(QStringView text) {
  if (!mayBeWindows1252(text)) return std::nullopt;
  QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError() || decodeWindows1252(bytes) != text) return std::nullopt;
  return bytes;
}
