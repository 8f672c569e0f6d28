// A save that rewrites a file in place first keeps the file's earlier content in a spare copy, under
// a name its user recognises, and removes the copy once the new content is complete and on the
// disk. A spare copy that is still there tells of a save that did not finish: the program was
// killed, or the machine stopped, part-way.
#pragma once

#include <QString>
#include <vector>

namespace wyrdling {

struct SparePlace {
  QString folder;
  QString name;
  // Beside the file, or in a folder of the user's that is only tried when the file's own takes no new file.
  bool besideFile = false;

  QString path() const;
};

// Where the spare copy of the file at canonicalPath (its full path, symbolic links followed) goes, in
// order: beside the file as "NAME (earlier).EXT"; where that folder takes no new file, the per-user
// data folder, else the temporary folder, as "NAME (earlier, HASH).EXT", HASH told by the file's full
// path, so that both programs find the copy of the same file there.
std::vector<SparePlace> sparePlaces(const QString& canonicalPath);

// The file's full path with symbolic links followed, as the spare copy's place is told by; the
// absolute path when the file is missing.
QString canonicalPathOf(const QString& path);

// Platform parts. Whether the file at sparePath can be taken as the spare copy of the file at
// filePath: a regular file, not a link, which the running user, or the file's own owner, made.
bool isSpareCopyOf(const QString& sparePath, const QString& filePath);
// Writes bytes over the file at path, in place, keeping the file what it is, under the save lock and
// with no spare copy of its own: the spare copy being put back is the safety. Makes the file when
// it is missing. Throws WyrdlingError.
void writeBackEarlierContent(const QString& path, const QByteArray& bytes);

}  // namespace wyrdling
