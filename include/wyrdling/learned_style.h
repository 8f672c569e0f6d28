// Names learned from example names. A learned name file holds the three lists of the examples'
// pieces (name_learning.h) and, after "[stop]", the style the lists alone cannot carry: which letters
// join the pieces, how long the names are, which names are examples and how like them a name reads.
// Every drawing function draws with the style when the file has one.
//
//   const NameFile file = learnNameFile({"Astrid", "Sigrun", "Yngvar"}, "My names");
//   ClockSeededRandom random;
//   random.seed(42);
//   for (const QString& name : makeNames(file, 10, random)) use(name);
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "wyrdling/error.h"
#include "wyrdling/name_file_value.h"

namespace wyrdling {

struct StyleModels;

class LearnedStyle {
public:
  // The style in a name file's records after "[stop]"; nothing when they hold none.
  static std::optional<LearnedStyle> of(const NameFile& file);

  // Whether its markers are misplaced or some of its records could not be read (a file edited by
  // hand, or cut short): names are then drawn with what could be read, and with the lists alone when
  // nothing could. Examples records that cannot be read are ignored, not counted as damage.
  bool damaged() const { return damaged_; }

  // What the drawing engine reads; opaque to other programs.
  const StyleModels& models() const { return *models_; }
  // The same, moved out when no copy of this style shares them: a drawing engine that keeps them
  // then holds a large style once, not twice.
  StyleModels takeModels() &&;

private:
  LearnedStyle(std::shared_ptr<StyleModels> models, bool damaged)
      : models_(std::move(models)), damaged_(damaged) {}

  std::shared_ptr<StyleModels> models_;
  bool damaged_ = false;
};

// A name file learned from example names (blank ones ignored), with the header given: its lists and
// its style. Throws WyrdlingError (NoExampleNames) when there is no example.
NameFile learnNameFile(const QStringList& examples, const QString& header);

// The same from a text file of example names, one a line (UTF-8, with or without a byte-order mark,
// or windows-1252). Throws WyrdlingError when the file cannot be read or holds no example.
NameFile learnNameFileFrom(const QString& examplesPath, const QString& header);

}  // namespace wyrdling
