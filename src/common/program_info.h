// The program's title and version, shown in captions, the splash and About.
#pragma once

#include <QString>

namespace program_info {

inline const QString kTitle = QStringLiteral("Wyrdling");
inline constexpr int kMajor = 3;
inline constexpr int kMinor = 1;
inline constexpr int kRevision = 5;

}  // namespace program_info
