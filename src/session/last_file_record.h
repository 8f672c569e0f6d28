// The last-file record: wyd.ini in the program folder, one record naming the last name file
// loaded or saved, relative to the program folder.
#pragma once

#include <QString>

namespace wyrdling {

QString lastFileRecordPath(const QString& programFolder);

// The first record, with either kind of path separator turned into the native one, so a record
// written on another system still names the file. Throws WyrdlingError when it cannot be read.
QString readLastFileRecord(const QString& programFolder);

// Replaces the record; a failure leaves the earlier record as it was. Throws WyrdlingError.
void writeLastFileRecord(const QString& programFolder, const QString& relativePath);

}  // namespace wyrdling
