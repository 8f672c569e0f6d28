// Where a save that rewrites a file in place keeps the file's earlier content until the new content
// is complete: beside the file where its folder may be written, so it is found there; else in the
// running program's per-user data folder; else in the temporary folder.
#pragma once

#include <QString>
#include <QStringList>

namespace wyrdling {

// The folders to try, in order; the data folder is made if it is missing.
QStringList spareCopyFolders(const QString& fileFolder);

}  // namespace wyrdling
