#include "wyrdling/text_encoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "namefile/windows1252.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LeMark("\xFF\xFE");
const QByteArray kUtf16BeMark("\xFE\xFF");

bool isAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
  QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

bool isLoneSurrogate(QStringView text, qsizetype i) {
  if (text[i].isHighSurrogate()) return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
  if (text[i].isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
  return false;
}

bool hasLoneSurrogate(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (isLoneSurrogate(text, i)) return true;
  }
  return false;
}

// UTF-16 read as it stands: a lone surrogate becomes U+FFFD, as invalid UTF-8 does, so that every
// document that loads can be saved again.
QString decodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes) {
  QString text = decode(encoding, bytes);
  if (!hasLoneSurrogate(text)) return text;
  // In place: a surrogate next to one that is replaced was lone itself.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (isLoneSurrogate(text, i)) text[i] = QChar::ReplacementCharacter;
  }
  return text;
}

// windows-1252 bytes of a text beyond ASCII that the reader takes for the same text: not mistaken for
// UTF-8 or for a mark.
bool readsBackAsWindows1252(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Mark) || bytes.startsWith(kUtf16LeMark) || bytes.startsWith(kUtf16BeMark)) return false;
  return !QByteArrayView(bytes).isValidUtf8();
}

}  // namespace

QString decodeTextFile(const QByteArray& bytes) {
  const QByteArrayView view(bytes);
  if (bytes.startsWith(kUtf8Mark)) return decode(QStringConverter::Utf8, view.sliced(kUtf8Mark.size()));
  if (bytes.startsWith(kUtf16LeMark)) return decodeUtf16(QStringConverter::Utf16LE, view.sliced(kUtf16LeMark.size()));
  if (bytes.startsWith(kUtf16BeMark)) return decodeUtf16(QStringConverter::Utf16BE, view.sliced(kUtf16BeMark.size()));
  // ASCII reads the same either way.
  if (view.isValidUtf8()) return QString::fromUtf8(view);
  return decodeWindows1252(bytes);
}

QByteArray encodeTextFile(QStringView text) {
  if (isAscii(text)) return text.toLatin1();
  if (std::optional<QByteArray> bytes = encodeWindows1252Exactly(text)) {
    if (readsBackAsWindows1252(*bytes)) return *bytes;
  }
  if (hasLoneSurrogate(text)) throw WyrdlingError(ErrorNumber::TextNotStorable);
  return kUtf8Mark + text.toUtf8();
}

}  // namespace wyrdling
