// Whole-file reads and atomic whole-file writes, with failures turned into the program's numbered errors.
#pragma once

#include <QByteArray>
#include <QString>

// Throws WyrdlingError: bad file name, file or path not found, permission denied, access or I/O error.
QByteArray readWholeFile(const QString& path);

// Writes beside the target and renames into place, so a failure (a full disk included) leaves the
// earlier file as it was. Throws WyrdlingError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);
