// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The button's picture copies: a picture drawn with one colour left out, and
// a picture painted as a one-colour silhouette. Both work by monochrome masks
// and raster operations on surfaces, so that every pixel they leave alone
// stays exactly as it was.

#include "platform/colors.h"
#include "platform/surface.h"

#include <cstdint>

namespace buttonex {

// Key value that means "take the key from the picture itself".
inline constexpr platform::ColorValue kKeyFromPicture = 0xFFFFFFFFu;

// Copies the rectangle (srcX, srcY, w, h) of source to (destX, destY) of
// dest, leaving out the pixels whose colour equals key; a system colour
// reference as key is resolved first. kKeyFromPicture takes the key from the
// source's pixel (1, 1); a source smaller than 2 x 2 has no such pixel, and
// then nothing is left out. The source's background colour is borrowed for
// the mask and given back.
void BlitTransparent(platform::Surface &dest, platform::Surface &source, int destX, int destY, int srcX,
                     int srcY, int w, int h, platform::ColorValue key);

// Paints, at (destX, destY) of destination, every pixel of source's rectangle
// (srcX, srcY, w, h) that differs from source's corner pixel (0, 0), in
// colour XOR maskSurface's pen colour; the others leave the destination as
// it is. maskSurface and colourSurface are scratch surfaces: the mask is
// built in the first (corner-coloured pixels in its background colour, the
// rest in its pen colour), the silhouette in the second. A rectangle larger
// than the scratch surfaces is clipped to them.
void PaintHighlightSilhouette(platform::Surface &source, platform::Surface &destination,
                              platform::Surface &maskSurface, platform::Surface &colourSurface,
                              platform::ColorValue colour, int destX, int destY, int srcX, int srcY, int w,
                              int h);

} // namespace buttonex
