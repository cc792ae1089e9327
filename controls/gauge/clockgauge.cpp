// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/gauge/clockgauge.h"

#include "controls/gauge/clockgaugeaccessible.h"
#include "controls/gauge/gaugemath.h"
#include "controls/surfacescale.h"
#include "controls/windowmask.h"
#include "platform/twips.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <limits>

using platform::BackStyle;
using platform::ColorValue;
using platform::FillStyle;
using platform::RoundHalfEven;

namespace {

// The surface's own properties as a new surface has them; they are also
// what a gauge stores as nothing.
constexpr ColorValue kDefaultBackColor = 0x8000000F;
constexpr ColorValue kDefaultMaskColor = 0x8000000F;

// Coordinates are summed in 64 bits and pass through here on their way to the surface. Without the
// clamp, a centre near the int32 limit would wrap to the opposite side: 2147483647 + 1 stays
// 2147483647.
int32_t Saturated(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

ClockGauge::ClockGauge(QWidget *parent) : QWidget(parent)
{
    // The two picture surfaces get their own auto-size setting before create() runs, because
    // stretchInto() and AutoSizeToPicture() read the size of a picture from the surface that holds
    // it.
    InstallClockGaugeAccessibility();
    backPicture_.setAutoSize(true);
    maskPicture_.setAutoSize(true);
    create();
}

// Stands in the property table as the default of Font, so the default follows the parent widget,
// or the application when there is no parent, instead of being a constant.
platform::FontDesc ClockGauge::ambientFont() const
{
    const QFont font = parentWidget() ? parentWidget()->font() : QApplication::font();
    return platform::FontDesc::fromQFont(font, platform::TwipsPerPixelY());
}

QSize ClockGauge::innerSize() const
{
    // The border is taken off on both sides: a 100 x 80 widget with a border of 1 leaves 98 x 78.
    // This is the size of surface_, while paintEvent() and updateWindowMask() add the border back
    // as an offset.
    return size() - QSize(2 * borderPixels(), 2 * borderPixels());
}

// ---------------------------------------------------------------- host entry points

const ClockGauge::Table &ClockGauge::properties()
{
    using T = Table;
    using G = ClockGauge;
    using F = Fields;
    using controls::Unit;
    // In the order a window definition stores them.
    // clang-format off
    static const Table table(&ClockGauge::m_, {&ClockGauge::Repaint, &ClockGauge::refit, &ClockGauge::propertyChanged}, {
        // store name          getter                  kept in                 default            on change                     unit
        {"Min",                &G::Min,                &F::Min,                0,                 T::Redraw},
        {"Max",                &G::Max,                &F::Max,                100,               T::Redraw},
        {"Value",              &G::Value,              &F::Value,              50,                T::Redraw},
        {"BackColor",          &G::BackColor,          &G::keepBackColor,      kDefaultBackColor, T::Redraw},
        {"StartColor",         &G::StartColor,         &G::keepStartColor,     0x000000C0u,       T::Redraw},
        {"MidColor",           &G::MidColor,           &G::keepMidColor,       0x0000FFFFu,       T::RedrawIf(&G::midColorBlends)},
        {"EndColor",           &G::EndColor,           &G::keepEndColor,       0x0000C000u,       T::RedrawIf(&G::blends)},
        {"CircleColor",        &G::CircleColor,        &F::CircleColor,        0x8000000Fu,       T::RedrawIf(&G::ShowCircle)},
        {"BorderColor",        &G::BorderColor,        &F::BorderColor,        0x00000000u,       T::RedrawIf(&G::ShowBorder)},
        {"TextColor",          &G::TextColor,          &F::TextColor,          0x00FFFFFFu,       T::RedrawIf(&G::ShowValue)},
        {"NeedleColor",        &G::NeedleColor,        &F::NeedleColor,        0x80000012u,       T::RedrawIf(&G::ShowNeedle)},
        {"TextShadowColor",    &G::TextShadowColor,    &F::TextShadowColor,    0x00808080u,       T::RedrawIf(&G::shadowShows)},
        {"TickColor",          &G::TickColor,          &F::TickColor,          0x00000000u,       T::RedrawIf(&G::ticksShow)},
        {"MaskColor",          &G::MaskColor,          &G::keepMaskColor,      kDefaultMaskColor},
        {"Tricolor",           &G::Tricolor,           &F::Tricolor,           true,              T::RedrawIf(&G::blends)},
        {"Fade",               &G::Fade,               &F::Fade,               false,             T::Redraw},
        {"Border",             &G::ShowBorder,         &F::ShowBorder,         true,              T::Redraw},
        {"Clockwise",          &G::Clockwise,          &F::Clockwise,          true,              T::Redraw},
        {"ShowZeroLine",       &G::ShowZeroLine,       &F::ShowZeroLine,       false,             T::RedrawIf(&G::atMin)},
        {"Gradient",           &G::Gradient,           &F::Gradient,           true,              T::Redraw},
        {"ShowValue",          &G::ShowValue,          &F::ShowValue,          false,             T::Redraw},
        {"TextShadow",         &G::TextShadow,         &F::TextShadow,         false,             T::RedrawIf(&G::ShowValue)},
        {"AutoSize",           &G::AutoSize,           &F::AutoSize,           true,              T::Resize | T::RedrawIf(&G::AutoSize)},
        {"ShowNeedle",         &G::ShowNeedle,         &F::ShowNeedle,         false},
        {"ShowArc",            &G::ShowArc,            &F::ShowArc,            true},
        {"ShowCircle",         &G::ShowCircle,         &F::ShowCircle,         true,              T::Redraw},
        {"ShowValueAsPercent", &G::ShowValueAsPercent, &F::ShowValueAsPercent, false,             T::RedrawIf(&G::ShowValue)},
        {"AutoMask",           &G::AutoMask,           &F::AutoMask,           false},
        {"OffsetAngle",        &G::OffsetAngle,        &F::OffsetAngle,        0,                 T::Redraw},
        {"Span",               &G::Span,               &F::Span,               360,               T::Redraw},
        {"BorderWidth",        &G::BorderWidth,        &F::BorderWidth,        1,                 T::Resize | T::RedrawIf(&G::ShowBorder)},
        {"TickSize",           &G::TickSize,           &F::TickSize,           4,                 T::Resize | T::RedrawIf(&G::ticksShow)},
        {"TickFrequency",      &G::TickFrequency,      &F::TickFrequency,      10.0f,             T::RedrawIf(&G::ticksShow)},
        {"TickWidth",          &G::TickWidth,          &F::TickWidth,          1,                 T::RedrawIf(&G::ticksShow)},
        {"XCenter",            &G::XCenter,            &F::XCenter,            50,                T::Redraw,                    Unit::TwipsX},
        {"YCenter",            &G::YCenter,            &F::YCenter,            50,                T::Redraw,                    Unit::TwipsY},
        {"Radius",             &G::Radius,             &F::Radius,             25,                T::Redraw,                    Unit::TwipsX},
        {"TextOffsetX",        &G::TextOffsetX,        &F::TextOffsetX,        0,                 T::RedrawIf(&G::ShowValue),   Unit::TwipsX},
        {"TextOffsetY",        &G::TextOffsetY,        &F::TextOffsetY,        0,                 T::RedrawIf(&G::ShowValue),   Unit::TwipsY},
        {"TextShadowXOffset",  &G::TextShadowXOffset,  &F::TextShadowXOffset,  1,                 T::RedrawIf(&G::shadowShows), Unit::TwipsX},
        {"TextShadowYOffset",  &G::TextShadowYOffset,  &F::TextShadowYOffset,  1,                 T::RedrawIf(&G::shadowShows), Unit::TwipsY},
        {"Font",               &G::Font,               &G::keepFont,           &G::ambientFont,   T::Redraw},
        {"Picture",            &G::Picture,            &G::keepPicture,        platform::Picture()},
        {"MaskPicture",        &G::MaskPicture,        &G::keepMaskPicture,    platform::Picture()},
        {"TickStyle",          &G::TickStyle,          &F::TickStyle,          0,                 T::Resize | T::Redraw},
        {"TickPosition",       &G::TickPosition,       &F::TickPosition,       0,                 T::Resize | T::RedrawIf(&G::ticksShow)},
        {"Inset",              &G::Inset,              &G::keepInset,          false},
        {"UseMask",            &G::UseMask,            &G::keepUseMask,        false},
    });
    // clang-format on
    return table;
}

// The getter serves as the key that picks the row of the table, and the row decides what is kept,
// refitted, redrawn and reported. Setters adjust the value first and then hand it over here.
template <class R, class V> void ClockGauge::change(Table::Getter<R> property, const V &value)
{
    properties().change(*this, property, value);
}

void ClockGauge::create()
{
    // Has to come first: it writes the table's defaults, which are 50, 50 and 25 for the centre
    // and radius, and the zeros below then replace them.
    properties().reset(*this);
    // AutoSize, on by default, places the gauge at the first resize.
    m_.XCenter = 0;
    m_.YCenter = 0;
    m_.Radius = 0;
    ApplyPictures();
}

void ClockGauge::load(const platform::PropertyBag &bag)
{
    // Rows kept through a method, such as keepStartColor(), bring their derived state up to date
    // as they load, so the resolved colours match the loaded ones. Pictures are loaded into their
    // own surfaces and still have to be stretched onto the drawing surface.
    properties().load(*this, bag);
    ApplyPictures();
    // The border changes the drawing area; the host's next resize fits the
    // gauge and the pictures to it.
    surface_.resize(innerSize());
    // The table row of AutoMask keeps just the flag. Calling the setter with the value already
    // loaded sets the mask colour and the transparent style that go with it, and ends in a
    // Repaint(). It runs after the load because it reads the loaded background colour.
    setAutoMask(m_.AutoMask);
}

void ClockGauge::save(platform::PropertyBag &bag) const
{
    properties().save(*this, bag);
}

// ---------------------------------------------------------------- drawing

// What the layers of one drawing share.
struct ClockGauge::Layout
{
    // Turns an angle and a radius into a point; it carries the centre, the offset angle and the
    // direction, so the layers work with plain gauge angles that start at 0.
    gauge::GaugeFrame frame;
    gauge::ColorRamp ramp;
    // Derived from the radius alone and shared by the face, the sector and the needle, which are
    // all made of lines from the centre.
    int16_t arcPenWidth;
    int32_t innerRadius; // inside the border
    // In degrees from the gauge's zero, before the offset angle and the direction are applied.
    int32_t valueAngle;  // where the value sector ends
    float reached;       // the fraction of the whole range reached, for colouring by the value
};

namespace {

// A line from the centre out to radius r at a gauge angle.
void Radial(platform::Surface &s, const gauge::GaugeFrame &frame, int32_t r, int32_t angle)
{
    const QPoint p = gauge::PointAtAngle(frame, r, angle);
    s.moveTo(frame.XCenter, frame.YCenter);
    s.lineTo(p.x(), p.y());
}

// The bounding box of the gauge's circle, as ellipse() and arc() take it.
QRect CircleBox(int32_t xCenter, int32_t yCenter, int32_t radius)
{
    // Built from two corner points because right() and bottom() then return exactly the values
    // given; a QRect made from a width would return one less. Centre 50 and radius 25 give 25 to
    // 76, the far edge lying one past the last pixel of the circle.
    return QRect(QPoint(Saturated(int64_t{xCenter} - radius), Saturated(int64_t{yCenter} - radius)),
                 QPoint(Saturated(int64_t{xCenter} + radius + 1), Saturated(int64_t{yCenter} + radius + 1)));
}

} // namespace

// Works out once per drawing what several layers need, so that they agree on angles and radii. The
// fraction f is of a full turn, not of the span: with Span 180, an f of 0.25 gives a valueAngle of
// 90 and a reached of 360 / 180 * 0.25 = 0.5. The division relies on setSpan() keeping Span at 45
// or more.
ClockGauge::Layout ClockGauge::layout() const
{
    const float f = gauge::ValueFraction(m_.Value, m_.Min, m_.Max, m_.Span);
    return Layout{
        .frame = {m_.XCenter, m_.YCenter, m_.OffsetAngle, m_.Clockwise},
        .ramp = {m_.Tricolor, m_.StartRGB, m_.MidRGB, m_.EndRGB},
        .arcPenWidth = gauge::ArcPenWidth(m_.Radius),
        .innerRadius = gauge::InnerRadius(m_.Radius, m_.ShowBorder, m_.BorderWidth),
        .valueAngle = RoundHalfEven(f * 360.0f),
        .reached = static_cast<float>(360.0 / m_.Span * f),
    };
}

void ClockGauge::Repaint()
{
    // A hidden gauge only notes that it is out of date. However many properties change meanwhile,
    // a single drawing follows, made by showEvent() or by the first reader of surface().
    if (isVisible())
        draw();
    else
        drawingPending_ = true;
}

const platform::Surface &ClockGauge::surface() const
{
    // What a reader gets is the drawing that the Repaint() left pending
    // would have made: the drawing is the gauge's state, brought up to date.
    if (drawingPending_)
        const_cast<ClockGauge *>(this)->draw();
    // The reference is to the live surface, so a later drawing shows through it; copy the image to
    // keep a state.
    return surface_;
}

void ClockGauge::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (drawingPending_)
        draw();
}

// Paints the layers back to front, each over the one before: face, sector, border, ticks, needle,
// text. The order decides what covers what, so moving a call changes the picture. applyAutoMask()
// takes a snapshot and has to follow the last layer, and the window mask is derived from the
// finished surface.
void ClockGauge::draw()
{
    drawingPending_ = false;
    // Set before anything is drawn, and the value event() later compares with to tell whether the
    // drawing still suits the screen.
    surface_.setScale(controls::SurfaceScale(*this));
    const Layout l = layout();
    drawBackground();
    drawFace(l);
    drawSector(l);
    drawBorder(l);
    drawTicks(l);
    drawNeedle(l);
    drawText();
    applyAutoMask();
    // Only schedules a paintEvent(), which copies the finished surface to the widget.
    update();
    updateWindowMask();
}

void ClockGauge::drawBackground()
{
    // With AutoMask on, the surface's picture is the previous drawing. Left in place it would stay
    // beneath the new one, and an old needle or sector would still be seen.
    if (m_.AutoMask)
        surface_.setPicture({}); // last time's drawing, installed again by applyAutoMask()
    surface_.clear();
}

// The face: the area above the value. A line and its twin a full turn
// further cover the same pixels, so at most one turn of lines is drawn.
void ClockGauge::drawFace(const Layout &l)
{
    platform::Surface &s = surface_;
    // The full circle's outline is drawn in this pen.
    s.setPenColor(m_.ShowBorder ? m_.BorderColor : m_.CircleColor);
    // Without a border the outline is one pixel wide and in the face's own colour, so it merges
    // with the fill.
    s.setPenWidth(m_.ShowBorder ? m_.BorderWidth : 1);
    // A face in the background colour could not be told from the cleared surface, so the work is
    // saved. The later layers set their own pens and do not depend on what this method leaves
    // behind.
    if (!m_.ShowCircle || m_.CircleColor == s.backColor())
        return;
    // A full turn is drawn as one filled ellipse; the sector is then painted over it, so the face
    // need not leave room for the value.
    if (m_.Span == 360) {
        s.setFillColor(m_.CircleColor);
        s.setFillStyle(FillStyle::Solid);
        const QRect box = CircleBox(m_.XCenter, m_.YCenter, m_.Radius);
        s.ellipse(box.left(), box.top(), box.right(), box.bottom());
        return;
    }
    s.setPenWidth(l.arcPenWidth);
    s.setPenColor(m_.CircleColor);
    // With the sector shown, the face starts where the sector ends; without it, the face fills the
    // span from 0.
    const int32_t start = m_.ShowArc ? l.valueAngle : 0;
    // Runs from the far end down to start. With Span 270 and a value angle of 90 it draws 270 to
    // 90, 181 lines; a start beyond Span draws nothing. The sum is made in 64 bits so that a very
    // large value angle cannot overflow.
    for (int64_t d = std::min<int64_t>(m_.Span, int64_t{start} + 359); d >= start; --d)
        Radial(s, l.frame, l.innerRadius, static_cast<int32_t>(d));
}

// The value sector, one line per degree; the later of two twins wins.
void ClockGauge::drawSector(const Layout &l)
{
    // At the minimum there is no sector to show, unless ShowZeroLine asks for a mark; with a value
    // angle of 0 the loop below then draws the single line at 0.
    if (!m_.ShowArc || (m_.Value <= m_.Min && !m_.ShowZeroLine))
        return;
    platform::Surface &s = surface_;
    s.setPenWidth(l.arcPenWidth);
    // The pen for a sector of one colour: with Fade the colour the value has reached on the ramp,
    // otherwise the start colour. With Gradient on, the loop replaces it for each line.
    s.setPenColor(m_.Fade ? gauge::ColorAtFraction(l.ramp, l.reached) : m_.StartRGB);
    // At most the last 360 degrees are drawn. A value angle of 400 starts at 41, because the lines
    // for 0 to 40 would be covered by those for 360 to 400.
    for (int64_t d = std::max<int64_t>(0, int64_t{l.valueAngle} - 359); d <= l.valueAngle; ++d) {
        // Each line is coloured by its own place in the span rather than by the value: with Span
        // 180 the line at 90 has the colour of fraction 0.5. A rising value therefore adds lines
        // without recolouring those already there.
        if (m_.Gradient)
            s.setPenColor(
                gauge::ColorAtFraction(l.ramp, static_cast<float>(static_cast<double>(d) / m_.Span)));
        // Lines stop at the inner radius, which leaves the ring for the border free.
        Radial(s, l.frame, l.innerRadius, static_cast<int32_t>(d));
    }
}

void ClockGauge::drawBorder(const Layout &l)
{
    if (!m_.ShowBorder)
        return;
    platform::Surface &s = surface_;
    s.setPenColor(m_.BorderColor);
    s.setPenWidth(m_.BorderWidth);
    const QRect box = CircleBox(m_.XCenter, m_.YCenter, m_.Radius);
    // Drawn after the face and the sector, so the fill has to be transparent; a solid one would
    // cover both.
    if (m_.Span == 360) {
        s.setFillStyle(FillStyle::Transparent);
        s.ellipse(box.left(), box.top(), box.right(), box.bottom());
        return;
    }
    // For a partial span the border is an arc between the two ends of the gauge. Which of the two
    // possible arcs is drawn depends on the order of the end points, and reversing the direction
    // of the gauge reverses that order.
    const QPoint atSpan = gauge::PointAtAngle(l.frame, l.innerRadius, m_.Span);
    const QPoint atZero = gauge::PointAtAngle(l.frame, l.innerRadius, 0);
    const QPoint a = m_.Clockwise ? atSpan : atZero;
    const QPoint b = m_.Clockwise ? atZero : atSpan;
    s.arc(box.left(), box.top(), box.right(), box.bottom(), a.x(), a.y(), b.x(), b.y());
}

void ClockGauge::drawTicks(const Layout &l)
{
    if (m_.TickStyle == 0)
        return;
    platform::Surface &s = surface_;
    s.setPenWidth(m_.TickWidth);
    s.setPenColor(m_.TickColor);
    s.setFillColor(m_.TickColor);
    // Styles 2 and 4 are the filled forms of the ellipse and the rectangle, 3 and 5 the hollow
    // ones. Style 1 is a line and takes no fill.
    s.setFillStyle(m_.TickStyle == 2 || m_.TickStyle == 4 ? FillStyle::Solid : FillStyle::Transparent);
    // r1 is the radius at which a mark is centred or a line tick begins; r2 is the other end and
    // matters for line ticks alone.
    const auto [r1, r2] = gauge::TickRadii(m_.TickStyle, m_.TickPosition, l.innerRadius, m_.TickSize);
    // Kept as a fraction so that odd sizes keep their full width: size 5 gives 2.5, not 2.
    const double h = m_.TickSize / 2.0;
    for (const int32_t ang : gauge::TickAngles(m_.TickFrequency, m_.Min, m_.Max, m_.Span)) {
        const QPoint p = gauge::PointAtAngle(l.frame, r1, ang);
        // Adding 0.5 before truncating rounds positive coordinates to the nearest pixel. Around x
        // = 100, size 4 gives 98 to 102 and size 5 gives 98 to 103, so the box is as wide as
        // TickSize in both cases.
        const int left = platform::Trunc(p.x() - h + 0.5);
        const int top = platform::Trunc(p.y() - h + 0.5);
        const int right = platform::Trunc(h + p.x() + 0.5);
        const int bottom = platform::Trunc(h + p.y() + 0.5);
        switch (m_.TickStyle) {
        case 1: {
            const QPoint q = gauge::PointAtAngle(l.frame, r2, ang);
            s.moveTo(p.x(), p.y());
            s.lineTo(q.x(), q.y());
            break;
        }
        case 2:
        case 3:
            s.ellipse(left, top, right, bottom);
            break;
        case 4:
        case 5:
            s.rectangle(left, top, right, bottom);
            break;
        // Style numbers outside 1 to 5 draw no marks.
        default:
            break;
        }
    }
}

void ClockGauge::drawNeedle(const Layout &l)
{
    if (!m_.ShowNeedle)
        return;
    // Set again here, because the border and the ticks have changed the pen since the sector was
    // drawn.
    surface_.setPenWidth(l.arcPenWidth);
    // Without the sector, the needle shows the value's colour.
    surface_.setPenColor(!m_.ShowArc && (m_.Fade || m_.Gradient) ? gauge::ColorAtFraction(l.ramp, l.reached)
                                                                 : m_.NeedleColor);
    Radial(surface_, l.frame, l.innerRadius, l.valueAngle);
}

void ClockGauge::drawText()
{
    if (!m_.ShowValue)
        return;
    platform::Surface &s = surface_;
    const QString text = gauge::ValueText(m_.Value, m_.Min, m_.Max, m_.ShowValueAsPercent);
    // Measured from the text about to be drawn, since its width changes with the value and with
    // the percent form.
    const QSize size = s.textSize(text);
    // Centres the text on the gauge and then shifts it by the offset: centre 60, offset 5 and a
    // width of 24 give 60 + 5 - 12 = 53. The sum stays in 64 bits until Saturated() brings it into
    // range.
    const int64_t x = int64_t{m_.XCenter} + m_.TextOffsetX - platform::IntDiv(size.width(), 2);
    const int64_t y = int64_t{m_.YCenter} + m_.TextOffsetY - platform::IntDiv(size.height(), 2);
    // The shadow goes first so that the text itself lies on top where the two overlap.
    if (m_.TextShadow) {
        s.setPenColor(m_.TextShadowColor);
        s.textOut(Saturated(x + m_.TextShadowXOffset), Saturated(y + m_.TextShadowYOffset), text);
    }
    s.setPenColor(m_.TextColor);
    s.textOut(Saturated(x), Saturated(y), text);
}

// Everything still in the background colour becomes see-through.
void ClockGauge::applyAutoMask()
{
    if (!m_.AutoMask)
        return;
    // The one snapshot serves twice: as mask picture it tells which pixels equal the mask colour,
    // which setAutoMask() and setBackColor() keep equal to the background, and as picture it
    // supplies what is shown. drawBackground() takes the picture out again before the next
    // drawing.
    const platform::Picture drawing(surface_.image());
    surface_.setMaskPicture(drawing);
    surface_.setPicture(drawing);
}

bool ClockGauge::event(QEvent *event)
{
    // The base class goes first, so that handlers such as showEvent() have run, and perhaps
    // already redrawn at the new scale, before the scales are compared.
    const bool handled = QWidget::event(event);
    // Redraws only when the ratio really differs, as not every event that may change the scale
    // does so. Repaint() rather than draw() keeps a hidden gauge from drawing.
    if (controls::MayChangeScale(*event) && surface_.scale() != controls::SurfaceScale(*this))
        Repaint();
    return handled;
}

void ClockGauge::paintEvent(QPaintEvent *)
{
    // Nothing of the gauge is drawn here: the surface already holds it, so uncovering the window
    // costs one image copy.
    QPainter painter(this);
    if (inset_) {
        // A sunken single line: shadow above and left, highlight below and
        // right, each a row or column of whole pixels at any ratio.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        const auto line = [&](QPoint from, QPoint to, int colour) {
            painter.fillRect(QRect(from, to).normalized(),
                             QColor::fromRgb(platform::ToImagePixel(platform::SysColorRef(colour))));
        };
        line(r.topLeft(), r.topRight(), platform::kColorButtonShadow);
        line(r.topLeft(), r.bottomLeft(), platform::kColorButtonShadow);
        line(r.bottomLeft(), r.bottomRight(), platform::kColorButtonHighlight);
        line(r.topRight(), r.bottomRight(), platform::kColorButtonHighlight);
    }
    painter.drawImage(borderPixels(), borderPixels(), surface_.image());
}

void ClockGauge::updateWindowMask()
{
    // The region is in the surface's coordinates, and the offset moves it to the widget's, past
    // the border.
    controls::ApplyVisibleRegion(*this, surface_.visibleRegion(), QPoint(borderPixels(), borderPixels()));
}

// ---------------------------------------------------------------- sizing and pictures

void ClockGauge::CenterAndSize()
{
    // The placement is computed in twips, hence the conversion of both the inner and the outer
    // size; Placement comes back in the units of the fields that the drawing reads.
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    const QSize inner = innerSize();
    gauge::PlacementInput in;
    in.innerWidth = inner.width() * tppX;
    in.innerHeight = inner.height() * tppY;
    in.outerWidth = width() * tppX;
    in.outerHeight = height() * tppY;
    in.tppX = tppX;
    in.tppY = tppY;
    in.BorderWidth = m_.BorderWidth;
    in.TickStyle = m_.TickStyle;
    in.TickPosition = m_.TickPosition;
    in.TickSize = m_.TickSize;
    const gauge::Placement p = gauge::CenterAndSize(in);
    // Written straight to the fields, without change(), so nothing is redrawn or reported from
    // here. Callers see to the redraw: handleResize() repaints at its end, and refit() leaves it
    // to the property table.
    m_.XCenter = p.XCenter;
    m_.YCenter = p.YCenter;
    m_.Radius = p.Radius;
}

void ClockGauge::resizeEvent(QResizeEvent *)
{
    handleResize();
}

void ClockGauge::handleResize()
{
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    // The surface comes first, then the placement, the stretched pictures and the drawing, each
    // step using the results of those before it.
    surface_.resize(innerSize());
    if (m_.AutoSize)
        CenterAndSize();
    // Goes through whole twips and back to pixels: at 15 twips per pixel a width of 101 becomes
    // 1515, less 30 for an inset border 1485, which is 99 pixels.
    double w = RoundHalfEven(width() * tppX);
    double h = RoundHalfEven(height() * tppY);
    if (inset_) {
        w = RoundHalfEven(w - 2 * tppX);
        h = RoundHalfEven(h - 2 * tppY);
    }
    // A control too small for its border gives an empty scratch area; the
    // stretched pictures are then empty too.
    stretchSize_ = QSize(RoundHalfEven(w / tppX), RoundHalfEven(h / tppY));
    // Without pictures there is nothing to stretch, and the scratch surface is left alone.
    if (!backPicture_.picture().isNull() || !maskPicture_.picture().isNull())
        ApplyPictures();
    Repaint();
}

void ClockGauge::stretchInto(const platform::Surface &source)
{
    // Made at this size only here: a gauge without pictures never needs it.
    stretchScratch_.resize(stretchSize_);
    if (stretchScratch_.stretchMode() != platform::kStretchHalftone)
        stretchScratch_.setStretchMode(platform::kStretchHalftone);
    // The whole source is mapped onto the whole scratch area, so a picture is distorted when its
    // proportions differ from the gauge's. The result is valid until the next call, because both
    // pictures share this scratch surface.
    stretchScratch_.stretchBlt(0, 0, stretchScratch_.width(), stretchScratch_.height(), source, 0, 0,
                               source.width(), source.height(), platform::kRopSrcCopy);
}

// Stretches from the untouched originals each time, so repeated resizing does not blur a picture
// further. A null picture is passed over and whatever the surface holds stays; setPicture() and
// setMaskPicture() therefore clear it themselves.
void ClockGauge::ApplyPictures()
{
    if (!backPicture_.picture().isNull()) {
        stretchInto(backPicture_);
        surface_.setPicture(platform::Picture(stretchScratch_.image()));
    }
    if (!maskPicture_.picture().isNull()) {
        stretchInto(maskPicture_);
        surface_.setMaskPicture(platform::Picture(stretchScratch_.image()));
    }
}

void ClockGauge::AutoSizeToPicture()
{
    if (backPicture_.picture().isNull())
        return;
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    double h = RoundHalfEven(backPicture_.height() * tppY);
    double w = RoundHalfEven(backPicture_.width() * tppX);
    // The border lies outside the drawing area, so the widget has to be larger than the picture by
    // one pixel on each side: at 15 twips per pixel a 64 x 48 picture needs 66 x 50.
    if (inset_) {
        h = RoundHalfEven(2 * tppY + h);
        w = RoundHalfEven(2 * tppX + w);
    }
    // Height and width are set in two steps, and the second reads height() afresh so that it keeps
    // what the first achieved. Either step can bring a resize event and with it a new placement
    // and drawing.
    resize(width(), RoundHalfEven(h / tppY));
    resize(RoundHalfEven(w / tppX), height());
}

// ---------------------------------------------------------------- methods and properties

void ClockGauge::RecheckColors()
{
    // Colours may be references to system colours, whose meaning changes with the user's settings.
    // This resolves the three ramp colours again; it does not redraw, so a Repaint() has to follow
    // for the change to be seen.
    m_.StartRGB = platform::ResolveColor(m_.StartColor);
    m_.MidRGB = platform::ResolveColor(m_.MidColor);
    m_.EndRGB = platform::ResolveColor(m_.EndColor);
}

ClockGauge &ClockGauge::operator=(int32_t lValue)
{
    // Assigning a number to the gauge goes the full way of setValue(), with the same limits and
    // notification.
    setValue(lValue);
    return *this;
}

int32_t ClockGauge::hwnd() const
{
    // A widget without a native window of its own reports that of its nearest native ancestor, so
    // no window is created just for asking. The cast keeps the low 32 bits.
    return static_cast<int32_t>(effectiveWinId());
}

void ClockGauge::refit()
{
    // Run by the table for rows marked Resize. With AutoSize off the centre and radius are the
    // caller's and stay put; that is also why switching AutoSize off leaves the gauge where it
    // was.
    if (m_.AutoSize)
        CenterAndSize();
}

// Keeps the colour twice: as given, which is what the StartColor property stores, and resolved,
// which is what the ramp calculates with. The two have to change together, as they do for the
// middle and end colours below.
void ClockGauge::keepStartColor(ColorValue c)
{
    m_.StartColor = c;
    m_.StartRGB = platform::ResolveColor(c);
}

void ClockGauge::keepMidColor(ColorValue c)
{
    m_.MidColor = c;
    m_.MidRGB = platform::ResolveColor(c);
}

void ClockGauge::keepEndColor(ColorValue c)
{
    m_.EndColor = c;
    m_.EndRGB = platform::ResolveColor(c);
}

void ClockGauge::keepUseMask(bool on)
{
    // The setting has no field in m_; it lives in the surface as its back style.
    surface_.setBackStyle(on ? BackStyle::Transparent : BackStyle::Opaque);
}

// The setters whose rules are their own; the rest only keep, refit, redraw
// and report as the property table says.

void ClockGauge::setAutoMask(bool blnAutoMask)
{
    // Assigned directly instead of through change(), so that load() can pass the value it has just
    // stored and still have the rest carried out.
    m_.AutoMask = blnAutoMask;
    if (blnAutoMask) {
        surface_.setMaskColor(surface_.backColor());
        surface_.setBackStyle(BackStyle::Transparent);
    }
    Repaint();
    properties().report(*this, &ClockGauge::AutoMask);
}

void ClockGauge::setBackColor(ColorValue lBackColor)
{
    // The mask colour has to follow the background, or the new background would turn opaque. It is
    // set before change(), whose redraw already derives the window mask from it.
    if (m_.AutoMask)
        surface_.setMaskColor(lBackColor);
    change(&ClockGauge::BackColor, lBackColor);
}

void ClockGauge::setBorderWidth(int16_t iBorderWidth)
{
    // Keeps the border inside the circle: with Radius 25 a width of 30 becomes 24, and a width of
    // 0 becomes 1.
    if (iBorderWidth < 1)
        iBorderWidth = 1;
    else if (iBorderWidth >= m_.Radius)
        iBorderWidth = static_cast<int16_t>(m_.Radius - 1); // 1 <= Radius <= iBorderWidth here
    change(&ClockGauge::BorderWidth, iBorderWidth);
}

void ClockGauge::setInset(bool blnInset)
{
    // inset_ is set before handleResize(), which reads it for the sizes. An unchanged value skips
    // that work but is still reported.
    if (inset_ != blnInset) {
        // The drawing area shrinks or grows: the same as a resize.
        inset_ = blnInset;
        handleResize();
    }
    properties().report(*this, &ClockGauge::Inset);
}

void ClockGauge::setMaskColor(ColorValue lMaskColor)
{
    keepMaskColor(lMaskColor);
    // The mask colour affects which pixels are visible and not how they are drawn, so updating the
    // window's shape is enough.
    updateWindowMask();
    properties().report(*this, &ClockGauge::MaskColor);
}

void ClockGauge::setMaskPicture(const platform::Picture &picture)
{
    maskPicture_.setPicture(picture);
    // ApplyPictures() passes over a null picture, so the old mask has to be taken off the surface
    // here.
    if (!maskPicture_.picture().isNull())
        ApplyPictures();
    else
        surface_.setMaskPicture({});
    Repaint();
    properties().report(*this, &ClockGauge::MaskPicture);
}

void ClockGauge::setMin(int32_t lMin)
{
    change(&ClockGauge::Min, std::max(lMin, 0));
}

void ClockGauge::setOffsetAngle(int32_t lOffsetAngle)
{
    // Brings the angle into 0 to 359. The remainder in C++ keeps the sign, hence the second step:
    // -90 stays -90 and becomes 270, while 720 becomes 0.
    lOffsetAngle %= 360;
    if (lOffsetAngle < 0)
        lOffsetAngle += 360;
    change(&ClockGauge::OffsetAngle, lOffsetAngle);
}

void ClockGauge::setPicture(const platform::Picture &picture)
{
    backPicture_.setPicture(picture);
    // Removes the old picture explicitly when the new one is null, for the same reason as in
    // setMaskPicture().
    if (!backPicture_.picture().isNull())
        ApplyPictures();
    else
        surface_.setPicture({});
    Repaint();
    properties().report(*this, &ClockGauge::Picture);
}

// The arc and the needle cannot both be off: switching one off switches the
// other on.
void ClockGauge::setShowArc(bool blnShowArc)
{
    // Set before the call to setShowNeedle(), so the repaint made there already leaves out the
    // sector. The two setters cannot call each other endlessly, because switching on repaints and
    // does not call back. When this is switched off, ShowNeedle is reported before ShowArc.
    m_.ShowArc = blnShowArc;
    if (blnShowArc)
        Repaint();
    else
        setShowNeedle(true);
    properties().report(*this, &ClockGauge::ShowArc);
}

void ClockGauge::setShowNeedle(bool blnShowNeedle)
{
    m_.ShowNeedle = blnShowNeedle;
    if (blnShowNeedle)
        Repaint();
    else
        setShowArc(true);
    properties().report(*this, &ClockGauge::ShowNeedle);
}

void ClockGauge::setShowValueAsPercent(bool blnShowValueAsPercent)
{
    // Asking for the percent form implies showing the value. ShowValue has to be on before
    // change(), as the row of this property redraws only while the value is shown.
    if (blnShowValueAsPercent)
        m_.ShowValue = true;
    change(&ClockGauge::ShowValueAsPercent, blnShowValueAsPercent);
}

void ClockGauge::setSpan(int32_t lSpan)
{
    // Negative spans wrap into 0 to 359, larger ones into 1 to 360, so that whole turns stay a
    // full circle: -90 becomes 270, 720 becomes 719 % 360 + 1 = 360, and 400 becomes 40, which the
    // minimum below raises to 45.
    if (lSpan < 0) {
        lSpan %= 360;
        if (lSpan < 0)
            lSpan += 360;
    } else if (lSpan > 360) {
        lSpan = (lSpan - 1) % 360 + 1;
    }
    // The lower limit also keeps Span from being 0, by which layout() and drawSector() divide.
    change(&ClockGauge::Span, std::max(lSpan, 45));
}

void ClockGauge::setTickWidth(int16_t iTickWidth)
{
    change(&ClockGauge::TickWidth, std::max<int16_t>(iTickWidth, 1));
}

void ClockGauge::setUseMask(bool blnUseMask)
{
    // AutoMask needs the transparent style, so switching UseMask off has no effect on the surface
    // while AutoMask is on.
    keepUseMask(m_.AutoMask || blnUseMask);
    updateWindowMask();
    properties().report(*this, &ClockGauge::UseMask);
}

void ClockGauge::setValue(int32_t lValue)
{
    if (lValue < m_.Min)
        lValue = m_.Min;
    else if (lValue > m_.Max)
        lValue = m_.Max;
    // Compares what is kept before and after, not what was asked for. With Max 100, setting 120
    // and then 130 keeps 100 both times, and the second call sends no accessibility notification.
    const int32_t before = m_.Value;
    change(&ClockGauge::Value, lValue);
    if (m_.Value != before)
        NotifyClockGaugeValue(this);
}

// clang-format off
void ClockGauge::setAutoSize(bool on) { change(&ClockGauge::AutoSize, on); }
// These setters pass their value on unadjusted. The getter named in each call selects the table
// row, so naming the wrong one would change another property.
void ClockGauge::setBorderColor(ColorValue c) { change(&ClockGauge::BorderColor, c); }
void ClockGauge::setCircleColor(ColorValue c) { change(&ClockGauge::CircleColor, c); }
void ClockGauge::setClockwise(bool on) { change(&ClockGauge::Clockwise, on); }
void ClockGauge::setEndColor(ColorValue c) { change(&ClockGauge::EndColor, c); }
void ClockGauge::setFade(bool on) { change(&ClockGauge::Fade, on); }
void ClockGauge::setFont(const platform::FontDesc &f) { change(&ClockGauge::Font, f); }
void ClockGauge::setGradient(bool on) { change(&ClockGauge::Gradient, on); }
void ClockGauge::setMax(int32_t v) { change(&ClockGauge::Max, v); }
void ClockGauge::setMidColor(ColorValue c) { change(&ClockGauge::MidColor, c); }
void ClockGauge::setNeedleColor(ColorValue c) { change(&ClockGauge::NeedleColor, c); }
// While AutoSize is on, the next CenterAndSize() replaces a radius set here, as it does a centre
// set by setXCenter() or setYCenter().
void ClockGauge::setRadius(int32_t v) { change(&ClockGauge::Radius, v); }
void ClockGauge::setShowBorder(bool on) { change(&ClockGauge::ShowBorder, on); }
void ClockGauge::setShowCircle(bool on) { change(&ClockGauge::ShowCircle, on); }
void ClockGauge::setShowValue(bool on) { change(&ClockGauge::ShowValue, on); }
void ClockGauge::setShowZeroLine(bool on) { change(&ClockGauge::ShowZeroLine, on); }
void ClockGauge::setStartColor(ColorValue c) { change(&ClockGauge::StartColor, c); }
void ClockGauge::setTextColor(ColorValue c) { change(&ClockGauge::TextColor, c); }
void ClockGauge::setTextOffsetX(int32_t v) { change(&ClockGauge::TextOffsetX, v); }
void ClockGauge::setTextOffsetY(int32_t v) { change(&ClockGauge::TextOffsetY, v); }
void ClockGauge::setTextShadow(bool on) { change(&ClockGauge::TextShadow, on); }
void ClockGauge::setTextShadowColor(ColorValue c) { change(&ClockGauge::TextShadowColor, c); }
void ClockGauge::setTextShadowXOffset(int16_t v) { change(&ClockGauge::TextShadowXOffset, v); }
void ClockGauge::setTextShadowYOffset(int16_t v) { change(&ClockGauge::TextShadowYOffset, v); }
void ClockGauge::setTickColor(ColorValue c) { change(&ClockGauge::TickColor, c); }
void ClockGauge::setTickFrequency(float v) { change(&ClockGauge::TickFrequency, v); }
void ClockGauge::setTickPosition(int32_t v) { change(&ClockGauge::TickPosition, v); }
// A larger tick can need a smaller circle, so with AutoSize on the table refits the gauge for this
// property as well as redrawing it.
void ClockGauge::setTickSize(int16_t v) { change(&ClockGauge::TickSize, v); }
void ClockGauge::setTickStyle(int32_t v) { change(&ClockGauge::TickStyle, v); }
void ClockGauge::setTricolor(bool on) { change(&ClockGauge::Tricolor, on); }
void ClockGauge::setXCenter(int32_t v) { change(&ClockGauge::XCenter, v); }
void ClockGauge::setYCenter(int32_t v) { change(&ClockGauge::YCenter, v); }
// clang-format on
