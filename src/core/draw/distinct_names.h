// Every distinct name that can pass a length range, listed exactly when few enough combinations of
// picks pass; for --stats and for --unique when the lists hold fewer names than asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wyrdling/length_filter.h"

namespace wyrdling {

class NameParts;
class SeenNames;

// Up to this many passing combinations the names are listed; beyond it listing them would take
// too long and too much memory.
inline constexpr std::uint64_t kDistinctNameListLimit = 1'000'000;

// How many combinations of picks (one position per part, the empty part included) pass the range.
std::uint64_t passingCombinations(const NameParts& parts, LengthRange range);

// The distinct names that pass, each once, in a fixed order (by the parts' lengths, then the lists'
// order); nothing when more than kDistinctNameListLimit combinations pass.
std::optional<std::vector<std::string>> distinctPassingNames(const NameParts& parts, LengthRange range);

// Keeps every distinct name that passes in `seen`, in time proportional to the passing combinations.
void collectPassingNames(const NameParts& parts, LengthRange range, SeenNames& seen);

}  // namespace wyrdling
