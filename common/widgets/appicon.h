#pragma once
#include <QIcon>

namespace AppIcon {

// The sizes of the window icon, in pixels. Each one is sent to the X server
// with the window before it is mapped (256 px alone would be nearly three times
// all the others together); a desktop that shows the icon larger takes it
// from the installed icon theme, which has every size and the SVG.
inline constexpr int Sizes[] = {16, 32, 48, 64, 128};

// The window icon, every size of it, from the pixels stored at build time
// (resources/icons/make_raw_icons.cpp): nothing is decoded at start-up.
QIcon windowIcon();

} // namespace AppIcon
