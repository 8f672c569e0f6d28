// Reading a stream to its end under the size bound, on every system.
#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>

#include "errors/file_limits.h"
#include "wyrdling/error.h"

namespace wyrdling {

// Reads to the end, never holding more than the bound: a file that grows, a pipe or a device that
// never ends fails as too large instead of filling memory. readSome(buffer, room) puts at most room
// bytes in buffer and returns how many, 0 at the end; it throws on a failure. expectedSize, when
// known, sizes the buffer at once.
template <typename ReadSome>
QByteArray readBounded(qint64 expectedSize, const QString& shownPath, ReadSome readSome) {
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(expectedSize, kMaxTextFileBytes)) + 1);
  qsizetype filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > kMaxTextFileBytes) throw WyrdlingError(ErrorNumber::FileTooLarge, shownPath);
      bytes.resize(std::min<qsizetype>(std::max<qsizetype>(filled * 2, 64 * 1024), kMaxTextFileBytes + 1));
    }
    const qsizetype got = readSome(bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    filled += got;
  }
  bytes.truncate(filled);
  return bytes;
}

}  // namespace wyrdling
