// Drawing names for the command line: candidates by the pick rule until enough pass the filter,
// each name at most once with --unique, within a bounded number of candidates.
#pragma once

#include <string>
#include <vector>

#include "wyrdling/length_filter.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

class LineOutput;
class NameParts;

// Writes up to count names that pass the range and returns how many it wrote.
long long writeNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                     LineOutput& output);

// As writeNames, but no name twice. When every distinct passing name is known, names the draws
// have not found within the budget follow in the order given.
long long writeUniqueNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                           const std::vector<std::string>* everyName, LineOutput& output);

// Every distinct name that passes the range, once each, in an order shuffled by the random source;
// returns how many. For --unique asking for at least as many names as the lists can make.
long long writeEveryName(const NameParts& parts, LengthRange range, ClockSeededRandom& random, LineOutput& output);

}  // namespace wyrdling
