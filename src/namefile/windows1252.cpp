#include "namefile/windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char kCodec[] = "windows-1252";
constexpr char kConverterSubstitute = 0x1A;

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
  QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError() || decodeWindows1252(bytes) != text) return std::nullopt;
  return bytes;
}
