/*
 * Holds the caption, header, output, length filter and three part lists, and stores each change
 * before emitting its signal with the new value. Each list edit is wrapped in an about-to signal
 * and a done signal that carry the same part and position, so a view can follow the change.
 */
#include "namefile/name_document.h"

#include "common/wyrdling_error.h"

const QString NameDocument::kInitialHeader = QStringLiteral(
    "File Name\r\nAuthor Name\r\nDescription 1\r\nDescription 2\r\nDescription 3\r\nDescription 4\r\n");

NameDocument::NameDocument(QObject* parent) : QObject(parent) {}

void NameDocument::setCaption(const QString& caption) {
  caption_ = caption;
  emit captionChanged(caption_);
}

void NameDocument::setHeader(const QString& header) {
  header_ = header;
  emit headerChanged(header_);
}

void NameDocument::setOutput(const QString& output) {
  output_ = output;
  emit outputChanged(output_);
}

void NameDocument::setFilter(LengthFilter filter) {
  filter_ = filter;
  emit filterChanged(filter_);
}

// The sorted position is found before the add, and both signals carry that value. A full list
// throws before any signal is sent.
int NameDocument::addEntry(NamePart part, const QString& entry) {
  PartList& list = lists_[index(part)];
  if (list.isFull()) throw WyrdlingError(ErrorNumber::ListFull);
  const int position = list.sortedPosition(entry);
  emit entryAboutToBeInserted(part, position);
  list.add(entry);
  emit entryInserted(part, position);
  return position;
}

void NameDocument::removeEntry(NamePart part, int position) {
  PartList& list = lists_[index(part)];
  // A position outside 0 to count minus one is ignored, and no signal is sent.
  if (position < 0 || position >= list.count()) return;
  emit entryAboutToBeRemoved(part, position);
  list.removeAt(position);
  emit entryRemoved(part, position);
}

void NameDocument::clearList(NamePart part) {
  emit listAboutToBeReset(part);
  lists_[index(part)].clear();
  emit listReset(part);
}

void NameDocument::setEntries(NamePart part, const QStringList& entries) {
  PartList sorted;
  sorted.assign(entries);  // may throw; the list stays as it was then
  emit listAboutToBeReset(part);
  lists_[index(part)] = std::move(sorted);
  emit listReset(part);
}
