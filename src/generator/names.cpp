#include "wyrdling/names.h"

#include <QSet>
#include <algorithm>
#include <array>

#include "generator/pick_statistics.h"
#include "wyrdling/name_batch.h"

namespace wyrdling {

namespace {

NameDrawer drawerOf(const NameFile& file) {
  return NameDrawer(file.list(NamePart::First), file.list(NamePart::Middle), file.list(NamePart::Last));
}

// No more distinct names than this can pass the range: the combinations of each list's distinct
// entries (and the empty part) whose lengths pass. Repeated entries, which weight the pick rule,
// make no new names.
std::uint64_t mostDistinctNames(const NameFile& file, LengthRange range) {
  std::array<LengthDistribution, 3> lengths;
  for (std::size_t part = 0; part < kNameParts.size(); ++part) {
    QStringList entries = file.list(kNameParts[part]).entries();
    entries.removeDuplicates();
    PartList distinct;
    distinct.assign(entries);
    lengths[part] = positionLengths(distinct);
  }
  const WideCount passing = passingWeight(lengths, range);  // at most 32,768 cubed: 64 bits hold it
  return passing.high() != 0 ? UINT64_MAX : passing.low();
}

}  // namespace

QStringList makeNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range) {
  const NameDrawer drawer = drawerOf(file);
  QStringList names;
  if (count <= 0 || !drawer.canPass(range)) return names;
  drawPassing(drawer, range, random, count, candidateBudget(count), [&](const PickedParts& picked) {
    names << drawer.name(picked);
    return true;
  });
  return names;
}

QStringList makeDistinctNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range) {
  const NameDrawer drawer = drawerOf(file);
  QStringList names;
  if (count <= 0 || !drawer.canPass(range)) return names;
  const long long wanted =
      static_cast<long long>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), mostDistinctNames(file, range)));
  QSet<QString> seen;
  drawPassing(drawer, range, random, wanted, candidateBudget(count), [&](const PickedParts& picked) {
    QString name = drawer.name(picked);
    if (seen.contains(name)) return false;
    seen.insert(name);
    names << std::move(name);
    return true;
  });
  return names;
}

}  // namespace wyrdling
