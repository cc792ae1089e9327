// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include "platform/raster.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kColorWindow = 5;

struct RingColours
{
    ColorValue light; // top and left
    ColorValue dark;  // bottom and right
};

// The classic bevel: an outer ring of 3D light over dark shadow (raised) or
// shadow over highlight (sunken); an inner ring of highlight over shadow
// (raised) or dark shadow over 3D light (sunken).
RingColours OuterColours(unsigned edge, unsigned flags)
{
    if (flags & kEdgeMono)
        return {SysColorRef(kColorWindowFrame), SysColorRef(kColorWindowFrame)};
    if (flags & kEdgeFlat)
        return {SysColorRef(kColorButtonShadow), SysColorRef(kColorButtonShadow)};
    if (edge & kEdgeRaisedOuter)
        return {SysColorRef(kColor3DLight), SysColorRef(kColor3DDarkShadow)};
    return {SysColorRef(kColorButtonShadow), SysColorRef(kColorButtonHighlight)};
}

RingColours InnerColours(unsigned edge, unsigned flags)
{
    if (flags & kEdgeMono)
        return {SysColorRef(kColorWindow), SysColorRef(kColorWindow)};
    if (flags & kEdgeFlat)
        return {SysColorRef(kColorButtonFace), SysColorRef(kColorButtonFace)};
    if (edge & kEdgeRaisedInner)
        return {SysColorRef(kColorButtonHighlight), SysColorRef(kColorButtonShadow)};
    return {SysColorRef(kColor3DDarkShadow), SysColorRef(kColor3DLight)};
}

} // namespace

void Surface::drawEdge(Rect &r, unsigned edge, unsigned flags)
{
    if (r.isEmpty())
        return;
    const bool outer = edge & (kEdgeRaisedOuter | kEdgeSunkenOuter);
    const bool inner = edge & (kEdgeRaisedInner | kEdgeSunkenInner);
    Rect ring = r;
    const auto draw = [&](RingColours c) {
        if (ring.isEmpty())
            return;
        // Light sides first, so the dark sides own the two corners they share.
        if (flags & kEdgeTop)
            fillRect(ring.left, ring.top, ring.right, ring.top + 1, c.light);
        if (flags & kEdgeLeft)
            fillRect(ring.left, ring.top, ring.left + 1, ring.bottom, c.light);
        if (flags & kEdgeBottom)
            fillRect(ring.left, ring.bottom - 1, ring.right, ring.bottom, c.dark);
        if (flags & kEdgeRight)
            fillRect(ring.right - 1, ring.top, ring.right, ring.bottom, c.dark);
        ring.left += (flags & kEdgeLeft) ? 1 : 0;
        ring.top += (flags & kEdgeTop) ? 1 : 0;
        ring.right -= (flags & kEdgeRight) ? 1 : 0;
        ring.bottom -= (flags & kEdgeBottom) ? 1 : 0;
    };
    if (outer)
        draw(OuterColours(edge, flags));
    if (inner)
        draw(InnerColours(edge, flags));
    if ((flags & kEdgeFillMiddle) && !ring.isEmpty())
        fillRect(ring.left, ring.top, ring.right, ring.bottom,
                 SysColorRef((flags & kEdgeMono) ? kColorWindow : kColorButtonFace));
    if (flags & kEdgeAdjust)
        r = ring;
}

void Surface::drawFocusRect(const Rect &r)
{
    if (r.isEmpty() || image_.isNull())
        return;
    // The dots invert what is under them; the pixels between stay. The pen
    // and background colours play no part.
    const auto invert = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height() || (x + y) % 2 != 0)
            return;
        // At a scale, a dot is the pixel's whole square of device pixels.
        const QRect square = deviceRect(x, y, int64_t{x} + 1, int64_t{y} + 1);
        for (int dy = square.top(); dy <= square.bottom(); ++dy) {
            auto *row = reinterpret_cast<uint32_t *>(image_.scanLine(dy));
            for (int dx = square.left(); dx <= square.right(); ++dx)
                row[dx] ^= 0x00FFFFFFu;
        }
    };
    // Each border pixel exactly once, also when the rectangle is one pixel
    // high or wide, so that a second drawing restores every pixel.
    // The loops run over the part that can lie on the surface only.
    const int x0 = std::max(r.left, -1), x1 = std::min(r.right, size_.width() + 1);
    const int y0 = std::max(r.top + 1, -1), y1 = std::min(r.bottom - 1, size_.height() + 1);
    for (int x = x0; x < x1; ++x) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top)
            invert(x, r.bottom - 1);
    }
    for (int y = y0; y < y1; ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left)
            invert(r.right - 1, y);
    }
}

} // namespace platform
