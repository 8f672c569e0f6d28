/*
 * Converts between a file name's raw bytes and a QString in both directions: pathFromLocalBytes
 * decodes each run of well-formed UTF-8 and escapes every other byte alone, and localBytesOfPath
 * splits at escaped characters and turns them back into their bytes.
 */
#include "files/local_path.h"

namespace wyrdling {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Only U+DC80 to U+DCFF count, since a byte below 0x80 always starts a valid sequence and is never
// escaped.
bool isEscapedByte(QChar c) { return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF; }

// The length of the well-formed UTF-8 sequence that starts at position, or 0.
qsizetype sequenceLength(const QByteArray& bytes, qsizetype position) {
  auto at = [&](qsizetype offset) {
    // Past the end this gives 0, which no continuation range accepts, so a sequence cut short by
    // the end is not well formed.
    return position + offset < bytes.size() ? static_cast<unsigned char>(bytes[position + offset]) : 0u;
  };
  auto continuation = [&](qsizetype offset, unsigned low = 0x80, unsigned high = 0xBF) {
    return at(offset) >= low && at(offset) <= high;
  };
  const unsigned lead = at(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // Narrowing the second byte for E0 refuses overlong forms, and for ED refuses encoded
    // surrogates, so those bytes are escaped one by one instead of decoded.
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

QString pathFromLocalBytes(const QByteArray& bytes) {
  QString path;
  qsizetype runStart = 0;
  // Position also reaches bytes.size() so that the last run is decoded; for example bytes 61 FF 62
  // give "a", U+DCFF, then "b".
  for (qsizetype position = 0; position <= bytes.size();) {
    const qsizetype length = position < bytes.size() ? sequenceLength(bytes, position) : 0;
    if (length > 0) {
      position += length;
      continue;
    }
    path += QString::fromUtf8(QByteArrayView(bytes).sliced(runStart, position - runStart));
    if (position < bytes.size()) path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[position])));
    runStart = ++position;
  }
  return path;
}

QByteArray localBytesOfPath(const QString& path) {
  QByteArray bytes;
  qsizetype runStart = 0;
  for (qsizetype i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !isEscapedByte(path[i])) continue;
    bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
    // Reverses the escape: U+DCFF becomes byte FF again.
    if (i < path.size()) bytes += char(path[i].unicode() - kEscapeBase);
    runStart = i + 1;
  }
  return bytes;
}

}  // namespace wyrdling
