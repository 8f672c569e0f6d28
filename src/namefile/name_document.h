// The document of the main window: caption, header, the three part lists, the output text and the
// length filter. Every change goes through here and is announced, so any view stays in step.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "generator/length_filter.h"
#include "generator/part_list.h"

enum class NamePart { First, Middle, Last };
inline constexpr std::array<NamePart, 3> kNameParts = {NamePart::First, NamePart::Middle, NamePart::Last};

class NameDocument : public QObject {
  Q_OBJECT

public:
  // The header a new main window shows before any name file is loaded.
  static const QString kInitialHeader;

  explicit NameDocument(QObject* parent = nullptr);

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

  const QString& header() const { return header_; }
  void setHeader(const QString& header);

  const QString& output() const { return output_; }
  void setOutput(const QString& output);

  LengthFilter filter() const { return filter_; }
  void setFilter(LengthFilter filter);

  const PartList& list(NamePart part) const { return lists_[index(part)]; }
  // Adds at the sorted place and returns the position; throws ErrorNumber::ListFull when full.
  int addEntry(NamePart part, const QString& entry);
  void removeEntry(NamePart part, int position);
  void clearList(NamePart part);
  // Replaces a whole list, sorting once.
  void setEntries(NamePart part, const QStringList& entries);

signals:
  void captionChanged(const QString& caption);
  void headerChanged(const QString& header);
  void outputChanged(const QString& output);
  void filterChanged(LengthFilter filter);
  void entryAboutToBeInserted(NamePart part, int position);
  void entryInserted(NamePart part, int position);
  void entryAboutToBeRemoved(NamePart part, int position);
  void entryRemoved(NamePart part, int position);
  void listAboutToBeReset(NamePart part);
  void listReset(NamePart part);

private:
  static int index(NamePart part) { return static_cast<int>(part); }

  QString caption_ = QStringLiteral("MyApp");
  QString header_ = kInitialHeader;
  QString output_;
  LengthFilter filter_ = LengthFilter::None;
  std::array<PartList, 3> lists_;
};
