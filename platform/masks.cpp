// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

namespace platform {
namespace {

constexpr uint32_t kMaskOne = 0xFFFFFFFFu;  // white
constexpr uint32_t kMaskZero = 0xFF000000u; // black

} // namespace

uint32_t Surface::MaskPixel(ColorValue c)
{
    return ResolveColor(c) == Rgb(255, 255, 255) ? kMaskOne : kMaskZero;
}

void Surface::setMonochrome(bool on)
{
    monochrome_ = on;
    clear();
}

void Surface::translateMask(QImage &part, const Surface &src) const
{
    if (src.monochrome_ == monochrome_)
        return;
    part = part.convertToFormat(QImage::Format_RGB32);
    // Colour into mask: the source's background colour is the one that counts
    // as set. Mask into colour: set pixels take our background colour, clear
    // ones our pen colour.
    const uint32_t key = ToImagePixel(src.backColor_) | kMaskZero;
    const uint32_t one = ToImagePixel(backColor_);
    const uint32_t zero = ToImagePixel(penColor_);
    for (int y = 0; y < part.height(); ++y) {
        auto *line = reinterpret_cast<uint32_t *>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if (monochrome_)
                line[x] = (line[x] | kMaskZero) == key ? kMaskOne : kMaskZero;
            else
                line[x] = (line[x] | kMaskZero) == kMaskOne ? one : zero;
        }
    }
}

} // namespace platform
