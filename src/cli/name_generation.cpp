#include "cli/name_generation.h"

#include <algorithm>

#include "cli/distinct_names.h"
#include "cli/line_output.h"
#include "cli/name_parts.h"
#include "cli/seen_names.h"
#include "wyrdling/name_batch.h"

namespace wyrdling {

namespace {

// Whether to print a drawn candidate, by its length's chance and the candidate's own, with a
// source of its own seeded from the run's. A file that keeps every candidate takes nothing from the
// run's source, so its names for a seed stay what they were.
class Keeping {
public:
  Keeping(const NameParts& parts, LengthRange range, ClockSeededRandom& run)
      : parts_(parts), lengthChances_(parts.lengthChances(range)) {
    if (!parts.keepsEveryCandidate()) own_.seed(static_cast<std::uint64_t>(run.nextBits24()) << 24 | run.nextBits24());
  }

  bool keeps(const PickedParts& picked) {
    if (parts_.keepsEveryCandidate()) return true;
    double chance = 1.0;
    if (!lengthChances_.empty()) {
      const auto length = static_cast<std::size_t>(parts_.length(picked));
      chance = length < lengthChances_.size() ? lengthChances_[length] : LengthShares::kUnknownLengthChance;
    }
    if (chance == 0.0) return false;
    // Most candidates of weighted lists are turned away by the bound, before their joins are read.
    const double bound = parts_.candidateChanceBound(picked);
    if (bound < 1.0) {
      const double r = own_.next();
      return r < chance * bound && r < chance * parts_.candidateChance(picked);
    }
    chance *= parts_.candidateChance(picked);
    return chance >= 1.0 || (chance > 0.0 && own_.next() < chance);
  }

private:
  const NameParts& parts_;
  std::vector<double> lengthChances_;
  ClockSeededRandom own_;
};

// Learned is whether candidates are kept by what a learned file keeps; a compile-time choice, so
// that a plain name file's loop asks nothing more of a candidate than its length.
template <int Width, bool Learned>
long long writeNamesIn(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                       LineOutput& output) {
  const std::size_t room = parts.spelling().maxWrittenBytes() + 1;  // the name, its slack and the line feed
  long long written = 0;
  Keeping keeping(parts, range, random);
  drawPassing(parts, range, random, count, candidateBudget(count), [&](const PickedParts& picked) {
    if constexpr (Learned) {
      if (!keeping.keeps(picked)) return false;
    }
    char* end = parts.spelling().writeName<Width>(output.room(room), picked);
    *end++ = '\n';
    output.commit(end);
    ++written;
    return true;
  });
  return written;
}

template <int Width>
long long writeNamesOfWidth(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                            LineOutput& output) {
  return parts.keepsEveryCandidate() ? writeNamesIn<Width, false>(parts, range, count, random, output)
                                     : writeNamesIn<Width, true>(parts, range, count, random, output);
}

}  // namespace

long long writeNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                     LineOutput& output) {
  switch (parts.spelling().slotWidth()) {
    case 16:
      return writeNamesOfWidth<16>(parts, range, count, random, output);
    case 32:
      return writeNamesOfWidth<32>(parts, range, count, random, output);
    case 64:
      return writeNamesOfWidth<64>(parts, range, count, random, output);
    default:
      return writeNamesOfWidth<0>(parts, range, count, random, output);
  }
}

long long writeUniqueNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                           const std::vector<std::string>* everyName, LineOutput& output) {
  const long long wanted = everyName ? std::min(count, static_cast<long long>(everyName->size())) : count;
  SeenNames seen(parts, static_cast<std::uint64_t>(std::min(wanted, static_cast<long long>(
                                                                        passingCombinations(parts, range)))));
  std::string name;
  long long written = 0;
  Keeping keeping(parts, range, random);
  drawPassing(parts, range, random, wanted, candidateBudget(count), [&](const PickedParts& picked) {
    if (!keeping.keeps(picked)) return false;
    name.clear();
    parts.spelling().appendName(name, picked);
    if (!seen.insert(picked, name)) return false;
    output.writeLine(name);
    ++written;
    return true;
  });
  if (everyName) {
    for (auto next = everyName->begin(); written < wanted && next != everyName->end(); ++next) {
      if (seen.contains(*next)) continue;
      output.writeLine(*next);
      ++written;
    }
  }
  return written;
}

long long writeEveryName(const NameParts& parts, LengthRange range, ClockSeededRandom& random, LineOutput& output) {
  SeenNames seen(parts, passingCombinations(parts, range));
  collectPassingNames(parts, range, seen);
  std::vector<std::uint64_t> names = seen.takeKept();
  // Shuffled by the run's source, so a seed still gives the same order.
  for (std::size_t i = names.size(); i > 1; --i) {
    const std::uint64_t wide = static_cast<std::uint64_t>(random.nextBits24()) << 24 | random.nextBits24();
    std::swap(names[i - 1], names[wide % i]);
  }
  std::string name;
  long long written = 0;
  for (std::uint64_t kept : names) {
    const PickedParts picked = SeenNames::picksOf(kept);
    if (parts.joinChance(picked) == 0.0) continue;  // every name that can be printed, whatever its length
    name.clear();
    parts.spelling().appendName(name, picked);
    output.writeLine(name);
    ++written;
  }
  return written;
}

}  // namespace wyrdling
