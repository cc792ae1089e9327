// SPDX-License-Identifier: GPL-3.0-or-later
// Centring a window on the screen.
#include "ui/screen.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks the centring arithmetic on its own, then real window placement on whatever screen the
// test runs with. The expected window positions are computed from that screen's size, so no fixed
// resolution is needed.
TEST(CentreForm, CentresTheOuterFrameKeepingHalfPixels)
{
    const struct
    {
        double screen, window, position;
    } cases[] = {{800, 400, 200}, {600, 300, 150}, {801, 400, 200.5}, {300, 400, -50}, {1280, 1280, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(CentredPosition(c.screen, c.window), c.position) << c.screen << " " << c.window;

    const auto [screenWidth, screenHeight] = GetScreenSize();
    ASSERT_GT(screenWidth, 0);
    QWidget window;
    window.resize(400, 300);
    CentreForm(window);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint((screenWidth - 400) / 2, (screenHeight - 300) / 2));
    // Fixed numbers for one known screen, (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150, check
    // the result independently of the formula above.
    if (screenWidth == 800 && screenHeight == 600) {
        EXPECT_EQ(window.pos(), QPoint(200, 150));
    }

    window.resize(screenWidth + 101, screenHeight + 40); // larger than the screen
    CentreForm(window);
    EXPECT_EQ(window.pos(), QPoint(-50, -20)) << "half of -101 is -50.5, which rounds to the even -50";
}

} // namespace
