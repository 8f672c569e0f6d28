#include "wyrdling/learned_style.h"

#include "wyrdling/file_access.h"
#include "wyrdling/text_encoding.h"
#include "style/learned_sections.h"
#include "style/style_models.h"
#include "wyrdling/error.h"
#include "wyrdling/name_learning.h"

namespace wyrdling {

namespace {

// Whether a section the file holds was read: true too when the file lacks it.
template <typename Model>
bool readWhole(const std::optional<QStringList>& section, const std::optional<Model>& model) {
  return !section || model.has_value();
}

// No name of the file's lists is longer than all their entries together: a bound that lists edited
// since learning still keep, and that a lengths record of millions of fields breaks.
std::size_t longestPossibleName(const NameFile& file) {
  std::size_t characters = 0;
  for (NamePart part : kNameParts) {
    for (const auto& [length, entries] : file.list(part).lengthCounts()) {
      characters += static_cast<std::size_t>(length) * static_cast<std::size_t>(entries);
    }
  }
  return characters;
}

}  // namespace

std::optional<LearnedStyle> LearnedStyle::of(const NameFile& file) {
  const LearnedSections sections = readLearnedSections(file.afterStop);
  if (!sections.any()) return std::nullopt;
  auto models = std::make_shared<StyleModels>();
  if (const auto& records = sections[LearnedSection::Sequences]) models->joins = JoinFilter::fromRecords(*records);
  const auto& counts = sections[LearnedSection::SequenceCounts];
  if (counts && models->joins) models->letters = LetterModel::fromRecords(*counts, *models->joins);
  if (const auto& records = sections[LearnedSection::Lengths]) {
    models->lengths = LengthShares::fromRecords(*records, longestPossibleName(file));
  }
  if (const auto& records = sections[LearnedSection::Examples]) models->examples = ExampleNames::fromRecords(*records);
  // Examples that cannot be read are ignored: without them, names are examples only as often as the
  // lists make them, and every other model still reads as it was learned.
  const bool damaged = sections.misordered || !readWhole(sections[LearnedSection::Sequences], models->joins) ||
                       !readWhole(counts, models->letters) ||
                       !readWhole(sections[LearnedSection::Lengths], models->lengths);
  return LearnedStyle(std::move(models), damaged);
}

StyleModels LearnedStyle::takeModels() && {
  if (models_.use_count() == 1) return std::move(*models_);
  return *models_;
}

NameFile learnNameFile(const QStringList& examples, const QString& header) {
  QStringList names;
  for (const QString& example : examples) {
    const QString name = example.trimmed();
    if (!name.isEmpty()) names.push_back(name);
  }
  if (names.isEmpty()) throw WyrdlingError(ErrorNumber::NoExampleNames);

  const LearnedLists lists = learnLists(names);
  NameFile learned;
  // Ending in its line end, as a header always reads back, so the file saves back as it was written.
  learned.header = header.endsWith(QStringLiteral("\r\n")) ? header : header + QStringLiteral("\r\n");
  learned.list(NamePart::First).assign(lists.first);
  learned.list(NamePart::Middle).assign(lists.middle);
  learned.list(NamePart::Last).assign(lists.last);
  learned.afterStop = learnedSectionRecords({LengthShares::fromNames(names).records(),
                                             ExampleNames::fromNames(names).records(),
                                             LetterModel::fromNames(names).records(),
                                             JoinFilter::fromNames(names).records()});
  return learned;
}

NameFile learnNameFileFrom(const QString& examplesPath, const QString& header) {
  const QStringList names = exampleNames(decodeTextFile(readWholeFile(examplesPath)));
  if (names.isEmpty()) throw WyrdlingError(ErrorNumber::NoExampleNames, examplesPath);
  return learnNameFile(names, header);
}

}  // namespace wyrdling
