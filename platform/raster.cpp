// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform::raster {
int PixelIndex(double v)
{
    constexpr double kLimit = 1 << 30;
    if (!(v > -kLimit))
        return -(1 << 30);
    return v > kLimit ? 1 << 30 : static_cast<int>(v);
}

namespace {

// The image's pixels, taken once per shape: asking the image for a scan line
// checks for sharing every time.
class Canvas
{
public:
    explicit Canvas(QImage &image)
        : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height())
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }

    void span(int y, int x0, int x1, uint32_t pixel) const
    {
        if (y < 0 || y >= height_)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_ - 1);
        if (x0 > x1)
            return;
        auto *row = reinterpret_cast<uint32_t *>(bits_ + y * stride_);
        std::fill(row + x0, row + x1 + 1, pixel);
    }

    // The pixels of row y whose centres lie in [lo, hi].
    void realSpan(int y, double lo, double hi, uint32_t pixel) const
    {
        if (lo > hi)
            return;
        span(y, PixelIndex(std::ceil(lo - kEdgeSlack)), PixelIndex(std::floor(hi + kEdgeSlack)), pixel);
    }

private:
    uchar *bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

int FirstRow(double top)
{
    return PixelIndex(std::ceil(top - kEdgeSlack));
}

int LastRow(double bottom)
{
    return PixelIndex(std::floor(bottom + kEdgeSlack));
}

// Half the width of the ellipse (a, b) at height dy from its centre, or -1
// when the row misses it.
double HalfChord(double a, double b, double dy)
{
    if (a < 0 || b < 0 || std::fabs(dy) > b + kEdgeSlack)
        return -1;
    if (b == 0)
        return a;
    const double q = dy / b;
    return a * std::sqrt(std::max(0.0, 1 - q * q));
}

} // namespace

void ThinLine(QImage &image, QPoint from, QPoint to, uint32_t pixel)
{
    // The classic stepping line: along the major axis one pixel per step,
    // the minor coordinate of step i being round-half-up(minor * i / major).
    // Written in closed form so that only the steps that land inside the
    // image are visited, however far outside the end points lie.
    const Canvas canvas(image);
    const int64_t dx = int64_t{to.x()} - from.x();
    const int64_t dy = int64_t{to.y()} - from.y();
    const auto ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
    const auto ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
    const bool xMajor = ax >= ay;
    const uint64_t major = xMajor ? ax : ay;
    const uint64_t minor = xMajor ? ay : ax;
    if (major == 0)
        return;
    const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? from.x() : from.y();
    const int64_t minorStart = xMajor ? from.y() : from.x();
    const int64_t extent = xMajor ? canvas.width() : canvas.height();
    const auto last = static_cast<int64_t>(major - 1); // the end point itself is left out
    const int64_t first = std::max<int64_t>(0, majorStep > 0 ? -majorStart : majorStart - (extent - 1));
    const int64_t stop = std::min(last, majorStep > 0 ? extent - 1 - majorStart : majorStart);
    for (int64_t i = first; i <= stop; ++i) {
        const uint64_t p = minor * static_cast<uint64_t>(i); // below 2^64: both factors are below 2^32
        const uint64_t k = p / major + (2 * (p % major) >= major ? 1 : 0);
        const int64_t along = majorStart + majorStep * i;
        const int64_t across = minorStart + minorStep * static_cast<int64_t>(k);
        if (across < INT32_MIN || across > INT32_MAX)
            continue;
        const auto x = static_cast<int>(xMajor ? along : across);
        const auto y = static_cast<int>(xMajor ? across : along);
        canvas.span(y, x, x, pixel);
    }
}

void SteppedLine(QImage &image, QPointF from, QPointF to, double thickness, uint32_t pixel)
{
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return;
    const Canvas canvas(image);
    // Counted along the axes with the line running towards larger values:
    // index k along is image coordinate alongSign * k, likewise across.
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const int alongSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int acrossSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const double a0 = alongSign * (xMajor ? from.x() : from.y());
    const double a1 = alongSign * (xMajor ? to.x() : to.y());
    const double b0 = acrossSign * (xMajor ? from.y() : from.x());
    const double b1 = acrossSign * (xMajor ? to.y() : to.x());
    const double slope = (b1 - b0) / (a1 - a0);
    const double h = thickness / 2;
    // The first pixel whose centre is at or after a computed edge, so that
    // the stretch from one edge to the next is half-open.
    const auto atOrAfter = [](double edge) { return PixelIndex(std::ceil(edge - kEdgeSlack)); };
    const auto after = [](double edge) { return PixelIndex(std::floor(edge + kEdgeSlack)) + 1; };
    const int extent = xMajor ? canvas.width() : canvas.height();
    const int first = std::max(atOrAfter(a0 - h), alongSign > 0 ? 0 : 1 - extent);
    const int last = std::min(atOrAfter(a1 - h) - 1, alongSign > 0 ? extent - 1 : 0);
    for (int k = first; k <= last; ++k) {
        const double b = b0 + (k - a0) * slope;
        const int lo = after(b - h), hi = after(b + h) - 1;
        const int along = alongSign * k;
        const int c0 = acrossSign > 0 ? lo : -hi, c1 = acrossSign > 0 ? hi : -lo;
        if (!xMajor) {
            canvas.span(along, c0, c1, pixel);
            continue;
        }
        for (int y = std::max(c0, 0); y <= std::min(c1, canvas.height() - 1); ++y)
            canvas.span(y, along, along, pixel);
    }
}

void WideLine(QImage &image, QPointF from, QPointF to, double width, uint32_t pixel)
{
    const Canvas canvas(image);
    const double r = width / 2;
    const double ax = from.x(), ay = from.y();
    const double dx = to.x() - ax, dy = to.y() - ay;
    const double len2 = dx * dx + dy * dy;
    // The straight part holds the points (ax + u, ay + v) within r of the
    // line through the segment whose projection falls on the segment. For a
    // row v both conditions bound u linearly: u = v * slope + offset.
    const double rl = r * std::sqrt(len2);
    const bool slanted = dy != 0, wide = dx != 0;
    const double perpSlope = slanted ? dx / dy : 0, perpHalf = slanted ? rl / std::fabs(dy) : 0;
    const double projSlope = wide ? -dy / dx : 0, projLength = wide ? len2 / dx : 0;
    const int y0 = std::max(FirstRow(std::min(ay, to.y()) - r), 0);
    const int y1 = std::min(LastRow(std::max(ay, to.y()) + r), canvas.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const QPointF &end : {from, to}) {
            const double half = HalfChord(r, r, y - end.y());
            if (half >= 0) {
                lo = std::min(lo, end.x() - half);
                hi = std::max(hi, end.x() + half);
            }
        }
        if (len2 > 0) {
            const double v = y - ay;
            double bandLo = -HUGE_VAL, bandHi = HUGE_VAL;
            if (slanted) {
                bandLo = v * perpSlope - perpHalf;
                bandHi = v * perpSlope + perpHalf;
            } else if (std::fabs(v) > r + kEdgeSlack) {
                bandLo = HUGE_VAL;
            }
            if (wide) {
                const double p = v * projSlope, q = p + projLength;
                bandLo = std::max(bandLo, std::min(p, q));
                bandHi = std::min(bandHi, std::max(p, q));
            } else if (v * dy < 0 || v * dy > len2) {
                bandLo = HUGE_VAL;
            }
            if (bandLo <= bandHi) {
                lo = std::min(lo, ax + bandLo);
                hi = std::max(hi, ax + bandHi);
            }
        }
        canvas.realSpan(y, lo, hi, pixel);
    }
}

void FillEllipse(QImage &image, QPointF c, double a, double b, uint32_t pixel)
{
    if (a < 0 || b < 0)
        return;
    const Canvas canvas(image);
    const int y0 = std::max(FirstRow(c.y() - b), 0);
    const int y1 = std::min(LastRow(c.y() + b), canvas.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        const double half = HalfChord(a, b, y - c.y());
        if (half >= 0)
            canvas.realSpan(y, c.x() - half, c.x() + half, pixel);
    }
}

QPointF EllipsePointAt(QPointF c, double a, double b, double angle)
{
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double denom = std::hypot(b * cs, a * sn);
    const double rho = denom > 0 ? a * b / denom : 0;
    return {c.x() + rho * cs, c.y() - rho * sn};
}

void EllipseBand(QImage &image, QPointF c, double a, double b, double width, uint32_t pixel,
                 double startAngle, double sweep)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    const double h = width / 2;
    const double ao = a + h, bo = b + h, ai = a - h, bi = b - h;
    if (ao < 0 || bo < 0)
        return;
    const Canvas canvas(image);
    const bool whole = sweep >= kTurn;
    const double start = std::fmod(std::fmod(startAngle, kTurn) + kTurn, kTurn);
    const auto inSweep = [&](int x, int y) {
        const double angle = std::atan2(c.y() - y, x - c.x());
        return std::fmod(angle - start + 2 * kTurn, kTurn) <= sweep + kEdgeSlack;
    };
    const auto put = [&](int y, double lo, double hi) {
        if (whole) {
            canvas.realSpan(y, lo, hi, pixel);
            return;
        }
        const int x0 = std::max(PixelIndex(std::ceil(lo - kEdgeSlack)), 0);
        const int x1 = std::min(PixelIndex(std::floor(hi + kEdgeSlack)), canvas.width() - 1);
        for (int x = x0; x <= x1; ++x)
            if (inSweep(x, y))
                canvas.span(y, x, x, pixel);
    };
    const int y0 = std::max(FirstRow(c.y() - bo), 0);
    const int y1 = std::min(LastRow(c.y() + bo), canvas.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        const double dy = y - c.y();
        const double outer = HalfChord(ao, bo, dy);
        if (outer < 0)
            continue;
        // Centres strictly inside the inner ellipse stay free.
        const double inner = (ai > 0 && bi > 0 && std::fabs(dy) < bi) ? HalfChord(ai, bi, dy) : -1;
        if (inner <= 0) {
            put(y, c.x() - outer, c.x() + outer);
            continue;
        }
        put(y, c.x() - outer, c.x() - inner);
        put(y, c.x() + inner, c.x() + outer);
    }
}

void FillBox(QImage &image, int left, int top, int right, int bottom, uint32_t pixel)
{
    const Canvas canvas(image);
    for (int y = std::max(top, 0); y <= std::min(bottom, canvas.height() - 1); ++y)
        canvas.span(y, left, right, pixel);
}

} // namespace platform::raster
