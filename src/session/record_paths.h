// How the last-file record and the caption name a file. A file inside the work folder (the program
// folder, or the per-user data folder of an install the user cannot write to) is recorded relative
// to it: its full path without the work folder's characters, such as /Rules/Elves.nam. A file
// elsewhere is recorded by its absolute native path; on systems whose absolute paths begin with a
// separator, with one more in front (//home/ann/Elves.nam names the same file), so that it never
// reads as a relative record. A record that begins with two separators or a drive (C:) is absolute.
#pragma once

#include <QString>

namespace wyrdling {

bool isInsideFolder(const QString& folder, const QString& path);

QString recordFor(const QString& workFolder, const QString& fullPath);
bool isAbsoluteRecord(const QString& record);
// The full native path a record names.
QString pathOfRecord(const QString& workFolder, const QString& record);

}  // namespace wyrdling
