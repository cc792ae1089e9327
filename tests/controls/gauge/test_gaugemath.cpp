// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/gauge/gaugemath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gauge;

// Pins down the gauge's arithmetic with fixed inputs: points on the circle, blended colours, the
// fraction a value covers, pen widths, radii, tick angles, value text and the placement in the
// control. Most tests walk a table of cases and print a case's inputs when it fails. The expected
// numbers are compared exactly, floats included, so a change of rounding or precision shows up
// here. The tests share no state and need no order.
TEST(GaugeMath, PointAtAngleUsesTheShortPiAndASinglePrecisionCosine)
{
    // cp1's centre and inner radius. With pi as 3.14159, 90 degrees falls a
    // hair short of straight right, so x truncates to 267 and y to 139; the
    // cosine of 180 degrees rounds to -1 in single precision, so y is 266.
    struct Case
    {
        int32_t offset;
        bool clockwise;
        int32_t angle;
        QPoint expected;
    };
    // Angle 0 lies straight above the centre: y is 140 - 126 = 14. The offset counts clockwise
    // whichever way the angle runs: 225 + 135 is a full turn and lands on top again, while offset
    // 225 at angle 0, counter-clockwise, lies at the lower left, where 142 - 89.1 = 52.9 is cut to
    // 52.
    const Case cases[] = {
        {0, true, 0, {142, 14}},    {0, true, 45, {231, 50}},    {0, true, 90, {267, 139}},
        {0, true, 180, {142, 266}}, {0, true, 270, {16, 140}},   {0, true, 360, {142, 14}},
        {0, false, 90, {16, 139}},  {225, true, 135, {142, 14}}, {225, false, 0, {52, 229}},
    };
    for (const Case &c : cases) {
        const GaugeFrame frame{142, 140, c.offset, c.clockwise};
        EXPECT_EQ(PointAtAngle(frame, 126, c.angle), c.expected)
            << "offset " << c.offset << (c.clockwise ? " cw " : " ccw ") << c.angle;
    }
}

TEST(GaugeMath, BlendColorsMixesEachChannelRoundingHalvesToEven)
{
    struct Case
    {
        float t;
        ColorValue one, zero, expected;
    };
    // t is the share of the first colour: 0.25 of 255 is 63.75, which rounds to 0x40. A t above 1
    // gives the first colour whole; a negative t or a NaN gives the second.
    const Case cases[] = {
        {0.5f, 0x00FFFFFF, 0x00000000, 0x00808080}, // 127.5 -> 128
        {0.5f, 0x00008080, 0x0000FFFF, 0x0000C0C0}, // cp1 halfway: 191.5 -> 192
        {0.5f, 0x000000FF, 0x00FF0000, 0x00800080}, // red and blue stay apart
        {0.25f, 0x00FFFFFF, 0x00000000, 0x00404040}, {1.0f, 0x00123456, 0x00654321, 0x00123456},
        {1.5f, 0x00123456, 0x00654321, 0x00123456},  {0.0f, 0x00123456, 0x00654321, 0x00654321},
        {-0.5f, 0x00123456, 0x00654321, 0x00654321}, {std::nanf(""), 0x00123456, 0x00654321, 0x00654321},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BlendColors(c.t, c.one, c.zero), c.expected) << c.t << " " << std::hex << c.one;
}

TEST(GaugeMath, ColorAtFractionRunsThroughMidColourWithTricolor)
{
    const ColorRamp three{true, 0x000000FF, 0x0000FF00, 0x00FF0000};
    EXPECT_EQ(ColorAtFraction(three, 0.0f), 0x000000FFu);
    EXPECT_EQ(ColorAtFraction(three, 0.25f), 0x00008080u); // halfway start to mid
    EXPECT_EQ(ColorAtFraction(three, 0.5f), 0x0000FF00u);  // mid exactly
    EXPECT_EQ(ColorAtFraction(three, 0.75f), 0x00808000u); // halfway mid to end
    EXPECT_EQ(ColorAtFraction(three, 1.0f), 0x00FF0000u);
    // Without the tricolor flag the middle colour plays no part: halfway is half start and half
    // end, with no green.
    const ColorRamp two{false, 0x000000FF, 0x0000FF00, 0x00FF0000};
    EXPECT_EQ(ColorAtFraction(two, 0.5f), 0x00800080u);
}

TEST(GaugeMath, ValueFractionScalesBySpanAndSurvivesAnEmptyRange)
{
    EXPECT_EQ(ValueFraction(30, 0, 60, 360), 0.5f);
    // The result is a fraction of the full turn, not of the span: 0.5 * 270 / 360 = 0.375, and
    // 0.375 * 360 gives 135 degrees.
    EXPECT_EQ(ValueFraction(50, 0, 100, 270) * 360, 135.0f);
    EXPECT_EQ(ValueFraction(90, 0, 60, 360), 1.5f); // beyond Max draws past the end
    // Max equal to Min would divide by zero; the fraction is 0 instead.
    EXPECT_EQ(ValueFraction(10, 10, 10, 360), 0.0f);
}

TEST(GaugeMath, PenWidthAndInnerRadiusFollowTheRadius)
{
    // Pairs of 16 and 17, and of 95 and 96, sit on either side of a step in the width.
    const std::pair<int32_t, int16_t> widths[] = {{16, 1}, {17, 2}, {45, 2}, {95, 3}, {96, 4}, {128, 4}};
    for (const auto &[radius, width] : widths)
        EXPECT_EQ(ArcPenWidth(radius), width) << radius;
    // A pen of 3 takes 2 off the radius and a pen of 2 takes 1; with the flag false the radius
    // stays as it is.
    EXPECT_EQ(InnerRadius(128, true, 3), 126);
    EXPECT_EQ(InnerRadius(45, true, 2), 44);
    EXPECT_EQ(InnerRadius(128, false, 3), 128);
}

TEST(GaugeMath, TickRadiiByStyleAndPosition)
{
    struct Case
    {
        int32_t style, position;
        int16_t size;
        std::pair<int32_t, int32_t> radii;
    };
    // Style 1 yields both ends of a line: position 0 runs inwards from 126, 1 outwards, 2 half
    // each way. Styles 2 to 4 yield one radius, the middle of that stretch, and 0 as second: 126 -
    // 25 = 101. An unknown style or position yields two zeros.
    const Case cases[] = {
        {1, 0, 50, {126, 76}}, {1, 1, 50, {126, 176}}, {1, 2, 50, {101, 151}},
        {1, 3, 50, {0, 0}},    {1, 2, 5, {124, 128}}, // 123.5 and 128.5, halves to even
        {2, 0, 50, {101, 0}},  {3, 1, 50, {151, 0}},   {4, 2, 50, {126, 0}},
        {5, 7, 50, {0, 0}},    {3, 0, 5, {124, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TickRadii(c.style, c.position, 126, c.size), c.radii) << c.style << "/" << c.position;
}

TEST(GaugeMath, TickAnglesStepThroughTheSpan)
{
    // 5 of 60 over 360 degrees is a step of 30. The list stops at 330, since 360 would fall on the
    // tick at 0 again.
    EXPECT_EQ(TickAngles(5, 0, 60, 360),
              (std::vector<int32_t>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
    // 67.5 degrees apart, rounded half up; the end of a partial span counts.
    EXPECT_EQ(TickAngles(25, 0, 100, 270), (std::vector<int32_t>{0, 68, 135, 203, 270}));
    // A step below a degree reaches every angle once.
    EXPECT_EQ(TickAngles(1, 0, 1000, 360).size(), 360u);
}

TEST(GaugeMath, TickAnglesEndForStepsThatCannotAdvance)
{
    EXPECT_TRUE(TickAngles(0, 0, 60, 360).empty());
    EXPECT_TRUE(TickAngles(-5, 0, 60, 360).empty());
    EXPECT_TRUE(TickAngles(5, 60, 0, 360).empty());  // Max below Min
    EXPECT_TRUE(TickAngles(5, 10, 10, 360).empty()); // Max equal to Min
    // A NaN compares false with everything, so a guard that only asks whether the step is zero or
    // less would let it through.
    EXPECT_TRUE(TickAngles(std::nanf(""), 0, 60, 360).empty());
    // So small that the single-precision sum stops moving long before 359.
    const std::vector<int32_t> tiny = TickAngles(1e-30f, 0, 1, 360);
    EXPECT_EQ(tiny, std::vector<int32_t>{0});
}

TEST(GaugeMath, ValueTextShowsTheValueOrAWholePercentage)
{
    struct Case
    {
        int32_t value, min, max;
        bool percent;
        const char *text;
    };
    // Halves round away from zero, unlike in the colours: 1 of 8 is 12.5 and shows 13%, and -1 of
    // 8 shows -13%. An empty range shows 0%.
    const Case cases[] = {
        {15, 0, 60, false, "15"}, {-3, 0, 60, false, "-3"}, {15, 0, 60, true, "25%"},
        {1, 0, 8, true, "13%"},   {7, 0, 40, true, "18%"},  {-1, 0, 8, true, "-13%"},
        {-3, 0, 60, true, "-5%"}, {10, 10, 10, true, "0%"}, {60, 0, 60, true, "100%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueText(c.value, c.min, c.max, c.percent), QString::fromLatin1(c.text)) << c.text;
}

TEST(GaugeMath, CenterAndSizeLeavesRoomForBorderAndTicks)
{
    struct Case
    {
        double w, h; // twips, no border: inner = outer
        double tppX, tppY;
        int16_t border;
        int32_t style, position;
        int16_t tickSize;
        Placement expected;
    };
    // The centre is half the size in pixels: 4260 / 15 / 2 = 142. From the shorter half comes off
    // the larger of two amounts: half the border rounded up (hb), or what the ticks reach outside
    // the circle. That is their whole size at position 1, half at 2 and nothing at 0, so size 50
    // leaves 138 - 50 = 88 or 138 - 25 = 113. Which side is shorter is decided in twips, as the
    // last two cases show.
    const Case cases[] = {
        {4260, 4140, 15, 15, 3, 1, 0, 4, {142, 138, 136}},
        {4260, 4140, 15, 15, 3, 1, 1, 50, {142, 138, 88}},
        {4260, 4140, 15, 15, 3, 1, 2, 50, {142, 138, 113}},
        {4260, 4140, 15, 15, 3, 1, 2, 3, {142, 138, 136}}, // hb 2 is not below 1.5
        {4260, 4140, 15, 15, 1, 1, 2, 5, {142, 138, 136}}, // round(135.5) = 136
        {4260, 4140, 15, 15, 3, 1, 1, 1, {142, 138, 136}},
        {4260, 4140, 15, 15, 3, 0, 1, 50, {142, 138, 136}}, // no ticks
        {4260, 4140, 15, 15, 3, 6, 1, 50, {142, 138, 88}},  // undrawn style still counts
        {4260, 4140, 15, 15, 2, 0, 0, 4, {142, 138, 137}},
        {4260, 4140, 15, 15, 4, 0, 0, 4, {142, 138, 136}},
        {3000, 3000, 15, 12, 1, 0, 0, 4, {100, 125, 99}},  // square: radius from XCenter
        {3000, 2999, 15, 12, 1, 0, 0, 4, {100, 124, 123}}, // wider: from YCenter
    };
    for (const Case &c : cases) {
        PlacementInput in{c.w, c.h, c.w, c.h, c.tppX, c.tppY, c.border, c.style, c.position, c.tickSize};
        const Placement p = CenterAndSize(in);
        EXPECT_EQ(p.XCenter, c.expected.XCenter);
        EXPECT_EQ(p.YCenter, c.expected.YCenter);
        EXPECT_EQ(p.Radius, c.expected.Radius) << c.w << "x" << c.h << " border " << c.border << " ticks "
                                               << c.style << "/" << c.position << "/" << c.tickSize;
    }
}
