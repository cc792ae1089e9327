// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colors.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

// Checks colour conversion and twip arithmetic against literal values, with most of the weight on
// edges: unknown system colours, ties, NaN, overflow and division by zero. The colour and rounding
// functions are tested as plain input and output pairs. The twips-per-pixel setting is shared
// state instead, so the test that fixes it has to put it back.
TEST(Colors, ResolveColorLooksUpSystemColoursAndKeepsPlainValues)
{
    struct Case
    {
        ColorValue in;
        ColorValue out;
    };
    const Case cases[] = {
        {0x8000000F, 0x00C0C0C0}, // button face
        {0x80000012, 0x00000000}, // button text
        {0x80000014, 0x00FFFFFF}, // button highlight
        {0x80000010, 0x00808080}, // button shadow
        {0x80FFFFFF, 0x00000000}, // no such system colour
        {0x00FFC0C0, 0x00FFC0C0}, {0x00000000, 0x00000000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveColor(c.in), c.out) << std::hex << c.in;
}

TEST(Colors, ImagePixelsSwapToRgbOrderAndBack)
{
    // Red and blue trade places and alpha becomes FF: blue FF, green C0, red C0 turns into FF C0
    // C0 FF. The way back drops the alpha.
    EXPECT_EQ(ToImagePixel(0x00FFC0C0), 0xFFC0C0FFu); // (192, 192, 255)
    // A system colour reference is resolved before the swap.
    EXPECT_EQ(ToImagePixel(0x8000000F), 0xFFC0C0C0u);
    EXPECT_EQ(FromImagePixel(0xFFC0C0FFu), 0x00FFC0C0u);
}

TEST(Twips, RoundHalfEvenRoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        double in;
        int32_t out;
    };
    // Only exact halves go to the even neighbour; 1.4999 and 1.5001 round as usual. NaN gives 0,
    // and values beyond 32 bits stop at the nearest limit.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.4999, 1},
        {1.5001, 2},
        {127.5, 128},
        {-0.4, 0},
        {4140, 4140},
        {std::nan(""), 0},
        {1e20, std::numeric_limits<int32_t>::max()},
        {-1e20, std::numeric_limits<int32_t>::min()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Twips, TruncAndDivisionGoTowardsZero)
{
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(IntDiv(-7, 2), -3);
    EXPECT_EQ(IntDiv(7, 0), 0);
    // The true quotient, 2147483648, does not fit in 32 bits, and the plain C++ division would be
    // undefined, so the result is held at the maximum.
    EXPECT_EQ(IntDiv(std::numeric_limits<int32_t>::min(), -1), std::numeric_limits<int32_t>::max());
    // Stored twips to pixels: both operands rounded first.
    EXPECT_EQ(DivRounded(-225, 15), -15);
    EXPECT_EQ(DivRounded(50, 15), 3);
    EXPECT_EQ(DivRounded(2130, 15), 142);
    // Dividing before rounding would give 3 here, so this case shows the order of the two steps.
    EXPECT_EQ(DivRounded(7.5, 2.5), 4); // 8 \ 2
}

TEST(Twips, TwipsPerPixelFollowTheScreenUnlessFixed)
{
    // The offscreen test screen has 96 logical DPI.
    FollowScreenTwipsPerPixel();
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 15);
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 15);
    // Different values for the two axes would reveal a mix-up between them.
    FixTwipsPerPixel(12, 10);
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 12);
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 10);
    // Later tests in the same process would otherwise still see 12 and 10.
    FollowScreenTwipsPerPixel();
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 15);
}
