// Whole-file reads under the size bound and whole-file saves that keep what the file is, with
// failures turned into the program's numbered errors.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace wyrdling {

// A name file or the last-file record: a regular file only. A folder, FIFO or device is refused at
// once, without waiting on it, and a file over the size bound before any of it is read.
// Throws WyrdlingError: bad file name, file or path not found, permission denied, not a regular
// file, file too large, I/O error.
QByteArray readWholeFile(const QString& path);

// What the command-line companion reads: standard input for "-", otherwise a regular file or a pipe,
// read to its end under the same size bound. Throws WyrdlingError as readWholeFile does.
QByteArray readWholeInput(const QString& pathOrDash);

// Saves bytes as the whole content of path without changing what the file is:
// - a missing file is made (through a symbolic link to a missing file, where the link points);
// - an existing regular file, or the one a symbolic link names, keeps its owner, group, mode,
//   extended attributes (on POSIX systems its access list among them) and every hard link: it is
//   replaced by a complete new copy where the copy can keep them all, and gets no others, and
//   otherwise rewritten in place, its earlier content kept in a spare copy (beside it as
//   "NAME (earlier).EXT", else in the per-user data folder, else in the temporary folder) until the
//   new content is complete and flushed, put back if the write fails, and found by
//   unfinishedSaveCopy if the program is killed part-way;
// - one save of a file at a time: a second waits for the first, a few seconds at most, then fails;
// - symbolic links are followed as the system follows them for any program, so a link the system
//   refuses to follow (another user's, in a shared sticky folder) is refused here too;
// - on POSIX systems, the file standard output or standard error has open, by any path (such as
//   /dev/stdout, /proc/self/fd/2 or the log that output is appended to), and /dev/fd/N, are written
//   through the stream the program already has open, so output appended to a log goes on appending;
//   the regular file on standard input is refused, not written over;
// - a character device or a FIFO is written into, never replaced; a FIFO that no program reads
//   fails at once, and so does a reader that goes away, without ending the program;
// - a folder or any other kind of file is refused.
// Any failure (a full disk included) leaves an earlier regular file with the content it had.
// Throws WyrdlingError: bad file name, file or path not found, permission denied, disk full, device
// I/O error, not a regular file, file too large.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// The spare copy of path's earlier content that a save of path left behind because it did not
// finish (the program was killed, or the machine stopped, part-way); nullopt when there is none.
// The file itself may then hold part of the new content: restoreUnfinishedSave puts the earlier back.
std::optional<QString> unfinishedSaveCopy(const QString& path);

// Writes the content kept by unfinishedSaveCopy back over path, which stays the same file, then
// removes the spare copy. A restore that is itself stopped part-way can be run again.
// Throws WyrdlingError: file not found (no spare copy), and the errors of writeFileAtomically.
void restoreUnfinishedSave(const QString& path);

}  // namespace wyrdling
