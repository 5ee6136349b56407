#pragma once
#include "buildinfo.h"

#include <QString>

// The program's version, set once in the build.
namespace Version {
inline constexpr int Major = TW_MAJOR_VERSION;
inline constexpr int Minor = TW_MINOR_VERSION;
inline constexpr int Bug = TW_BUG_VERSION;
// "1.6.0"
inline QString shortText() {
    return QStringLiteral(TW_SHORT_VERSION);
}
// "1.6.0 x86": the short version and the processor family of the build.
inline QString longText() {
    return QStringLiteral(TW_LONG_VERSION);
}
} // namespace Version
