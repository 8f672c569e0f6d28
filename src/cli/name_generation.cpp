#include "cli/name_generation.h"

#include <algorithm>
#include <unordered_set>

#include "cli/line_output.h"
#include "cli/name_parts.h"
#include "generator/name_batch.h"

namespace {

constexpr long long kCandidatesPerName = 1000;

}  // namespace

long long candidateBudget(long long count) { return std::max(kDefaultCandidateBudget, count * kCandidatesPerName); }

namespace {

template <int Width>
long long writeNamesIn(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                       LineOutput& output) {
  const std::size_t room = parts.maxWrittenBytes() + 1;  // the name, its slack and the line feed
  long long written = 0;
  drawPassing(parts, range, random, count, candidateBudget(count), [&](const PickedParts& picked) {
    char* end = parts.writeName<Width>(output.room(room), picked);
    *end++ = '\n';
    output.commit(end);
    ++written;
    return true;
  });
  return written;
}

}  // namespace

long long writeNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                     LineOutput& output) {
  switch (parts.slotWidth()) {
    case 16:
      return writeNamesIn<16>(parts, range, count, random, output);
    case 32:
      return writeNamesIn<32>(parts, range, count, random, output);
    case 64:
      return writeNamesIn<64>(parts, range, count, random, output);
    default:
      return writeNamesIn<0>(parts, range, count, random, output);
  }
}

long long writeUniqueNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                           const std::vector<std::string>* everyName, LineOutput& output) {
  const long long wanted = everyName ? std::min(count, static_cast<long long>(everyName->size())) : count;
  std::unordered_set<std::string> seen;
  std::string name;
  long long written = 0;
  drawPassing(parts, range, random, wanted, candidateBudget(count), [&](const PickedParts& picked) {
    name.clear();
    parts.appendName(name, picked);
    if (!seen.insert(name).second) return false;
    output.writeLine(name);
    ++written;
    return true;
  });
  if (everyName) {
    for (auto next = everyName->begin(); written < wanted && next != everyName->end(); ++next) {
      if (seen.count(*next) != 0) continue;
      output.writeLine(*next);
      ++written;
    }
  }
  return written;
}
