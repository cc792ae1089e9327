// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Twips (1/1440 inch) are the unit of window and control positions and
// sizes; drawing inside the controls is in pixels. The screen's twips per
// pixel convert between the two, and the rounding helpers here are the ones
// the conversions and the layout arithmetic are defined with.

#include <cstdint>

namespace platform {

inline constexpr double kTwipsPerInch = 1440;

// Twips per pixel of the primary screen, 1440 / logical DPI (15 at 96 DPI),
// unless fixed. Without a screen (no GUI application) 96 DPI is assumed.
double TwipsPerPixelX();
double TwipsPerPixelY();

// Fixes the values returned above, so tests and tools get the same pixels on
// any screen. Both must be positive.
void FixTwipsPerPixel(double x, double y);

// Back to following the screen.
void FollowScreenTwipsPerPixel();

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// NaN gives 0; values beyond the int32 range saturate.
int32_t RoundHalfEven(double x);

// Drops the fraction (towards zero), saturating like RoundHalfEven.
int32_t Trunc(double x);

// a / b with the quotient truncated towards zero; 0 when b is 0.
int32_t IntDiv(int32_t a, int32_t b);

// Integer division of two real numbers as the layout arithmetic does it: both
// rounded to whole numbers (halves to even) first, then IntDiv. So -225 twips
// at 15 twips per pixel give -15 pixels and 50 twips give 3.
int32_t DivRounded(double a, double b);

} // namespace platform
