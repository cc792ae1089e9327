// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour values as the controls hand them around: 32 bits, either a plain
// RGB value 0x00BBGGRR (red in the low byte) or a reference to a system
// colour (bit 31 set, the colour's number in the low bits). Drawing accepts
// both; code that mixes colours arithmetically resolves references first.

#include <cstdint>

namespace platform {

using ColorValue = uint32_t;

inline constexpr ColorValue kSysColorFlag = 0x80000000u;

// System colour numbers the controls name.
inline constexpr int kColorWindowFrame = 6;
inline constexpr int kColorButtonFace = 15;
inline constexpr int kColorButtonShadow = 16;
inline constexpr int kColorGrayText = 17;
inline constexpr int kColorButtonText = 18;
inline constexpr int kColorButtonHighlight = 20;
inline constexpr int kColor3DDarkShadow = 21;
inline constexpr int kColor3DLight = 22;

constexpr ColorValue SysColorRef(int index)
{
    return kSysColorFlag | static_cast<ColorValue>(index);
}

constexpr bool IsSysColorRef(ColorValue c)
{
    return (c & kSysColorFlag) != 0;
}

constexpr ColorValue Rgb(int red, int green, int blue)
{
    return static_cast<ColorValue>(red & 0xFF) | static_cast<ColorValue>(green & 0xFF) << 8 |
           static_cast<ColorValue>(blue & 0xFF) << 16;
}

constexpr int RedOf(ColorValue c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorValue c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorValue c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// The current value of system colour `index` from our fixed classic desktop
// scheme, so drawings do not depend on the user's theme. 0 (black) for a
// number outside the table.
ColorValue GetSysColor(int index);

// A plain RGB value for c: a system colour reference (bit 31 set) becomes
// GetSysColor of its low 24 bits; anything else is returned unchanged.
ColorValue ResolveColor(ColorValue c);

// The pixel value of c in a 32-bit RGB image (0xFFRRGGBB), references
// resolved, the top byte of a plain value ignored.
uint32_t ToImagePixel(ColorValue c);

// The colour value (0x00BBGGRR) of a 32-bit RGB image pixel.
ColorValue FromImagePixel(uint32_t pixel);

} // namespace platform
