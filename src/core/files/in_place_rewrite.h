// Rewriting a file in place, the same on every system: its earlier content is first kept in a spare
// copy, complete, flushed and under the name its user finds it by; then the new content goes over
// the file. The spare copy is removed once the new content is on the disk, and put back at once if
// the write fails; a kill in between leaves it for unfinishedSaveCopy to find.
#pragma once

#include <QByteArray>
#include <QString>

#include "wyrdling/error.h"

namespace wyrdling {

// The steps a system gives the rewrite, on a file open for writing whose spare copy is kept.
class InPlaceRewrite {
public:
  virtual ~InPlaceRewrite() = default;

  // Writes the new content in place of the old; throws WyrdlingError when it fails, with the
  // earlier content back in the file, or, when even that failed, kept in the spare copy.
  void writeOver(const QByteArray& bytes);

protected:
  // Writes bytes as the file's whole content, cuts its end after the last byte and flushes it.
  virtual bool writeContent(const QByteArray& bytes) = 0;
  // Writes the spare copy's content back over the file, cut to its size, and flushes it.
  virtual bool putBackEarlierContent() = 0;
  virtual void removeSpareCopy() = 0;
  // The numbered error of the step that failed last.
  virtual WyrdlingError lastFailure() const = 0;
  virtual QString spareCopyShownPath() const = 0;
};

}  // namespace wyrdling
