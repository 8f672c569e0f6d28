// The encoding of the program's text files (name files and the last-file record): windows-1252 byte
// for byte wherever it holds the text, UTF-8 with a byte-order mark otherwise, so no character is lost.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace wyrdling {

// A UTF-8 or UTF-16 byte-order mark selects that encoding (the mark is not part of the text); a file
// without a mark is UTF-8 when it is valid UTF-8 holding a multi-byte sequence, else windows-1252.
// Invalid bytes after a UTF-8 mark and a lone UTF-16 surrogate read as U+FFFD.
QString decodeTextFile(const QByteArray& bytes);

// windows-1252 when that holds every character and reads back as the same text; UTF-8 with a mark
// otherwise. Throws WyrdlingError (TextNotStorable) for a text that no encoding holds: one with a
// lone surrogate.
QByteArray encodeTextFile(QStringView text);

}  // namespace wyrdling
