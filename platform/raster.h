// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel-exact drawing of the shapes the surfaces need, straight into a
// 32-bit RGB image, without antialiasing. Coordinates are real numbers with
// each pixel's centre at whole coordinates: pixel (3, 4) is the point
// (3.0, 4.0). A pixel is set when its centre lies inside the shape, so the
// result does not depend on the paint engine. Everything is clipped to the
// image.

#include <QImage>
#include <QPoint>
#include <QPointF>

#include <cstdint>

namespace platform::raster {

// Widens every computed edge a little, so a pixel centre that lies exactly on
// an edge is not lost to rounding error in the edge's computation.
inline constexpr double kEdgeSlack = 1e-9;

// A pixel index from a computed edge. Edges of extreme shapes lie far beyond
// any image, where every index behaves alike; clamping keeps the conversion
// defined (NaN, from degenerate shapes, lands below every image too).
int PixelIndex(double v);

// A one-pixel line from `from` to `to`, `to` itself left out, so that lines
// drawn end to end set each joint pixel once.
void ThinLine(QImage &image, QPoint from, QPoint to, uint32_t pixel);

// ThinLine's line drawn `thickness` pixels thick, between real points (a
// surface drawn at a scale hands over its pixels' centres in device
// pixels, and its scale as the thickness). Along the longer axis: the pixels
// whose centres lie from half the thickness before `from` up to, but not
// including, half the thickness before `to` (before: against the direction
// of travel). Across it, at each of them: the pixels whose centres lie
// within half the thickness of the line, those exactly half the thickness
// behind it (in the direction the line climbs) left out. With thickness 1
// and whole-number ends these are exactly ThinLine's pixels.
void SteppedLine(QImage &image, QPointF from, QPointF to, double thickness, uint32_t pixel);

// A line of the given width with round ends: every pixel within width / 2 of
// the segment. A segment of length 0 is a dot.
void WideLine(QImage &image, QPointF from, QPointF to, double width, uint32_t pixel);

// The filled ellipse with centre c and semi-axes a and b, its boundary
// included. Nothing when a or b is negative.
void FillEllipse(QImage &image, QPointF c, double a, double b, uint32_t pixel);

// The band of the given width centred on the ellipse (c, a, b): the pixels
// inside the ellipse grown by width / 2 and not strictly inside the ellipse
// shrunk by width / 2. When sweep is below 2 pi, only the pixels whose
// direction from c lies between startAngle and startAngle + sweep
// (radians, counter-clockwise on the screen, 0 pointing right) are set.
void EllipseBand(QImage &image, QPointF c, double a, double b, double width, uint32_t pixel,
                 double startAngle = 0, double sweep = 7);

// The point of the ellipse (c, a, b) on the ray from c at `angle` (radians,
// counter-clockwise on the screen, 0 pointing right).
QPointF EllipsePointAt(QPointF c, double a, double b, double angle);

// Pixels left..right, top..bottom, all included.
void FillBox(QImage &image, int left, int top, int right, int bottom, uint32_t pixel);

} // namespace platform::raster
