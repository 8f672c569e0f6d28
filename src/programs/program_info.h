// The program's title and version, shown in captions, the splash, About and --version.
#pragma once

#include <QString>

#include "programs/program_version.h"

namespace wyrdling {

namespace program_info {

inline const QString kTitle = QStringLiteral("Wyrdling");
// Major, minor and revision: the first, second and fourth part of the file version.
inline constexpr int kMajor = WYRDLING_VERSION_MAJOR;
inline constexpr int kMinor = WYRDLING_VERSION_MINOR;
inline constexpr int kRevision = WYRDLING_VERSION_REVISION;

// "3.1.5": the three numbers without leading zeros.
inline QString versionNumbers() { return QStringLiteral("%1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision); }

}  // namespace program_info

}  // namespace wyrdling
