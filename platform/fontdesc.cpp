// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fontdesc.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Converts between a font description sized in points and a QFont sized in pixels, a point being
// 20 twips.
QFont FontDesc::toQFont(double twipsPerPixelY) const
{
    QFont font(name);
    // At 15 twips per pixel, size 12 gives 12 * 20 / 15 = 16 pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * 20 / twipsPerPixelY))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight > 0 ? weight : 400, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

FontDesc FontDesc::fromQFont(const QFont &font, double twipsPerPixelY)
{
    FontDesc desc;
    desc.name = font.family();
    // Qt gives a point size of -1 for a font set in pixels; 16 pixels then become 16 * 15 / 20 =
    // 12.
    desc.size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * twipsPerPixelY / 20;
    desc.weight = font.weight();
    desc.italic = font.italic();
    desc.underline = font.underline();
    desc.strikeout = font.strikeOut();
    return desc;
}

} // namespace platform
