// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The gauge's geometry and colour ramps, apart from any widget so they can be
// checked directly. Pixels: x to the right, y downwards. Gauge angles are
// whole degrees along the gauge: 0 at Min, Span at Max.

#include "platform/colors.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace gauge {

using platform::ColorValue;

// Where angle 0 sits and which way angles grow.
struct GaugeFrame
{
    int32_t XCenter = 0;
    int32_t YCenter = 0;
    int32_t OffsetAngle = 0; // compass degrees, clockwise from straight up
    bool Clockwise = true;
};

// The point at distance r from the centre at gauge angle `angle`. Uses the
// constant 3.14159 for pi and a single-precision cosine, and truncates.
QPoint PointAtAngle(const GaugeFrame &frame, int32_t r, int32_t angle);

// Mixes two plain RGB colours channel by channel: t >= 1 gives colourAtOne,
// t <= 0 (or NaN) colourAtZero; between, each channel is
// round((1 - t) * zero + t * one), halves to even.
ColorValue BlendColors(float t, ColorValue colourAtOne, ColorValue colourAtZero);

struct ColorRamp
{
    bool Tricolor = false;
    ColorValue StartRGB = 0;
    ColorValue MidRGB = 0;
    ColorValue EndRGB = 0;
};

// The colour at fraction t of the range: Start to End, or with Tricolor
// Start to Mid over the first half and Mid to End over the second.
ColorValue ColorAtFraction(const ColorRamp &ramp, float t);

// How far Value has come, scaled so that f * 360 is its gauge angle in
// degrees: (Value - Min) / (Max - Min), times Span / 360 when Span is not
// 360. Max equal to Min gives 0 (the gauge shows its minimum).
float ValueFraction(int32_t value, int32_t min, int32_t max, int32_t span);

// Pen width of the sector and face lines and of the needle.
int16_t ArcPenWidth(int32_t radius);

// Radius to the inner edge of the border.
int32_t InnerRadius(int32_t radius, bool showBorder, int16_t borderWidth);

// Tick radii (r1, r2) for a tick style and position; see the tick drawing.
std::pair<int32_t, int32_t> TickRadii(int32_t tickStyle, int32_t tickPosition, int32_t innerRadius,
                                      int16_t tickSize);

// The gauge angles that get a tick: every TickFrequency value units from 0
// up to Span (359 for a full circle, so 360 does not repeat 0), accumulated
// in single precision and rounded half up. A step that is not positive
// (TickFrequency 0 or below, Max below Min) or Max equal to Min gives none.
// Angles that repeat (also modulo 360, which draw the same tick) are listed
// once, and the walk stops where adding the step no longer changes the
// single-precision sum, so it always ends.
std::vector<int32_t> TickAngles(float tickFrequency, int32_t min, int32_t max, int32_t span);

// The gauge's text: Value in decimal, or with asPercent the fraction of the
// range as a whole percentage ("25%"), halves rounded away from zero on the
// exact fraction; Max equal to Min shows "0%".
QString ValueText(int32_t value, int32_t min, int32_t max, bool asPercent);

// Centre and radius that fit the gauge, its border and its ticks into the
// drawing area. Sizes in twips, tpp = twips per pixel.
struct Placement
{
    int32_t XCenter = 0;
    int32_t YCenter = 0;
    int32_t Radius = 0;
};

struct PlacementInput
{
    double innerWidth = 0, innerHeight = 0; // drawing area, twips
    double outerWidth = 0, outerHeight = 0; // with the border, twips
    double tppX = 15, tppY = 15;
    int16_t BorderWidth = 1;
    int32_t TickStyle = 0;
    int32_t TickPosition = 0;
    int16_t TickSize = 4;
};

Placement CenterAndSize(const PlacementInput &in);

} // namespace gauge
