/*
 * Writes drawn names into the output's buffer. writeNames turns the run-time slot width into a
 * template argument, so each name is three copies of a size known when compiling. Each name is
 * written into room reserved in the buffer and then committed up to its line feed. Distinct names
 * go through drawDistinctNames, one writeLine each.
 */
#include "cli/name_writing.h"

#include "cli/line_output.h"
#include "draw/name_generation.h"
#include "draw/name_parts.h"

namespace wyrdling {

namespace {

// Width is the spelling's slot width, known when compiling, so a name is three fixed-size copies.
template <int Width>
long long writeNamesOfWidth(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                            LineOutput& output) {
  // writeName copies whole slots and may write past the name's end, so the room reserved covers
  // that slack as well as the line feed.
  const std::size_t room = parts.spelling().maxWrittenBytes() + 1;  // the name, its slack and the line feed
  return drawNames(parts, range, count, random, [&](const PickedParts& picked) {
    char* end = parts.spelling().writeName<Width>(output.room(room), picked);
    *end++ = '\n';
    output.commit(end);
  });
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
    // Width 0 is the case where some text exceeds 64 bytes; each text is then copied at its own
    // size.
    default:
      return writeNamesOfWidth<0>(parts, range, count, random, output);
  }
}

long long writeDistinctNames(const NameParts& parts, LengthRange range, long long count, ClockSeededRandom& random,
                             LineOutput& output, bool& wroteEveryName) {
  return drawDistinctNames(
      parts, range, count, random, [&](std::string_view name) { output.writeLine(name); }, wroteEveryName);
}

}  // namespace wyrdling
