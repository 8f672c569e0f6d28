// The program's limits, in one place: what the lists and the messages that name them both use.
#pragma once

namespace wyrdling {

// The most entries a part list holds.
inline constexpr int kMaxListEntries = 32767;

}  // namespace wyrdling
