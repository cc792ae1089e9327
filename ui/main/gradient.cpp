// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/gradient.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The red, green and blue bytes of a colour, read from its six hexadecimal
// digits BBGGRR.
std::array<int, 3> Components(platform::ColorValue color)
{
    char hex[16];
    // The mask keeps the value to six digits, so indexes 0 to 5 are always filled. 0xFFC0C0 prints
    // as "FFC0C0": red 192 from the last pair, green 192, blue 255.
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(platform::ResolveColor(color) & 0xFFFFFF));
    return {HexDigitValue(hex[4]) * 16 + HexDigitValue(hex[5]),
            HexDigitValue(hex[2]) * 16 + HexDigitValue(hex[3]),
            HexDigitValue(hex[0]) * 16 + HexDigitValue(hex[1])};
}

int RoundHalfEven(double x)
{
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return 0;
}

void PaintGradient(QSize outerSize, QPainter &p, platform::ColorValue toColor, platform::ColorValue fromColor,
                   int16_t direction)
{
    // A width of 640 gives 2.5, so 2 pixels a band: 257 bands take 514 and leave 126. A width of
    // 128 or less gives 0 and no vertical bands.
    const int sx = RoundHalfEven(outerSize.width() / 256.0);
    const int sy = RoundHalfEven(outerSize.height() / 256.0);
    int right = outerSize.width();
    int bottom = outerSize.height();

    const std::array<int, 3> to = Components(toColor);
    const std::array<int, 3> from = Components(fromColor);
    // Steps are multiples of 1/256, so the sums stay exact in a double and
    // each component lands on its to-value after 256 steps.
    std::array<double, 3> c{double(from[0]), double(from[1]), double(from[2])};
    std::array<double, 3> step{};
    for (int k = 0; k < 3; ++k)
        step[k] = (to[k] - from[k]) / 256.0;

    auto fill = [&](int left, int top, int r, int b) {
        // Rounding up can use up the area early: at 400 pixels, 2-pixel bands pass zero before the
        // loop ends, and the rest are skipped here.
        if (r > left && b > top)
            p.fillRect(QRect(left, top, r - left, b - top),
                       QColor(RoundHalfEven(c[0]), RoundHalfEven(c[1]), RoundHalfEven(c[2])));
    };
    for (int band = 0; band <= 256; ++band) {
        switch (direction) {
        case 0:
            // The two strips overlap in the corner in one colour. Both are drawn before either
            // edge moves, since each needs the old right and bottom.
            fill(0, bottom - sy, right, bottom);
            fill(right - sx, 0, right, bottom);
            bottom -= sy;
            right -= sx;
            break;
        case 1:
            fill(right - sx, 0, right, bottom);
            right -= sx;
            break;
        case 2:
            fill(0, bottom - sy, right, bottom);
            bottom -= sy;
            break;
        default:
            break;
        }
        // Band 0 shows the from-colour and band 256 the to-colour. The test stops a 257th step,
        // which would carry 0 to 255 on to about 256 for the fill below.
        for (int k = 0; k < 3; ++k)
            if (c[k] != to[k])
                c[k] += step[k];
    }
    fill(0, 0, right, bottom);
}

void PaintGradient(QSize outerSize, QImage &surface, platform::ColorValue toColor,
                   platform::ColorValue fromColor, int16_t direction)
{
    if (surface.isNull())
        return;
    QPainter p(&surface);
    PaintGradient(outerSize, p, toColor, fromColor, direction);
}
