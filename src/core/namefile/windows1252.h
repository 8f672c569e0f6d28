// The text encoding of name files and the last-file record: windows-1252, one byte per character.
// A table of its own, equal to the system's converter for every byte and character (a test holds
// them together): opening the converter costs more than decoding a whole name file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace wyrdling {

// Every byte becomes one character (the five bytes windows-1252 leaves undefined become C1 controls).
QString decodeWindows1252(const QByteArray& bytes);
// A character windows-1252 cannot hold is written as "?".
QByteArray encodeWindows1252(const QString& text);
// The bytes only when windows-1252 holds every character; they always decode to the same text.
std::optional<QByteArray> encodeWindows1252Exactly(QStringView text);

}  // namespace wyrdling
