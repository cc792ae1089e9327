// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/button/pictureblit.h"

#include <algorithm>

using platform::ColorValue;
using platform::Surface;

namespace buttonex {
namespace {

// A fresh colour work surface as a new device context has it: white
// background, black pen, which is how a mask's 1 and 0 come out.
Surface ColourWork(int w, int h)
{
    Surface s(QSize(w, h));
    s.setBackColor(platform::Rgb(255, 255, 255));
    s.setPenColor(0);
    return s;
}

Surface MaskWork(int w, int h)
{
    Surface s(QSize(w, h));
    s.setMonochrome(true);
    return s;
}

// The transparent copy proper: key is a colour (or a reference), never the
// picture marker. Each copy runs only when the one before it succeeded.
bool CopyLeavingOut(Surface &dest, Surface &source, int destX, int destY, int srcX, int srcY, int w, int h,
                    ColorValue key)
{
    if (w <= 0 || h <= 0)
        return false;
    Surface mask = MaskWork(w, h);
    Surface inverse = MaskWork(w, h);
    Surface result = ColourWork(w, h);
    Surface sourceCopy = ColourWork(w, h);

    // Pixels equal to the key become 1 in the mask.
    const ColorValue saved = source.backColor();
    source.setBackColor(key);
    bool ok = mask.bitBlt(0, 0, w, h, source, srcX, srcY, platform::kRopSrcCopy);
    source.setBackColor(saved);
    ok = ok && inverse.bitBlt(0, 0, w, h, mask, 0, 0, platform::kRopNotSrcCopy);
    // The destination where the source is transparent, black elsewhere ...
    ok = ok && result.bitBlt(0, 0, w, h, dest, destX, destY, platform::kRopSrcCopy);
    ok = ok && result.bitBlt(0, 0, w, h, mask, 0, 0, platform::kRopSrcAnd);
    // ... the source where it is opaque, black elsewhere, and the two merged.
    ok = ok && sourceCopy.bitBlt(0, 0, w, h, source, srcX, srcY, platform::kRopSrcCopy);
    ok = ok && sourceCopy.bitBlt(0, 0, w, h, inverse, 0, 0, platform::kRopSrcAnd);
    ok = ok && result.bitBlt(0, 0, w, h, sourceCopy, 0, 0, platform::kRopSrcInvert);
    return ok && dest.bitBlt(destX, destY, w, h, result, 0, 0, platform::kRopSrcCopy);
}

} // namespace

void BlitTransparent(Surface &dest, Surface &source, int destX, int destY, int srcX, int srcY, int w, int h,
                     ColorValue key)
{
    if (key == kKeyFromPicture) {
        if (source.width() < 2 || source.height() < 2) {
            dest.bitBlt(destX, destY, w, h, source, srcX, srcY, platform::kRopSrcCopy);
            return;
        }
        key = source.pixel(1, 1);
    }
    CopyLeavingOut(dest, source, destX, destY, srcX, srcY, w, h, key);
}

void PaintHighlightSilhouette(Surface &source, Surface &destination, Surface &maskSurface,
                              Surface &colourSurface, ColorValue colour, int destX, int destY, int srcX,
                              int srcY, int w, int h)
{
    // Whatever lies beyond the scratch surfaces would read as black.
    w = std::min({w, maskSurface.width(), colourSurface.width()});
    h = std::min({h, maskSurface.height(), colourSurface.height()});

    colourSurface.setBackColor(colour);
    colourSurface.clear();
    if (w <= 0 || h <= 0)
        return;

    // The mask: the source's corner colour in maskSurface's background
    // colour, everything else in its pen colour.
    Surface bits = MaskWork(w, h);
    const ColorValue saved = source.backColor();
    source.setBackColor(source.pixel(0, 0));
    const bool masked = bits.bitBlt(0, 0, w, h, source, srcX, srcY, platform::kRopSrcCopy);
    source.setBackColor(saved);
    if (!masked || !maskSurface.bitBlt(0, 0, w, h, bits, 0, 0, platform::kRopSrcCopy))
        return;

    // colour XOR mask: the picture's pixels in the highlight colour (the pen
    // is black), its background in another colour, which is then the corner.
    if (!colourSurface.bitBlt(0, 0, w, h, maskSurface, 0, 0, platform::kRopSrcInvert))
        return;
    CopyLeavingOut(destination, colourSurface, destX, destY, 0, 0, w, h, colourSurface.pixel(0, 0));
}

} // namespace buttonex
