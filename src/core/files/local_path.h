// File names as the system spells them, in bytes, held in a QString without loss: valid UTF-8 decodes
// as usual and each byte that is not is kept as one lone surrogate (U+DC80 to U+DCFF), so a file whose
// name is not valid UTF-8 still opens.
#pragma once

#include <QByteArray>
#include <QString>

namespace wyrdling {

QString pathFromLocalBytes(const QByteArray& bytes);
QByteArray localBytesOfPath(const QString& path);

}  // namespace wyrdling
