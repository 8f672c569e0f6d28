// Whole-file reads under the size bound and atomic whole-file writes, with failures turned into the
// program's numbered errors.
#pragma once

#include <QByteArray>
#include <QString>

// A name file or the last-file record: a regular file only. A folder, FIFO or device is refused at
// once, without waiting on it, and a file over the size bound before any of it is read.
// Throws WyrdlingError: bad file name, file or path not found, permission denied, not a regular
// file, file too large, I/O error.
QByteArray readWholeFile(const QString& path);

// What the command-line companion reads: standard input for "-", otherwise a regular file or a pipe,
// read to its end under the same size bound. Throws WyrdlingError as readWholeFile does.
QByteArray readWholeInput(const QString& pathOrDash);

// Writes every byte beside the target and renames it into place only then, so a failure (a full
// disk included) leaves the earlier file as it was. Throws WyrdlingError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);
