// SPDX-License-Identifier: GPL-3.0-or-later
// What a gauge draws: cp1 as the main window shows it, partial spans in both
// directions, the zero line, the value text, and a gauge set up out of sight.

#include "controls/gauge/gaugemath.h"
#include "platform/surface.h"
#include "tests/controls/gauge/gaugefixture.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <gtest/gtest.h>

#include <limits>
#include <set>

using platform::ColorValue;

namespace {

constexpr int kCx = 142; // cp1's centre
constexpr int kCy = 140;
constexpr ColorValue kWhite = 0x00FFFFFF;      // cp1 CircleColor
constexpr ColorValue kBack = 0x00FFC0C0;       // cp1 BackColor
constexpr ColorValue kBorderGrey = 0x00808080; // cp1 BorderColor
constexpr ColorValue kTickGrey = 0x00C0C0C0;   // cp1 TickColor
constexpr ColorValue kNeedle = 0x00000000;
constexpr gauge::ColorRamp kCp1Ramp{false, 0x0000FFFF, 0x00000000, 0x00008080};

// A pixel on the ray of degree d of the sector is painted by the last of the
// overlapping wide lines that cover it: degree d itself or one of the next
// few. It must carry the gradient colour of one of them.
void ExpectSectorColour(ColorValue c, int d, int span)
{
    std::set<ColorValue> allowed;
    for (int k = d - 1; k <= d + 3; ++k)
        allowed.insert(gauge::ColorAtFraction(kCp1Ramp, static_cast<float>(static_cast<double>(k) / span)));
    EXPECT_TRUE(allowed.count(c)) << "degree " << d << ": " << std::hex << c;
}

std::set<std::pair<int, int>> PixelsOf(const platform::Surface &s, ColorValue c)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == c)
                out.insert({x, y});
    return out;
}

} // namespace

TEST(ClockGaugeDrawing, Cp1AtThirtyOfSixty)
{
    const auto cp1 = LoadCp1();
    cp1->setValue(30);
    const ClockGauge &g = *cp1;
    ASSERT_EQ(g.surface().size(), QSize(284, 276));

    // The value sector: 12 o'clock clockwise to 6 o'clock, yellow shading
    // towards olive; the white face on the other half; background outside.
    for (int d : {3, 10, 80, 100, 170})
        ExpectSectorColour(PixelAt(g, Compass(kCx, kCy, 60, d)), d, 360);
    for (int d : {190, 270, 350})
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 60, d)), kWhite) << d;
    EXPECT_EQ(PixelAt(g, {2, 2}), kBack);

    // The sector reaches the border without a gap: radius 126 inside a
    // 3-pixel border centred on radius 128.
    for (int r = 4; r <= 125; ++r) {
        const ColorValue c = PixelAt(g, Compass(kCx, kCy, r, 45));
        EXPECT_TRUE(c != kWhite && c != kBack && c != kBorderGrey) << "radius " << r;
    }
    for (int r : {127, 128, 129})
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, r, 45)), kBorderGrey) << r;
    EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 132, 45)), kBack);

    // Twelve ticks, every 30 degrees; the one at 180 lies under the needle.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 100, 30 * k)), k == 6 ? kNeedle : kTickGrey) << 30 * k;
    for (int d : {15, 195})
        EXPECT_NE(PixelAt(g, Compass(kCx, kCy, 100, d)), kTickGrey) << d;
    // The tick at 90 degrees runs inwards from (267, 139) on the inner radius
    // to (217, 139), 50 pixels, with round ends 1.5 pixels long.
    EXPECT_EQ(g.surface().pixel(268, 139), kTickGrey);
    EXPECT_EQ(g.surface().pixel(216, 139), kTickGrey);
    EXPECT_NE(g.surface().pixel(215, 139), kTickGrey);
    EXPECT_EQ(g.surface().pixel(270, 139), kBorderGrey);

    // The needle points straight down: 4 pixels wide, white face to its left,
    // the sector's last colours to its right, and it ends inside the border.
    for (int x = 140; x <= 143; ++x)
        EXPECT_EQ(g.surface().pixel(x, 200), kNeedle) << x;
    EXPECT_EQ(g.surface().pixel(139, 200), kWhite);
    ExpectSectorColour(g.surface().pixel(144, 200), 177, 360);
    EXPECT_EQ(g.surface().pixel(142, 266), kNeedle);
    EXPECT_EQ(g.surface().pixel(142, 269), kBorderGrey);
}

TEST(ClockGaugeDrawing, PartialSpanWithOffsetInBothDirections)
{
    // Span 270 from compass 225, Value halfway: the sector covers 135 degrees
    // of the gauge, the face the other 135, and a quarter is left open.
    struct Case
    {
        bool clockwise;
        double sectorAt, faceAt, openAt; // compass directions
        double lastSector, firstFace;    // gauge degrees 125 and 145, either side of the value
    };
    const Case cases[] = {
        {true, 270, 90, 180, 350, 10}, // sector over the left to the top; open at the bottom
        {false, 180, 0, 270, 100, 80}, // sector over the bottom to the right; open on the left
    };
    for (const Case &c : cases) {
        const auto cp1 = LoadCp1();
        cp1->setSpan(270);
        cp1->setOffsetAngle(225);
        cp1->setClockwise(c.clockwise);
        cp1->setValue(30);
        const ClockGauge &g = *cp1;
        // Gauge degree 45 lies at compass 270 (clockwise) or 180 (counter-clockwise).
        ExpectSectorColour(PixelAt(g, Compass(kCx, kCy, 50, c.sectorAt)), 45, 270);
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 50, c.faceAt)), kWhite);
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 50, c.openAt)), kBack);
        // The value sits at gauge degree 135, the span scaling applied once.
        ExpectSectorColour(PixelAt(g, Compass(kCx, kCy, 80, c.lastSector)), 125, 270);
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 80, c.firstFace)), kWhite);
        // The border is the rim of the span only.
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 128, c.sectorAt)), kBorderGrey);
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 128, c.faceAt)), kBorderGrey);
        EXPECT_EQ(PixelAt(g, Compass(kCx, kCy, 128, c.openAt)), kBack);
    }
}

TEST(ClockGaugeDrawing, FadeColoursTheSectorByTheShareOfTheRangeReached)
{
    // Halfway through the range on a 270 degree span: the whole sector has
    // the colour of the middle of the ramp, not of 135/360 of it.
    const auto cp1 = LoadCp1();
    cp1->setSpan(270);
    cp1->setGradient(false);
    cp1->setFade(true);
    cp1->setValue(30);
    const ColorValue middle = gauge::ColorAtFraction(kCp1Ramp, 0.5f);
    for (double compass : {10.0, 60.0, 120.0})
        EXPECT_EQ(PixelAt(*cp1, Compass(kCx, kCy, 70, compass)), middle) << compass;
}

TEST(ClockGaugeDrawing, ExtremeGeometryDrawsWithoutFault)
{
    // Loaded or set values far outside anything sensible still draw (mostly
    // off the surface) and return.
    const auto cp1 = LoadCp1();
    cp1->setTickPosition(1);
    for (int32_t radius :
         {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), -1000000, 2000000}) {
        cp1->setRadius(radius);
        cp1->setValue(45);
    }
    cp1->setRadius(128);
    cp1->setXCenter(std::numeric_limits<int32_t>::min());
    cp1->setValue(10);
    EXPECT_EQ(PixelAt(*cp1, QPoint(2, 2)), kBack) << "the background is drawn";
}

TEST(ClockGaugeDrawing, ZeroLineAtTheMinimumOnlyWhenAskedFor)
{
    const auto cp1 = LoadCp1();
    cp1->setShowNeedle(false); // the needle would lie on the zero line
    cp1->setValue(0);
    const QPoint onZero = Compass(kCx, kCy, 60, 0);
    const QPoint beside = Compass(kCx, kCy, 60, 5);
    EXPECT_EQ(PixelAt(*cp1, onZero), kWhite);
    cp1->setShowZeroLine(true); // repaints at once: Value equals Min
    EXPECT_EQ(PixelAt(*cp1, onZero), 0x0000FFFFu);
    EXPECT_EQ(PixelAt(*cp1, beside), kWhite);
}

TEST(ClockGaugeDrawing, ValueTextIsCentredOnItsOffsetWithAShadow)
{
    const auto cp1 = LoadCp1();
    cp1->setValue(15);
    cp1->setShowValueAsPercent(true);
    ASSERT_TRUE(cp1->ShowValue());

    const ColorValue kText = cp1->TextColor();
    const ColorValue kShadow = cp1->TextShadowColor();
    // Where the text must be: drawn alone on a blank surface of the same font.
    const auto reference = [&](const QString &text) {
        platform::Surface s(cp1->surface().size());
        s.setBackColor(0x00FFFFFF);
        s.clear();
        s.setFont(cp1->Font());
        s.setPenColor(kText);
        const QSize size = s.textSize(text);
        s.textOut(kCx - 40 - size.width() / 2, kCy - 20 - size.height() / 2, text);
        return PixelsOf(s, kText);
    };
    const auto percent = reference(QStringLiteral("25%"));
    EXPECT_GT(percent.size(), 500u);
    EXPECT_EQ(PixelsOf(cp1->surface(), kText), percent);

    // The shadow lies 3 pixels right and down, beneath the text.
    const auto shadow = PixelsOf(cp1->surface(), kShadow);
    EXPECT_GT(shadow.size(), 50u);
    for (const auto &[x, y] : shadow)
        EXPECT_TRUE(percent.count({x - 3, y - 3})) << x << "," << y;

    // Back to plain digits; ShowValue stays on.
    cp1->setShowValueAsPercent(false);
    EXPECT_TRUE(cp1->ShowValue());
    EXPECT_EQ(PixelsOf(cp1->surface(), kText), reference(QStringLiteral("15")));
}

TEST(ClockGaugeDrawing, AnEmptyRangeOrTickStepDrawsNoTicksAndReturns)
{
    const auto cp1 = LoadCp1();
    const QPoint tick = Compass(kCx, kCy, 100, 30);
    ASSERT_EQ(PixelAt(*cp1, tick), kTickGrey);

    cp1->setTickFrequency(0);
    EXPECT_EQ(PixelAt(*cp1, tick), kWhite);

    cp1->setTickFrequency(5);
    cp1->setMax(0); // equal to Min: the gauge shows its minimum
    EXPECT_EQ(PixelAt(*cp1, tick), kWhite);
    EXPECT_EQ(PixelAt(*cp1, Compass(kCx, kCy, 60, 90)), kWhite);
    EXPECT_EQ(PixelAt(*cp1, Compass(kCx, kCy, 60, 0)), kNeedle);
}

namespace {

// What a window does with its clock before it shows it: loads it, places it
// at another size, fixes the radius and sets a value.
void SetUpAsTheWindowDoes(ClockGauge &gauge)
{
    gauge.load(StoreOf(":/forms/twfrm.json", "cp1"));
    gauge.setAutoSize(true);
    gauge.setGeometry(10, 10, 260, 300);
    QResizeEvent resized(gauge.size(), QSize(100, 30));
    QCoreApplication::sendEvent(&gauge, &resized);
    gauge.setAutoSize(false);
    gauge.setRadius(110);
    gauge.setValue(12);
}

} // namespace

TEST(ClockGaugeDrawing, AGaugeSetUpOutOfSightShowsItsStateWhenShownOrRead)
{
    const HostedGauge seen = NewGauge(100, 30);
    SetUpAsTheWindowDoes(*seen);
    QWidget window;
    window.resize(400, 400);
    auto *unseen = new ClockGauge(&window);
    SetUpAsTheWindowDoes(*unseen);
    const auto expectSame = [&](const char *when) {
        EXPECT_EQ(unseen->grab().toImage(), seen.gauge->grab().toImage()) << when;
        EXPECT_EQ(unseen->mask(), seen.gauge->mask()) << when;
    };
    const auto change = [&](int value, bool showValue) {
        for (ClockGauge *gauge : {unseen, seen.gauge}) {
            gauge->setValue(value);
            gauge->setShowValue(showValue);
        }
    };

    window.show();
    expectSame("shown");
    unseen->hide();
    change(25, true);
    EXPECT_EQ(unseen->surface().image(), seen->surface().image()) << "read while hidden";
    change(3, false);
    unseen->show();
    expectSame("shown again");
}
