// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>
#include <optional>

namespace platform {
namespace {

// Supplies twips-per-pixel ratios and saturating integer arithmetic. Both ratio functions look
// first at the shared override g_fixed; while it is empty they ask the screen again on each call.
// RoundHalfEven and Trunc pass through Saturate, and DivRounded chains RoundHalfEven into IntDiv.
struct FixedScale
{
    double x;
    double y;
};

std::optional<FixedScale> g_fixed;

double ScreenDpi(bool horizontal)
{
    // The cast also gives null when no application object exists, so the screen is queried only
    // under a GUI application.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return 96;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96;
}

int32_t Saturate(double whole)
{
    if (std::isnan(whole))
        return 0;
    // Limits are tested before the cast because converting an out-of-range double to int32_t is
    // undefined.
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

} // namespace

double TwipsPerPixelX()
{
    return g_fixed ? g_fixed->x : kTwipsPerInch / ScreenDpi(true);
}

double TwipsPerPixelY()
{
    return g_fixed ? g_fixed->y : kTwipsPerInch / ScreenDpi(false);
}

void FixTwipsPerPixel(double x, double y)
{
    g_fixed = FixedScale{x, y};
}

void FollowScreenTwipsPerPixel()
{
    g_fixed.reset();
}

int32_t RoundHalfEven(double x)
{
    // The IEEE remainder picks the nearest whole multiple with ties to even,
    // whatever rounding mode the process is in.
    if (std::isinf(x))
        return Saturate(x);
    // 2.5 leaves 0.5 and gives 2; 3.5 leaves -0.5 and gives 4. Infinity would leave NaN, hence the
    // early return.
    return Saturate(x - std::remainder(x, 1.0));
}

int32_t Trunc(double x)
{
    return Saturate(std::trunc(x));
}

int32_t IntDiv(int32_t a, int32_t b)
{
    if (b == 0)
        return 0;
    if (b == -1) // the one quotient that can leave the range
        return a == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -a;
    return a / b;
}

// Rounding the divisor first matters: 60 / 7.5 becomes 60 / 8 = 7, and a divisor of 0.5 becomes 0,
// giving 0.
int32_t DivRounded(double a, double b)
{
    return IntDiv(RoundHalfEven(a), RoundHalfEven(b));
}

} // namespace platform
