// The figures --stats prints: how many names the lists can make, and how many of them and how
// large a share of candidates pass the length filter, worked out exactly from the lists.
#pragma once

#include <QString>

#include "wyrdling/length_filter.h"

namespace wyrdling {

class NameParts;

// Lines of "label: value", each ending in a line feed.
QString statisticsText(const NameParts& parts, LengthRange range);

}  // namespace wyrdling
