#include "wyrdling/names.h"

#include "wyrdling/name_batch.h"

namespace wyrdling {

QStringList makeNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range) {
  const NameDrawer drawer(file.list(NamePart::First), file.list(NamePart::Middle), file.list(NamePart::Last));
  QStringList names;
  if (count <= 0 || !drawer.canPass(range)) return names;
  drawPassing(drawer, range, random, count, candidateBudget(count), [&](const PickedParts& picked) {
    names << drawer.name(picked);
    return true;
  });
  return names;
}

}  // namespace wyrdling
