// Writing drawn names to standard output, one a line, straight into the output's buffer.
#pragma once

#include "wyrdling/length_filter.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

class LineOutput;
class NameParts;

// Writes up to count names that pass the range and returns how many it wrote.
long long writeNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                     LineOutput& output);

// As writeNames, but no name twice; wroteEveryName tells whether they are all that can pass.
long long writeDistinctNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                             LineOutput& output, bool& wroteEveryName);

}  // namespace wyrdling
