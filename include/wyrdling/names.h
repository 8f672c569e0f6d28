// Drawing names from a name file's three lists, as a program that uses the library asks for them: as
// many as wanted, each within an optional length range, from a random source a seed makes repeatable.
#pragma once

#include <QStringList>

#include "wyrdling/length_filter.h"
#include "wyrdling/name_file_value.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

// Up to count names, each the first, middle and last part joined. Fewer only when the range passes
// so few candidates that the candidate budget runs out first; none when no name can pass it.
QStringList makeNames(const NameFile& file, long long count, ClockSeededRandom& random, LengthRange range = {});

// As makeNames, but no name twice: for a party of characters, say. Fewer when the lists cannot make
// count distinct names that pass the range: it stops once it has as many as the lists' distinct
// entries combine into, or when the candidate budget runs out.
QStringList makeDistinctNames(const NameFile& file, long long count, ClockSeededRandom& random,
                              LengthRange range = {});

}  // namespace wyrdling
