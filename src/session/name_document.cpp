/*
 * Holds the shown NameFile and is the only way to change it. Each list change is bracketed by an
 * about-to signal and a done signal, so attached models update in step. Each edit sets the
 * modified flag, which replace and setSaved clear.
 */
#include "session/name_document.h"

#include "wyrdling/error.h"

namespace wyrdling {

const QString NameDocument::kInitialHeader = QStringLiteral(
    "File Name\r\nAuthor Name\r\nDescription 1\r\nDescription 2\r\nDescription 3\r\nDescription 4\r\n");

NameDocument::NameDocument(QObject* parent) : QObject(parent) { file_.header = kInitialHeader; }

void NameDocument::replace(NameFile file) {
  // All three lists change at once, so every part is announced both before and after the swap.
  for (NamePart part : kNameParts) emit listAboutToBeReset(part);
  file_ = std::move(file);
  modified_ = false;
  for (NamePart part : kNameParts) emit listReset(part);
  emit headerChanged(file_.header);
}

void NameDocument::setHeader(const QString& header) {
  // An unchanged header sends no signal and leaves the modified flag as it was.
  if (header == file_.header) return;
  file_.header = header;
  modified_ = true;
  emit headerChanged(file_.header);
}

int NameDocument::addEntry(NamePart part, const QString& entry) {
  PartList& list = file_.list(part);
  if (list.isFull()) throw WyrdlingError(ErrorNumber::ListFull);
  // The position is taken before adding, so entryAboutToBeInserted can name the row before it
  // exists.
  const int position = list.sortedPosition(entry);
  emit entryAboutToBeInserted(part, position);
  list.add(entry);
  modified_ = true;
  emit entryInserted(part, position);
  return position;
}

void NameDocument::removeEntry(NamePart part, int position) {
  PartList& list = file_.list(part);
  // An out-of-range position is ignored: no signal is sent and the flag is unchanged.
  if (position < 0 || position >= list.count()) return;
  emit entryAboutToBeRemoved(part, position);
  list.removeAt(position);
  modified_ = true;
  emit entryRemoved(part, position);
}

void NameDocument::setEntries(NamePart part, const QStringList& entries) {
  PartList sorted;
  sorted.assign(entries);  // may throw; the list stays as it was then
  emit listAboutToBeReset(part);
  file_.list(part) = std::move(sorted);
  modified_ = true;
  emit listReset(part);
}

}  // namespace wyrdling
