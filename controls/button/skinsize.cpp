// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/button/skinsize.h"

#include "platform/twips.h"

namespace buttonex {
namespace {

constexpr double kHimetricPerInch = 2540;
constexpr double kTwipsPerInch = 1440;
constexpr float kHimetricPerTwip = 1.76f;

// Each rounding is half to even, and the error from 1.76 grows with the size. With 15 twips per
// pixel, 300 pixels are 7937.5, rounded to 7938 HIMETRIC, then about 4510.2 twips, which come back
// as 301 pixels.
int Axis(int pixels, double twipsPerPixel)
{
    const double himetric =
        platform::RoundHalfEven(pixels * twipsPerPixel * kHimetricPerInch / kTwipsPerInch);
    const float twips = static_cast<float>(himetric) / kHimetricPerTwip;
    return platform::RoundHalfEven(twips / twipsPerPixel);
}

} // namespace

QSize SkinPixelSize(QSize picturePixels, double twipsPerPixelX, double twipsPerPixelY)
{
    return {Axis(picturePixels.width(), twipsPerPixelX), Axis(picturePixels.height(), twipsPerPixelY)};
}

} // namespace buttonex
