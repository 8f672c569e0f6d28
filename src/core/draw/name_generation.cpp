/*
 * Turns prepared parts into distinct names handed to a UTF-8 sink. drawDistinctNames chooses the
 * path. When at least as many names are asked for as combinations pass, drawEveryName collects
 * them all and shuffles them. Otherwise drawUniqueNames draws through the shared candidate loop,
 * filtering by CandidateKeeping and SeenNames, and tops up from the full list when
 * distinctPassingNames could build it.
 */
#include "draw/name_generation.h"

#include <algorithm>
#include <optional>

#include "draw/distinct_names.h"
#include "draw/seen_names.h"

namespace wyrdling {

CandidateKeeping::CandidateKeeping(const NameParts& parts, LengthRange range, ClockSeededRandom& run)
    : parts_(parts), lengthChances_(parts.lengthChances(range)) {
  // Two 24-bit values make a 48-bit seed. They are taken only for styled parts, so a plain file
  // leaves the run's sequence untouched.
  if (!parts.keepsEveryCandidate()) own_.seed(static_cast<std::uint64_t>(run.nextBits24()) << 24 | run.nextBits24());
}

long long drawUniqueNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                          const std::vector<std::string>* everyName, const SpelledNameSink& onName) {
  // With a full list known, it never asks for more names than exist, so the budget is not spent
  // hunting for absent ones.
  const long long wanted = everyName ? std::min(count, static_cast<long long>(everyName->size())) : count;
  SeenNames seen(parts, static_cast<std::uint64_t>(std::min(wanted, static_cast<long long>(
                                                                        passingCombinations(parts, range)))));
  std::string name;
  long long written = 0;
  CandidateKeeping keeping(parts, range, random);
  drawPassing(parts, range, random, wanted, candidateBudget(count), [&](const PickedParts& picked) {
    // The keeping test comes before spelling, so a turned-away candidate costs no string work.
    if (!parts.keepsEveryCandidate() && !keeping.keeps(picked)) return false;
    name.clear();
    parts.spelling().appendName(name, picked);
    // A repeat returns false, so drawPassing does not count it toward wanted.
    if (!seen.insert(picked, name)) return false;
    onName(name);
    ++written;
    return true;
  });
  if (everyName) {
    // The top-up walks the full list in its fixed order, skipping names the draws already wrote.
    for (auto next = everyName->begin(); written < wanted && next != everyName->end(); ++next) {
      if (seen.contains(*next)) continue;
      onName(*next);
      ++written;
    }
  }
  return written;
}

long long drawEveryName(const NameParts& parts, LengthRange range, ClockSeededRandom& random,
                        const SpelledNameSink& onName) {
  SeenNames seen(parts, passingCombinations(parts, range));
  collectPassingNames(parts, range, seen);
  std::vector<std::uint64_t> names = seen.takeKept();
  // Shuffled by the run's source, so a seed still gives the same order.
  for (std::size_t i = names.size(); i > 1; --i) {
    const std::uint64_t wide = static_cast<std::uint64_t>(random.nextBits24()) << 24 | random.nextBits24();
    // Going from the end, each step swaps slot i-1 with one of the first i slots.
    std::swap(names[i - 1], names[wide % i]);
  }
  std::string name;
  long long written = 0;
  for (std::uint64_t kept : names) {
    const PickedParts picked = SeenNames::picksOf(kept);
    if (parts.joinChance(picked) == 0.0) continue;  // every name that can be printed, whatever its length
    name.clear();
    parts.spelling().appendName(name, picked);
    onName(name);
    ++written;
  }
  return written;
}

long long drawDistinctNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                            const SpelledNameSink& onName, bool& handedEveryName) {
  // For example, asking for 50 when 40 combinations pass hands over every passing name in one
  // pass.
  if (static_cast<std::uint64_t>(count) >= passingCombinations(parts, range)) {
    // No more names exist than combinations pass: hand them all over at once instead of hunting for them.
    handedEveryName = true;
    return drawEveryName(parts, range, random, onName);
  }
  const std::optional<std::vector<std::string>> everyName = distinctPassingNames(parts, range);
  const long long written = drawUniqueNames(parts, range, count, random, everyName ? &*everyName : nullptr, onName);
  // True only when the written count matches the full list's size, that is, every distinct passing
  // name went out.
  handedEveryName = everyName && static_cast<long long>(everyName->size()) == written;
  return written;
}

}  // namespace wyrdling
