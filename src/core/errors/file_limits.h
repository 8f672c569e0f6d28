// The largest text file the program reads or writes. The largest document the window is made for,
// 3 x 32,767 entries of a couple of hundred characters even at three UTF-8 bytes each, stays under it,
// while reading stays a bounded, quick step instead of exhausting memory on a device or a stray file.
#pragma once

#include <cstdint>

namespace wyrdling {

inline constexpr std::int64_t kMaxTextFileMegabytes = 64;
inline constexpr std::int64_t kMaxTextFileBytes = kMaxTextFileMegabytes * 1024 * 1024;

}  // namespace wyrdling
