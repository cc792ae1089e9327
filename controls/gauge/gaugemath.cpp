// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/gauge/gaugemath.h"

#include "platform/twips.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gauge {

using platform::IntDiv;
using platform::RoundHalfEven;
using platform::Trunc;

// Turns the gauge's values into angles, points, radii, colours and text without touching a widget.
// ValueFraction gives the fraction from which angles and ramp colours follow, TickAngles and
// TickRadii describe the marks, and PointAtAngle turns an angle and a radius into a pixel.
// CenterAndSize supplies the centre and radius. The functions share no state, so they can be
// called in any order.
QPoint PointAtAngle(const GaugeFrame &frame, int32_t r, int32_t angle)
{
    // The 64-bit sum cannot overflow. Clockwise, offset 90 and angle 300 give 390, hence 30.
    // Counter-clockwise, offset 90 and angle 30 give 300; with the sine subtracted below, that
    // lands at compass 60, which is 90 - 30.
    const int64_t a = frame.Clockwise ? (int64_t{frame.OffsetAngle} + angle) % 360
                                      : (int64_t{angle} - frame.OffsetAngle + 360) % 360;
    const double theta = static_cast<double>(a) * (3.14159 / 180);
    const float c = static_cast<float>(std::cos(theta));
    const double s = std::sin(theta);
    const double x = frame.Clockwise ? frame.XCenter + s * r : frame.XCenter - s * r;
    const double y = frame.YCenter - static_cast<double>(c) * r;
    return {Trunc(x), Trunc(y)};
}

ColorValue BlendColors(float t, ColorValue colourAtOne, ColorValue colourAtZero)
{
    if (t >= 1)
        return colourAtOne;
    // Written as a negation so that NaN, which fails every comparison, also ends here.
    if (!(t > 0))
        return colourAtZero;
    const float rest = 1 - t;
    const auto mix = [&](int zero, int one) {
        return RoundHalfEven(static_cast<double>(rest) * zero + static_cast<double>(t) * one);
    };
    return platform::Rgb(mix(platform::RedOf(colourAtZero), platform::RedOf(colourAtOne)),
                         mix(platform::GreenOf(colourAtZero), platform::GreenOf(colourAtOne)),
                         mix(platform::BlueOf(colourAtZero), platform::BlueOf(colourAtOne)));
}

ColorValue ColorAtFraction(const ColorRamp &ramp, float t)
{
    if (!ramp.Tricolor)
        return BlendColors(t, ramp.EndRGB, ramp.StartRGB);
    // Stretches each half to a full blend: 0.25 becomes 0.5 between Start and Mid. At exactly 0.5
    // the second half starts at 0 and yields MidRGB, so the halves join without a jump.
    if (t < 0.5f)
        return BlendColors(t * 100.0f / 50.0f, ramp.MidRGB, ramp.StartRGB);
    return BlendColors((t * 100.0f - 50.0f) / 50.0f, ramp.EndRGB, ramp.MidRGB);
}

float ValueFraction(int32_t value, int32_t min, int32_t max, int32_t span)
{
    if (max == min)
        return 0;
    // Widened before subtracting, since the difference of two 32-bit values may not fit in 32
    // bits. Value 15 of 0 to 60 with Span 180 gives 0.25, then 0.125, which is 45 degrees.
    auto f = static_cast<float>((static_cast<double>(value) - min) / (static_cast<double>(max) - min));
    if (span != 360)
        f = static_cast<float>(static_cast<double>(f) * span / 360);
    return f;
}

int16_t ArcPenWidth(int32_t radius)
{
    // Saturates: a radius beyond 1.5 million pixels would wrap the 16-bit width.
    return static_cast<int16_t>(radius > 16 ? std::min<int32_t>(radius / 48 + 2, INT16_MAX) : 1);
}

// Radii near the ends of the 32-bit range saturate rather than wrap.
int32_t InnerRadius(int32_t radius, bool showBorder, int16_t borderWidth)
{
    return showBorder ? Trunc(static_cast<double>(radius) - IntDiv(borderWidth + 1, 2)) : radius;
}

std::pair<int32_t, int32_t> TickRadii(int32_t tickStyle, int32_t tickPosition, int32_t innerRadius,
                                      int16_t tickSize)
{
    // Kept fractional so a straddling tick rounds each end by itself: radius 50 and size 5 give
    // 47.5 and 52.5, so 48 and 52.
    const double h = tickSize / 2.0;
    if (tickStyle == 1) {
        switch (tickPosition) {
        case 0:
            return {innerRadius, Trunc(static_cast<double>(innerRadius) - tickSize)};
        case 1:
            return {innerRadius, Trunc(static_cast<double>(innerRadius) + tickSize)};
        case 2:
            return {RoundHalfEven(innerRadius - h), RoundHalfEven(h + innerRadius)};
        default:
            return {0, 0};
        }
    }
    // Other styles use one radius, moved half a tick size inwards or outwards, or left on the
    // inner radius.
    switch (tickPosition) {
    case 0:
        return {RoundHalfEven(innerRadius - h), 0};
    case 1:
        return {RoundHalfEven(h + innerRadius), 0};
    case 2:
        return {innerRadius, 0};
    default:
        return {0, 0};
    }
}

std::vector<int32_t> TickAngles(float tickFrequency, int32_t min, int32_t max, int32_t span)
{
    std::vector<int32_t> angles;
    if (max == min)
        return angles;
    const int32_t last = span == 360 ? 359 : span;
    // Degrees per tick: frequency 5 over a range of 60 and Span 360 gives 30, so twelve ticks from
    // 0 to 330.
    const auto step =
        static_cast<float>(static_cast<double>(tickFrequency) / (static_cast<double>(max) - min) * span);
    if (!(step > 0))
        return angles;
    std::bitset<360> seen;
    for (float a = 0; a <= static_cast<float>(last);) {
        const int32_t ang = Trunc(static_cast<double>(a) + 0.5);
        const auto slot = static_cast<size_t>(ang % 360);
        if (!seen[slot]) {
            seen[slot] = true;
            angles.push_back(ang);
            // With all 360 slots taken no further angle can be new, which cuts short a walk with
            // tiny steps or a large Span.
            if (seen.all())
                break;
        }
        const float next = a + step;
        if (next == a)
            break;
        a = next;
    }
    return angles;
}

QString ValueText(int32_t value, int32_t min, int32_t max, bool asPercent)
{
    if (!asPercent)
        return QString::number(value);
    const int64_t range = int64_t{max} - min;
    if (range == 0)
        return QStringLiteral("0%");
    const int64_t scaled = (int64_t{value} - min) * 100;
    int64_t percent = scaled / range;
    const int64_t rest = scaled % range;
    // Doubling the remainder tests for a half without fractions: 1 of 8 is 12 remainder 4, shown
    // as 13%. The sign comes from the operands because the quotient may be 0: -1 of 150 becomes
    // -1%.
    if (2 * std::llabs(rest) >= std::llabs(range))
        percent += ((scaled < 0) != (range < 0)) ? -1 : 1;
    return QString::number(percent) + QLatin1Char('%');
}

Placement CenterAndSize(const PlacementInput &in)
{
    Placement p;
    p.YCenter = IntDiv(platform::DivRounded(in.innerHeight, in.tppY), 2);
    p.XCenter = IntDiv(platform::DivRounded(in.innerWidth, in.tppX), 2);
    // Half the shorter outer side limits the radius: 100 by 80 pixels without an inset border
    // gives centre (50, 40) and radius 40.
    p.Radius = in.outerWidth > in.outerHeight ? p.YCenter : p.XCenter;
    // Half the border, halves rounded up: width 3 takes 2 pixels. Outward ticks take the larger of
    // tick size and this half, not the sum, so size 4 leaves 36 of 40.
    const auto hb = static_cast<int16_t>(Trunc(in.BorderWidth / 2.0 + 0.5));
    if (in.TickStyle == 0)
        p.Radius -= hb;
    else if (in.TickPosition == 1)
        p.Radius -= in.TickSize > hb ? in.TickSize : hb;
    else if (in.TickPosition == 2)
        p.Radius = hb < in.TickSize / 2.0 ? RoundHalfEven(p.Radius - in.TickSize / 2.0) : p.Radius - hb;
    else
        p.Radius -= hb;
    return p;
}

} // namespace gauge
