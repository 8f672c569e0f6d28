/*
 * Chooses the encoding for a name file's bytes when reading and for text when writing.
 * decodeTextFile trusts a leading mark first, then valid UTF-8, and falls back to windows-1252.
 * encodeTextFile writes the plainest form that decodeTextFile reads back as the same text: bare
 * ASCII, then windows-1252, then UTF-8 with its mark.
 */
#include "namefile/text_encoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "common/wyrdling_error.h"
#include "namefile/windows1252.h"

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

bool hasLoneSurrogate(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one is a pair and is stepped over whole. Any other
    // surrogate stands alone, and UTF-8 cannot hold it.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
    } else if (text[i].isSurrogate()) {
      return true;
    }
  }
  return false;
}

// windows-1252 bytes of a text beyond ASCII that the reader takes for the same text: not mistaken for
// UTF-8 or for a mark.
bool readsBackAsWindows1252(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Mark) || bytes.startsWith(kUtf16LeMark) || bytes.startsWith(kUtf16BeMark)) return false;
  // Windows-1252 bytes that happen to be valid UTF-8 would be decoded as UTF-8. For example, "Ã©"
  // encodes to two bytes that UTF-8 reads as "é", so such text is written as UTF-8 instead.
  return !QByteArrayView(bytes).isValidUtf8();
}

}  // namespace

QString decodeTextFile(const QByteArray& bytes) {
  const QByteArrayView view(bytes);
  if (bytes.startsWith(kUtf8Mark)) return decode(QStringConverter::Utf8, view.sliced(kUtf8Mark.size()));
  if (bytes.startsWith(kUtf16LeMark)) return decode(QStringConverter::Utf16LE, view.sliced(kUtf16LeMark.size()));
  if (bytes.startsWith(kUtf16BeMark)) return decode(QStringConverter::Utf16BE, view.sliced(kUtf16BeMark.size()));
  // ASCII reads the same either way.
  if (view.isValidUtf8()) return QString::fromUtf8(view);
  return decodeWindows1252(bytes);
}

QByteArray encodeTextFile(QStringView text) {
  // Pure ASCII has the same bytes in every encoding tried here, so it needs no mark.
  if (isAscii(text)) return text.toLatin1();
  if (std::optional<QByteArray> bytes = encodeWindows1252Exactly(text)) {
    if (readsBackAsWindows1252(*bytes)) return *bytes;
  }
  if (hasLoneSurrogate(text)) throw WyrdlingError(ErrorNumber::TextNotStorable);
  return kUtf8Mark + text.toUtf8();
}
