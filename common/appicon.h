#pragma once
#include <QIcon>

namespace AppIcon {

// The sizes of the window icon, in pixels.
inline constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

// The window icon, every size of it, from the pixels stored at build time
// (resources/icons/make_raw_icons.cpp): nothing is decoded at start-up.
QIcon windowIcon();

} // namespace AppIcon
