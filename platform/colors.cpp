// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colors.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// The classic grey desktop, by system colour number.
constexpr std::array<ColorValue, 31> kSysColors = {
    Rgb(192, 192, 192), //  0 scroll bar
    Rgb(0, 128, 128),   //  1 desktop
    Rgb(0, 0, 128),     //  2 active caption
    Rgb(128, 128, 128), //  3 inactive caption
    Rgb(192, 192, 192), //  4 menu
    Rgb(255, 255, 255), //  5 window
    Rgb(0, 0, 0),       //  6 window frame
    Rgb(0, 0, 0),       //  7 menu text
    Rgb(0, 0, 0),       //  8 window text
    Rgb(255, 255, 255), //  9 caption text
    Rgb(192, 192, 192), // 10 active border
    Rgb(192, 192, 192), // 11 inactive border
    Rgb(128, 128, 128), // 12 application workspace
    Rgb(0, 0, 128),     // 13 highlight
    Rgb(255, 255, 255), // 14 highlight text
    Rgb(192, 192, 192), // 15 button face
    Rgb(128, 128, 128), // 16 button shadow
    Rgb(128, 128, 128), // 17 grey text
    Rgb(0, 0, 0),       // 18 button text
    Rgb(192, 192, 192), // 19 inactive caption text
    Rgb(255, 255, 255), // 20 button highlight
    Rgb(0, 0, 0),       // 21 3D dark shadow
    Rgb(223, 223, 223), // 22 3D light
    Rgb(0, 0, 0),       // 23 tooltip text
    Rgb(255, 255, 225), // 24 tooltip background
    Rgb(192, 192, 192), // 25 (unused number)
    Rgb(0, 0, 255),     // 26 hot-tracked item
    Rgb(16, 132, 208),  // 27 active caption gradient
    Rgb(192, 192, 192), // 28 inactive caption gradient
    Rgb(0, 0, 128),     // 29 menu highlight
    Rgb(192, 192, 192), // 30 menu bar
};

} // namespace

ColorValue GetSysColor(int index)
{
    if (index < 0 || index >= static_cast<int>(kSysColors.size()))
        return 0;
    return kSysColors[static_cast<std::size_t>(index)];
}

ColorValue ResolveColor(ColorValue c)
{
    return IsSysColorRef(c) ? GetSysColor(static_cast<int>(c & 0x00FFFFFFu)) : c;
}

uint32_t ToImagePixel(ColorValue c)
{
    const ColorValue rgb = ResolveColor(c);
    return 0xFF000000u | static_cast<uint32_t>(RedOf(rgb)) << 16 | static_cast<uint32_t>(GreenOf(rgb)) << 8 |
           static_cast<uint32_t>(BlueOf(rgb));
}

ColorValue FromImagePixel(uint32_t pixel)
{
    return Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
}

} // namespace platform
