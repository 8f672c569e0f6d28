// The name file the main window shows and edits: header and three part lists. Every change goes
// through here and is announced, so the boxes and list models stay in step.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "wyrdling/name_file_value.h"

namespace wyrdling {

class NameDocument : public QObject {
  Q_OBJECT

public:
  // The header a new main window shows before any name file is loaded.
  static const QString kInitialHeader;

  explicit NameDocument(QObject* parent = nullptr);

  const NameFile& value() const { return file_; }
  // Shows another file whole, as loaded or made new: unchanged from then on.
  void replace(NameFile file);

  // Whether the header or a list changed since the document was last loaded, saved or made new.
  bool isModified() const { return modified_; }
  void setSaved() { modified_ = false; }

  const QString& header() const { return file_.header; }
  void setHeader(const QString& header);

  const PartList& list(NamePart part) const { return file_.list(part); }
  // Adds at the sorted place and returns the position; throws ErrorNumber::ListFull when full.
  int addEntry(NamePart part, const QString& entry);
  void removeEntry(NamePart part, int position);
  // Replaces a whole list, sorting once.
  void setEntries(NamePart part, const QStringList& entries);

signals:
  void headerChanged(const QString& header);
  void entryAboutToBeInserted(NamePart part, int position);
  void entryInserted(NamePart part, int position);
  void entryAboutToBeRemoved(NamePart part, int position);
  void entryRemoved(NamePart part, int position);
  void listAboutToBeReset(NamePart part);
  void listReset(NamePart part);

private:
  NameFile file_;
  bool modified_ = false;
};

}  // namespace wyrdling
