/*
 * Draws a circular gauge into an off-screen surface and shows it as a Qt widget. Repaint builds
 * the whole drawing from the fields in m_ and the surface's own colours and font; paintEvent
 * copies the finished surface to the screen, inside an optional one-line border. Setters store a
 * value, redraw where the change can show, and report the property's name. A resize runs through
 * handleResize, which sizes the surface, places the gauge, refits the pictures and then redraws,
 * in that order. load fills the fields directly and draws once at its end, through setAutoMask;
 * save mirrors its names and defaults.
 */
#include "controls/gauge/bkcprog.h"

#include "controls/gauge/gaugemath.h"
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

// Coordinates are summed in 64 bits and brought back here, so an extreme centre, radius or offset
// ends at the nearest 32-bit limit instead of wrapping round to the opposite side.
int32_t Saturated(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Loaded pixel quantities that do not fit a 16-bit field take its nearest end.
int16_t Saturate16(int32_t v)
{
    return static_cast<int16_t>(
        std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

} // namespace

// stretchInto and AutoSizeToPicture take the width and height of picBack_ and picMask_ as the size
// of the picture inside, so both surfaces have to follow their pictures.
bkCProg::bkCProg(QWidget *parent) : QWidget(parent)
{
    picBack_.setAutoSize(true);
    picMask_.setAutoSize(true);
    create();
}

// The parent's font, or the application's when there is no parent. load falls back on it and save
// compares with it, so the default depends on where the gauge sits at that moment.
platform::FontDesc bkCProg::ambientFont() const
{
    const QFont font = parentWidget() ? parentWidget()->font() : QApplication::font();
    return platform::FontDesc::fromQFont(font, platform::TwipsPerPixelY());
}

// The drawing area left inside the border on all four sides. It turns negative when the widget is
// smaller than its borders.
QSize bkCProg::innerSize() const
{
    return size() - QSize(2 * borderPixels(), 2 * borderPixels());
}

// ---------------------------------------------------------------- host entry points

void bkCProg::create()
{
    // Resets the fields to their defaults but draws nothing; the first picture comes from the
    // Repaint of a later resize or setter.
    m_ = Fields{};
    // AutoSize, on by default, places the gauge at the first resize.
    m_.XCenter = 0;
    m_.YCenter = 0;
    m_.Radius = 0;
    surface_.setFont(ambientFont());
    ApplyPictures();
}

// Writes the fields past their setters, so nothing is repainted or reported property by property.
// The values arrive as stored, without the setters' range limits.
void bkCProg::load(const platform::PropertyBag &bag)
{
    // A default-built Fields supplies the value of each absent property. save compares with the
    // same defaults, so the two methods must agree on names, units and defaults.
    const Fields d;
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();

    m_.Max = bag.readInt32("Max", d.Max);
    m_.Min = bag.readInt32("Min", d.Min);
    m_.Value = bag.readInt32("Value", d.Value);
    surface_.setBackColor(bag.readColor("BackColor", kDefaultBackColor));
    m_.StartColor = bag.readColor("StartColor", d.StartColor);
    m_.MidColor = bag.readColor("MidColor", d.MidColor);
    m_.EndColor = bag.readColor("EndColor", d.EndColor);
    m_.CircleColor = bag.readColor("CircleColor", d.CircleColor);
    m_.BorderColor = bag.readColor("BorderColor", d.BorderColor);
    m_.TextColor = bag.readColor("TextColor", d.TextColor);
    m_.NeedleColor = bag.readColor("NeedleColor", d.NeedleColor);
    m_.TextShadowColor = bag.readColor("TextShadowColor", d.TextShadowColor);
    m_.TickColor = bag.readColor("TickColor", d.TickColor);
    surface_.setMaskColor(bag.readColor("MaskColor", kDefaultMaskColor));
    // Has to follow the reading of the three ramp colours, since it derives from them the RGB
    // values that Repaint uses.
    RecheckColors();

    m_.Tricolor = bag.readFlag("Tricolor", d.Tricolor);
    m_.Fade = bag.readFlag("Fade", d.Fade);
    m_.ShowBorder = bag.readFlag("Border", d.ShowBorder);
    m_.Clockwise = bag.readFlag("Clockwise", d.Clockwise);
    m_.ShowZeroLine = bag.readFlag("ShowZeroLine", d.ShowZeroLine);
    m_.Gradient = bag.readFlag("Gradient", d.Gradient);
    m_.ShowValue = bag.readFlag("ShowValue", d.ShowValue);
    m_.TextShadow = bag.readFlag("TextShadow", d.TextShadow);
    m_.AutoSize = bag.readFlag("AutoSize", d.AutoSize);
    m_.ShowNeedle = bag.readFlag("ShowNeedle", d.ShowNeedle);
    m_.ShowArc = bag.readFlag("ShowArc", d.ShowArc);
    m_.ShowCircle = bag.readFlag("ShowCircle", d.ShowCircle);
    m_.ShowValueAsPercent = bag.readFlag("ShowValueAsPercent", d.ShowValueAsPercent);
    m_.OffsetAngle = bag.readInt32("OffsetAngle", d.OffsetAngle);
    m_.Span = bag.readInt32("Span", d.Span);
    m_.BorderWidth = bag.readInt16("BorderWidth", d.BorderWidth);
    m_.TickSize = bag.readInt16("TickSize", d.TickSize);
    m_.TickFrequency = bag.readFloat("TickFrequency", d.TickFrequency);
    m_.TickWidth = bag.readInt16("TickWidth", d.TickWidth);
    // Pixel quantities are stored in twips.
    m_.XCenter = platform::DivRounded(bag.readDouble("XCenter", d.XCenter * tppX), tppX);
    // With 15 twips per pixel, a stored 750 becomes 50 pixels. The default is multiplied into
    // twips first, so that it passes through the same division.
    m_.YCenter = platform::DivRounded(bag.readDouble("YCenter", d.YCenter * tppY), tppY);
    m_.Radius = platform::DivRounded(bag.readDouble("Radius", d.Radius * tppX), tppX);
    m_.TextOffsetX = platform::DivRounded(bag.readDouble("TextOffsetX", d.TextOffsetX * tppX), tppX);
    m_.TextOffsetY = platform::DivRounded(bag.readDouble("TextOffsetY", d.TextOffsetY * tppY), tppY);
    // Read as a float and narrowed to 16 bits: a stored offset that works out at 40000 pixels
    // becomes 32767.
    m_.TextShadowXOffset = Saturate16(platform::DivRounded(
        bag.readFloat("TextShadowXOffset", static_cast<float>(d.TextShadowXOffset * tppX)), tppX));
    m_.TextShadowYOffset = Saturate16(platform::DivRounded(
        bag.readFloat("TextShadowYOffset", static_cast<float>(d.TextShadowYOffset * tppY)), tppY));
    m_.TickStyle = bag.readInt32("TickStyle", d.TickStyle);
    m_.TickPosition = bag.readInt32("TickPosition", d.TickPosition);

    surface_.setFont(bag.readFont("Font", ambientFont()));

    picBack_.setPicture(bag.readPicture("Picture"));
    picMask_.setPicture(bag.readPicture("MaskPicture"));
    ApplyPictures();

    // The border changes the drawing area; the host's next resize fits the
    // gauge and the pictures to it.
    inset_ = bag.readFlag("Inset", false);
    // Needs inset_ to be set already, because the inner size depends on the border.
    surface_.resize(innerSize());
    surface_.setBackStyle(bag.readFlag("UseMask", false) ? BackStyle::Transparent : BackStyle::Opaque);

    // Comes last for two reasons: its Repaint needs all the fields above, and a true AutoMask
    // replaces the mask colour and back style just loaded. When false, it leaves both as they were
    // read.
    setAutoMask(bag.readFlag("AutoMask", d.AutoMask));
}

// Passes each property together with the default that load would use for it. A new property needs
// a line in both methods, under the same name.
void bkCProg::save(platform::PropertyBag &bag) const
{
    const Fields d;
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();

    bag.writeInt32("Min", m_.Min, d.Min);
    bag.writeInt32("Max", m_.Max, d.Max);
    bag.writeInt32("Value", m_.Value, d.Value);
    bag.writeColor("BackColor", surface_.backColor(), kDefaultBackColor);
    bag.writeColor("StartColor", m_.StartColor, d.StartColor);
    bag.writeColor("MidColor", m_.MidColor, d.MidColor);
    bag.writeColor("EndColor", m_.EndColor, d.EndColor);
    bag.writeColor("CircleColor", m_.CircleColor, d.CircleColor);
    bag.writeColor("BorderColor", m_.BorderColor, d.BorderColor);
    bag.writeColor("TextColor", m_.TextColor, d.TextColor);
    bag.writeColor("NeedleColor", m_.NeedleColor, d.NeedleColor);
    bag.writeColor("TextShadowColor", m_.TextShadowColor, d.TextShadowColor);
    bag.writeColor("TickColor", m_.TickColor, d.TickColor);
    bag.writeColor("MaskColor", surface_.maskColor(), kDefaultMaskColor);
    bag.writeFlag("Tricolor", m_.Tricolor, d.Tricolor);
    bag.writeFlag("Fade", m_.Fade, d.Fade);
    bag.writeFlag("Border", m_.ShowBorder, d.ShowBorder);
    bag.writeFlag("Clockwise", m_.Clockwise, d.Clockwise);
    bag.writeFlag("ShowZeroLine", m_.ShowZeroLine, d.ShowZeroLine);
    bag.writeFlag("Gradient", m_.Gradient, d.Gradient);
    bag.writeFlag("ShowValue", m_.ShowValue, d.ShowValue);
    bag.writeFlag("TextShadow", m_.TextShadow, d.TextShadow);
    bag.writeFlag("AutoSize", m_.AutoSize, d.AutoSize);
    bag.writeFlag("ShowNeedle", m_.ShowNeedle, d.ShowNeedle);
    bag.writeFlag("ShowArc", m_.ShowArc, d.ShowArc);
    bag.writeFlag("ShowCircle", m_.ShowCircle, d.ShowCircle);
    bag.writeFlag("ShowValueAsPercent", m_.ShowValueAsPercent, d.ShowValueAsPercent);
    bag.writeFlag("AutoMask", m_.AutoMask, d.AutoMask);
    bag.writeInt32("OffsetAngle", m_.OffsetAngle, d.OffsetAngle);
    bag.writeInt32("Span", m_.Span, d.Span);
    bag.writeInt16("BorderWidth", m_.BorderWidth, d.BorderWidth);
    bag.writeInt16("TickSize", m_.TickSize, d.TickSize);
    bag.writeFloat("TickFrequency", m_.TickFrequency, d.TickFrequency);
    bag.writeInt16("TickWidth", m_.TickWidth, d.TickWidth);
    // Back to twips, the reverse of load: with 15 twips per pixel a Radius of 50 is written as
    // 750. The default is scaled too, so that the comparison is made in one unit.
    bag.writeDouble("XCenter", m_.XCenter * tppX, d.XCenter * tppX);
    bag.writeDouble("YCenter", m_.YCenter * tppY, d.YCenter * tppY);
    bag.writeDouble("Radius", m_.Radius * tppX, d.Radius * tppX);
    bag.writeDouble("TextOffsetX", m_.TextOffsetX * tppX, d.TextOffsetX * tppX);
    bag.writeDouble("TextOffsetY", m_.TextOffsetY * tppY, d.TextOffsetY * tppY);
    bag.writeFloat("TextShadowXOffset", static_cast<float>(m_.TextShadowXOffset * tppX),
                   static_cast<float>(d.TextShadowXOffset * tppX));
    bag.writeFloat("TextShadowYOffset", static_cast<float>(m_.TextShadowYOffset * tppY),
                   static_cast<float>(d.TextShadowYOffset * tppY));
    bag.writeFont("Font", surface_.font(), ambientFont());
    bag.writePicture("Picture", picBack_.picture());
    bag.writePicture("MaskPicture", picMask_.picture());
    bag.writeInt32("TickStyle", m_.TickStyle, d.TickStyle);
    bag.writeInt32("TickPosition", m_.TickPosition, d.TickPosition);
    bag.writeFlag("Inset", inset_, false);
    bag.writeFlag("UseMask", UseMask(), false);
}

// ---------------------------------------------------------------- drawing

void bkCProg::Repaint()
{
    using gauge::PointAtAngle;
    // The layers go on from back to front: face, value sector, border, ticks, needle, text. Each
    // covers what lies below it, so changing the order changes the look. Pen and fill are shared
    // state of the surface, which is why each layer sets what it needs.
    platform::Surface &s = surface_;

    // Under AutoMask the surface's picture is the gauge's own last drawing, which would otherwise
    // show through the new one. A picture put there by ApplyPictures is dropped with it.
    if (m_.AutoMask)
        s.setPicture({}); // last time's drawing, installed below
    s.clear();

    const float f = gauge::ValueFraction(m_.Value, m_.Min, m_.Max, m_.Span);
    const int16_t arcPenWidth = gauge::ArcPenWidth(m_.Radius);
    const int32_t innerRadius = gauge::InnerRadius(m_.Radius, m_.ShowBorder, m_.BorderWidth);
    // This pen outlines the full-circle face below. Without a border it has the face's own colour,
    // so no separate rim shows.
    s.setPenColor(m_.ShowBorder ? m_.BorderColor : m_.CircleColor);
    s.setPenWidth(m_.ShowBorder ? m_.BorderWidth : 1);

    const gauge::GaugeFrame frame{m_.XCenter, m_.YCenter, m_.OffsetAngle, m_.Clockwise};
    const gauge::ColorRamp ramp{m_.Tricolor, m_.StartRGB, m_.MidRGB, m_.EndRGB};
    // Draws one spoke of the gauge. It returns to the centre each time, because the line before it
    // ended at the rim.
    const auto radial = [&](int32_t r, int32_t angle) {
        const QPoint p = PointAtAngle(frame, r, angle);
        s.moveTo(m_.XCenter, m_.YCenter);
        s.lineTo(p.x(), p.y());
    };
    // Hands the circle's bounding box to a drawing call. The extra 1 on the far sides gives the
    // centre pixel equal room both ways: centre 50 and Radius 10 make a box from 40 to 61.
    const auto circleBox = [&](auto draw) {
        draw(Saturated(int64_t{m_.XCenter} - m_.Radius), Saturated(int64_t{m_.YCenter} - m_.Radius),
             Saturated(int64_t{m_.XCenter} + m_.Radius + 1), Saturated(int64_t{m_.YCenter} + m_.Radius + 1));
    };
    // f counts full turns, not the share of the span. Half way through a Span of 180, f is 0.25,
    // so valueAngle is 90 degrees and reached is 0.5.
    const int32_t valueAngle = RoundHalfEven(f * 360.0f);
    // The whole range's fraction reached, for colouring by the current value.
    const auto reached = static_cast<float>(360.0 / m_.Span * f);

    // The face: the area above the value. A line and its twin a full turn
    // further cover the same pixels, so at most one turn of lines is drawn.
    if (m_.ShowCircle && m_.CircleColor != s.backColor()) {
        // A full turn can be one filled ellipse; a partial one is built as a fan of spokes, one
        // per degree.
        if (m_.Span == 360) {
            s.setFillColor(m_.CircleColor);
            s.setFillStyle(FillStyle::Solid);
            circleBox([&](int l, int t, int r, int b) { s.ellipse(l, t, r, b); });
        } else {
            s.setPenWidth(arcPenWidth);
            s.setPenColor(m_.CircleColor);
            // With the arc shown, the sector covers the angles below the value, so the face can
            // begin there: a Span of 270 with the value at 90 draws spokes 270 down to 90. Without
            // the arc it starts at 0.
            const int32_t start = m_.ShowArc ? valueAngle : 0;
            for (int64_t d = std::min<int64_t>(m_.Span, int64_t{start} + 359); d >= start; --d)
                radial(innerRadius, static_cast<int32_t>(d));
        }
    }

    // The value sector, one line per degree; the later of two twins wins.
    if (m_.ShowArc && (m_.Value > m_.Min || m_.ShowZeroLine)) {
        s.setPenWidth(arcPenWidth);
        // Fade gives the whole sector one colour, picked from the ramp by the current value.
        // Gradient overrides it inside the loop with a colour for each spoke; with neither, the
        // sector has the start colour.
        s.setPenColor(m_.Fade ? gauge::ColorAtFraction(ramp, reached) : m_.StartRGB);
        // At valueAngle 360 the loop starts at 1, since spokes 0 and 360 coincide and the end
        // colour should stay. At valueAngle 0 it draws a single spoke, which is the zero line.
        for (int64_t d = std::max<int64_t>(0, int64_t{valueAngle} - 359); d <= valueAngle; ++d) {
            if (m_.Gradient)
                s.setPenColor(
                    gauge::ColorAtFraction(ramp, static_cast<float>(static_cast<double>(d) / m_.Span)));
            radial(innerRadius, static_cast<int32_t>(d));
        }
    }

    if (m_.ShowBorder) {
        // Pen colour and width are set again because the face and the sector may have changed
        // them.
        s.setPenColor(m_.BorderColor);
        s.setPenWidth(m_.BorderWidth);
        if (m_.Span == 360) {
            // The ellipse is hollow here, otherwise it would paint over the face and the sector
            // just drawn.
            s.setFillStyle(FillStyle::Transparent);
            circleBox([&](int l, int t, int r, int b) { s.ellipse(l, t, r, b); });
        } else {
            // The arc runs from its first point to its second in one fixed direction, so a
            // clockwise gauge passes them swapped. Unswapped, it would outline the gap instead of
            // the span.
            const QPoint atSpan = PointAtAngle(frame, innerRadius, m_.Span);
            const QPoint atZero = PointAtAngle(frame, innerRadius, 0);
            const QPoint a = m_.Clockwise ? atSpan : atZero;
            const QPoint b = m_.Clockwise ? atZero : atSpan;
            circleBox(
                [&](int l, int t, int r, int bottom) { s.arc(l, t, r, bottom, a.x(), a.y(), b.x(), b.y()); });
        }
    }

    if (m_.TickStyle != 0) {
        s.setPenWidth(m_.TickWidth);
        s.setPenColor(m_.TickColor);
        s.setFillColor(m_.TickColor);
        // Styles 2 and 4 are the filled circle and square, 3 and 5 their hollow forms. Style 1 is
        // a plain line and takes no fill.
        s.setFillStyle(m_.TickStyle == 2 || m_.TickStyle == 4 ? FillStyle::Solid : FillStyle::Transparent);
        // r1 is where a tick line starts or a circle or square is centred; r2 is used for the far
        // end of a line.
        const auto [r1, r2] = gauge::TickRadii(m_.TickStyle, m_.TickPosition, innerRadius, m_.TickSize);
        // Half the size is kept as a fraction so that odd sizes come out whole. For p.x of 100, a
        // TickSize of 5 gives 98 to 103 and a TickSize of 4 gives 98 to 102.
        const double h = m_.TickSize / 2.0;
        for (const int32_t ang : gauge::TickAngles(m_.TickFrequency, m_.Min, m_.Max, m_.Span)) {
            const QPoint p = PointAtAngle(frame, r1, ang);
            const int left = platform::Trunc(p.x() - h + 0.5);
            const int top = platform::Trunc(p.y() - h + 0.5);
            const int right = platform::Trunc(h + p.x() + 0.5);
            const int bottom = platform::Trunc(h + p.y() + 0.5);
            switch (m_.TickStyle) {
            case 1: {
                const QPoint q = PointAtAngle(frame, r2, ang);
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
            default:
                break;
            }
        }
    }

    if (m_.ShowNeedle) {
        s.setPenWidth(arcPenWidth);
        // With the arc hidden, the needle alone shows the value, so under Fade or Gradient it
        // takes over the ramp colour for the current value. In other cases it keeps NeedleColor.
        s.setPenColor(!m_.ShowArc && (m_.Fade || m_.Gradient) ? gauge::ColorAtFraction(ramp, reached)
                                                              : m_.NeedleColor);
        radial(innerRadius, valueAngle);
    }

    if (m_.ShowValue) {
        const QString text = gauge::ValueText(m_.Value, m_.Min, m_.Max, m_.ShowValueAsPercent);
        const QSize size = s.textSize(text);
        // Centres the text on the gauge's centre, then shifts it by the offsets. With XCenter 100,
        // no offset and a text 30 wide, it starts at 85.
        const int64_t x = int64_t{m_.XCenter} + m_.TextOffsetX - platform::IntDiv(size.width(), 2);
        const int64_t y = int64_t{m_.YCenter} + m_.TextOffsetY - platform::IntDiv(size.height(), 2);
        // The shadow goes first so that the text lies on top of it. Its own offsets are added to
        // the position of the text, so it moves along with TextOffsetX and TextOffsetY.
        if (m_.TextShadow) {
            s.setPenColor(m_.TextShadowColor);
            s.textOut(Saturated(x + m_.TextShadowXOffset), Saturated(y + m_.TextShadowYOffset), text);
        }
        s.setPenColor(m_.TextColor);
        s.textOut(Saturated(x), Saturated(y), text);
    }

    if (m_.AutoMask) {
        // Everything still in the background colour becomes see-through.
        const platform::Picture drawing(s.image());
        // One image serves as mask and as picture. setAutoMask and setBackColor set the mask
        // colour to the background colour, which is how pixels left undrawn drop out.
        s.setMaskPicture(drawing);
        s.setPicture(drawing);
    }

    // update queues a paintEvent, which copies the new image. The window mask is recomputed as
    // well, because a changed drawing or mask picture can change the visible region.
    update();
    updateWindowMask();
}

// Does no gauge drawing of its own, so exposing the window costs one image copy. A changed field
// shows up here after the next Repaint.
void bkCProg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (inset_) {
        // A sunken single line: shadow above and left, highlight below and right.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(
            QColor::fromRgb(platform::ToImagePixel(platform::SysColorRef(platform::kColorButtonShadow))));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(
            QColor::fromRgb(platform::ToImagePixel(platform::SysColorRef(platform::kColorButtonHighlight))));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    // Shifted inwards by the border, so that the image leaves the sunken lines uncovered.
    painter.drawImage(borderPixels(), borderPixels(), surface_.image());
}

void bkCProg::updateWindowMask()
{
    // No region means the surface is wholly visible, and the widget then needs no mask. A region
    // is in surface coordinates and has to be shifted by the border to fit the widget.
    const std::optional<QRegion> visible = surface_.visibleRegion();
    if (!visible) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    // An empty mask would mean "no mask" to Qt; a pixel outside the control
    // hides all of it instead.
    const QRegion region =
        visible->isEmpty() ? QRegion(-1, -1, 1, 1) : visible->translated(borderPixels(), borderPixels());
    // Repaint comes through here on each value change, so the mask is set just when it differs,
    // which spares the window system needless reshaping.
    if (mask() != region)
        setMask(region);
}

// ---------------------------------------------------------------- sizing and pictures

void bkCProg::CenterAndSize()
{
    // Collects the sizes in twips and the border and tick settings, lets the gauge namespace work
    // out the placement, and stores the resulting centre and radius. It overwrites values given
    // through setXCenter, setYCenter and setRadius, and leaves the repainting to its caller.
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
    m_.XCenter = p.XCenter;
    m_.YCenter = p.YCenter;
    m_.Radius = p.Radius;
}

// The event's sizes are not needed, as handleResize reads the widget's current size. That lets
// setInset run the same steps without an event.
void bkCProg::resizeEvent(QResizeEvent *)
{
    handleResize();
}

// The order matters: the scratch surface must have its new size before ApplyPictures stretches
// into it, and centre, radius and pictures must be ready before Repaint draws.
void bkCProg::handleResize()
{
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    surface_.resize(innerSize());
    if (m_.AutoSize)
        CenterAndSize();
    // Goes through whole twips and back to pixels. With 15 twips per pixel, a width of 200 is
    // 3000; an inset border takes off 30, which leaves 2970, or 198 pixels.
    double w = RoundHalfEven(width() * tppX);
    double h = RoundHalfEven(height() * tppY);
    if (inset_) {
        w = RoundHalfEven(w - 2 * tppX);
        h = RoundHalfEven(h - 2 * tppY);
    }
    // A control too small for its border gives an empty scratch area; the
    // stretched pictures are then empty too.
    picStretch_.resize(QSize(RoundHalfEven(w / tppX), RoundHalfEven(h / tppY)));
    if (!picBack_.picture().isNull() || !picMask_.picture().isNull())
        ApplyPictures();
    Repaint();
}

// Scales the source over the whole of picStretch_, whatever its proportions. The result lasts
// until the next call, so the caller has to take the image before stretching another.
void bkCProg::stretchInto(const platform::Surface &source)
{
    if (picStretch_.stretchMode() != platform::kStretchHalftone)
        picStretch_.setStretchMode(platform::kStretchHalftone);
    picStretch_.stretchBlt(0, 0, picStretch_.width(), picStretch_.height(), source, 0, 0, source.width(),
                           source.height(), platform::kRopSrcCopy);
}

void bkCProg::ApplyPictures()
{
    // Both pictures pass through the one scratch surface, so the first is taken out before the
    // second goes in. A null picture is skipped and leaves the surface's present one, which is why
    // the setters clear it themselves.
    if (!picBack_.picture().isNull()) {
        stretchInto(picBack_);
        surface_.setPicture(platform::Picture(picStretch_.image()));
    }
    if (!picMask_.picture().isNull()) {
        stretchInto(picMask_);
        surface_.setMaskPicture(platform::Picture(picStretch_.image()));
    }
}

void bkCProg::AutoSizeToPicture()
{
    if (picBack_.picture().isNull())
        return;
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    double h = RoundHalfEven(picBack_.height() * tppY);
    double w = RoundHalfEven(picBack_.width() * tppX);
    // The border is added to the outer size so that the inside matches the picture: 64 pixels at
    // 15 twips are 960, plus 30 gives 990, or 66 pixels.
    if (inset_) {
        h = RoundHalfEven(2 * tppY + h);
        w = RoundHalfEven(2 * tppX + w);
    }
    // Height and width are set one after the other, each call keeping the other dimension, so the
    // gauge can pass through an intermediate size.
    resize(width(), RoundHalfEven(h / tppY));
    resize(RoundHalfEven(w / tppX), height());
}

// ---------------------------------------------------------------- methods and properties

void bkCProg::RecheckColors()
{
    // The colour properties may be system colour references, which are kept for saving; these
    // resolved copies feed the colour ramp. Code that writes the properties without their setters
    // has to call this afterwards.
    m_.StartRGB = platform::ResolveColor(m_.StartColor);
    m_.MidRGB = platform::ResolveColor(m_.MidColor);
    m_.EndRGB = platform::ResolveColor(m_.EndColor);
}

// Assigning a number sets the value through setValue, so it is limited, drawn and reported in the
// same way.
bkCProg &bkCProg::operator=(int32_t lValue)
{
    setValue(lValue);
    return *this;
}

// effectiveWinId does not force a native window into being: a widget without one gives the
// identifier of its nearest native ancestor.
int32_t bkCProg::hwnd() const
{
    return static_cast<int32_t>(effectiveWinId());
}

// Switching on ties the mask colour to the background and makes the surface see-through. Switching
// off restores neither of the earlier settings. The Repaint is unconditional, and load relies on
// it for its first drawing.
void bkCProg::setAutoMask(bool blnAutoMask)
{
    m_.AutoMask = blnAutoMask;
    if (blnAutoMask) {
        surface_.setMaskColor(surface_.backColor());
        surface_.setBackStyle(BackStyle::Transparent);
    }
    Repaint();
    report("AutoMask");
}

// Switching off keeps the centre and radius last worked out, as a starting point for setting them
// by hand.
void bkCProg::setAutoSize(bool blnAutoSize)
{
    m_.AutoSize = blnAutoSize;
    if (blnAutoSize) {
        CenterAndSize();
        Repaint();
    }
    report("AutoSize");
}

void bkCProg::setBackColor(ColorValue lBackColor)
{
    surface_.setBackColor(lBackColor);
    // Under AutoMask the two colours must stay equal, or the new background would no longer be
    // masked out.
    if (m_.AutoMask)
        surface_.setMaskColor(lBackColor);
    Repaint();
    report("BackColor");
}

void bkCProg::setBorderColor(ColorValue lBorderColor)
{
    m_.BorderColor = lBorderColor;
    if (m_.ShowBorder)
        Repaint();
    report("BorderColor");
}

void bkCProg::setBorderWidth(int16_t iBorderWidth)
{
    // With a Radius of 40, a width of 0 becomes 1 and a width of 60 becomes 39.
    if (iBorderWidth < 1)
        iBorderWidth = 1;
    else if (iBorderWidth >= m_.Radius)
        iBorderWidth = static_cast<int16_t>(m_.Radius - 1);  // 1 <= Radius <= iBorderWidth here
    m_.BorderWidth = iBorderWidth;
    if (m_.AutoSize)
        CenterAndSize();
    if (m_.ShowBorder)
        Repaint();
    report("BorderWidth");
}

void bkCProg::setCircleColor(ColorValue lCircleColor)
{
    m_.CircleColor = lCircleColor;
    if (m_.ShowCircle)
        Repaint();
    report("CircleColor");
}

void bkCProg::setClockwise(bool blnClockwise)
{
    m_.Clockwise = blnClockwise;
    Repaint();
    report("Clockwise");
}

void bkCProg::setEndColor(ColorValue lEndColor)
{
    m_.EndColor = lEndColor;
    m_.EndRGB = platform::ResolveColor(lEndColor);
    // The end colour appears through the ramp alone, which is used under Gradient or Fade.
    if (m_.Gradient || m_.Fade)
        Repaint();
    report("EndColor");
}

void bkCProg::setFade(bool blnFade)
{
    m_.Fade = blnFade;
    Repaint();
    report("Fade");
}

void bkCProg::setFont(const platform::FontDesc &fntFont)
{
    surface_.setFont(fntFont);
    Repaint();
    report("Font");
}

void bkCProg::setGradient(bool blnGradient)
{
    m_.Gradient = blnGradient;
    Repaint();
    report("Gradient");
}

void bkCProg::setInset(bool blnInset)
{
    if (inset_ != blnInset) {
        // The drawing area shrinks or grows: the same as a resize.
        inset_ = blnInset;
        handleResize();
    }
    report("Inset");
}

void bkCProg::setMaskColor(ColorValue lMaskColor)
{
    surface_.setMaskColor(lMaskColor);
    // The mask colour alters which pixels are visible, not the pixels themselves, so the region is
    // recomputed without drawing again.
    updateWindowMask();
    report("MaskColor");
}

void bkCProg::setMaskPicture(const platform::Picture &picMaskPicture)
{
    // A null picture removes the mask. ApplyPictures passes over null pictures, so the surface has
    // to be cleared directly.
    picMask_.setPicture(picMaskPicture);
    if (!picMask_.picture().isNull())
        ApplyPictures();
    else
        surface_.setMaskPicture({});
    Repaint();
    report("MaskPicture");
}

void bkCProg::setMax(int32_t lMax)
{
    m_.Max = lMax;
    Repaint();
    report("Max");
}

void bkCProg::setMidColor(ColorValue lMidColor)
{
    m_.MidColor = lMidColor;
    m_.MidRGB = platform::ResolveColor(lMidColor);
    if (m_.Tricolor && (m_.Fade || m_.Gradient))
        Repaint();
    report("MidColor");
}

void bkCProg::setMin(int32_t lMin)
{
    // A negative minimum is raised to 0.
    m_.Min = std::max(lMin, 0);
    Repaint();
    report("Min");
}

void bkCProg::setNeedleColor(ColorValue lNeedleColor)
{
    m_.NeedleColor = lNeedleColor;
    if (m_.ShowNeedle)
        Repaint();
    report("NeedleColor");
}

void bkCProg::setOffsetAngle(int32_t lOffsetAngle)
{
    // The remainder keeps the sign of a negative angle, so a turn is added to bring it into 0 to
    // 359: -90 becomes 270, and 725 becomes 5.
    lOffsetAngle %= 360;
    if (lOffsetAngle < 0)
        lOffsetAngle += 360;
    m_.OffsetAngle = lOffsetAngle;
    Repaint();
    report("OffsetAngle");
}

void bkCProg::setPicture(const platform::Picture &picPicture)
{
    picBack_.setPicture(picPicture);
    if (!picBack_.picture().isNull())
        ApplyPictures();
    else
        surface_.setPicture({});
    Repaint();
    report("Picture");
}

void bkCProg::setRadius(int32_t lRadius)
{
    // Under AutoSize this lasts until the next CenterAndSize, for example at a resize.
    m_.Radius = lRadius;
    Repaint();
    report("Radius");
}

void bkCProg::setShowArc(bool blnShowArc)
{
    // At least one of arc and needle stays shown: hiding one switches the other on. The mutual
    // calls end there, because the true branch just repaints, and that repaint serves both
    // changes.
    m_.ShowArc = blnShowArc;
    if (blnShowArc)
        Repaint();
    else
        setShowNeedle(true);
    report("ShowArc");
}

void bkCProg::setShowBorder(bool blnShowBorder)
{
    m_.ShowBorder = blnShowBorder;
    Repaint();
    report("Border");
}

void bkCProg::setShowCircle(bool blnShowCircle)
{
    m_.ShowCircle = blnShowCircle;
    Repaint();
    report("ShowCircle");
}

void bkCProg::setShowNeedle(bool blnShowNeedle)
{
    m_.ShowNeedle = blnShowNeedle;
    if (blnShowNeedle)
        Repaint();
    else
        setShowArc(true);
    report("ShowNeedle");
}

void bkCProg::setShowValue(bool blnShowValue)
{
    m_.ShowValue = blnShowValue;
    Repaint();
    report("ShowValue");
}

void bkCProg::setShowValueAsPercent(bool blnShowValueAsPercent)
{
    m_.ShowValueAsPercent = blnShowValueAsPercent;
    // Asking for a percentage also makes the value visible; switching the percentage off leaves
    // the value shown as plain text.
    if (blnShowValueAsPercent)
        m_.ShowValue = true;
    if (m_.ShowValue)
        Repaint();
    report("ShowValueAsPercent");
}

void bkCProg::setShowZeroLine(bool blnShowZeroLine)
{
    m_.ShowZeroLine = blnShowZeroLine;
    // Above the minimum the sector is drawn whatever this flag says, so there is nothing to
    // redraw.
    if (m_.Value == m_.Min)
        Repaint();
    report("ShowZeroLine");
}

void bkCProg::setSpan(int32_t lSpan)
{
    // Brings the span into 45 to 360: -90 becomes 270, 450 becomes 90 and 400 becomes 40, then 45.
    // Taking 1 off before the remainder and adding it after keeps 720 at a full 360 instead of 0.
    // The lower limit also keeps Repaint's divisions by Span away from zero.
    if (lSpan < 0) {
        lSpan %= 360;
        if (lSpan < 0)
            lSpan += 360;
    } else if (lSpan > 360) {
        lSpan = (lSpan - 1) % 360 + 1;
    }
    m_.Span = std::max(lSpan, 45);
    Repaint();
    report("Span");
}

void bkCProg::setStartColor(ColorValue lStartColor)
{
    m_.StartColor = lStartColor;
    m_.StartRGB = platform::ResolveColor(lStartColor);
    // Repaints without a condition, unlike the other two ramp colours, because the sector uses the
    // start colour even without Fade or Gradient.
    Repaint();
    report("StartColor");
}

void bkCProg::setTextColor(ColorValue lTextColor)
{
    m_.TextColor = lTextColor;
    if (m_.ShowValue)
        Repaint();
    report("TextColor");
}

void bkCProg::setTextOffsetX(int32_t lTextOffsetX)
{
    m_.TextOffsetX = lTextOffsetX;
    if (m_.ShowValue)
        Repaint();
    report("TextOffsetX");
}

void bkCProg::setTextOffsetY(int32_t lTextOffsetY)
{
    m_.TextOffsetY = lTextOffsetY;
    if (m_.ShowValue)
        Repaint();
    report("TextOffsetY");
}

void bkCProg::setTextShadow(bool blnTextShadow)
{
    m_.TextShadow = blnTextShadow;
    if (m_.ShowValue)
        Repaint();
    report("TextShadow");
}

void bkCProg::setTextShadowColor(ColorValue lTextShadowColor)
{
    m_.TextShadowColor = lTextShadowColor;
    if (m_.ShowValue && m_.TextShadow)
        Repaint();
    report("TextShadowColor");
}

void bkCProg::setTextShadowXOffset(int16_t iTextShadowXOffset)
{
    m_.TextShadowXOffset = iTextShadowXOffset;
    if (m_.ShowValue && m_.TextShadow)
        Repaint();
    report("TextShadowXOffset");
}

void bkCProg::setTextShadowYOffset(int16_t iTextShadowYOffset)
{
    m_.TextShadowYOffset = iTextShadowYOffset;
    if (m_.ShowValue && m_.TextShadow)
        Repaint();
    report("TextShadowYOffset");
}

void bkCProg::setTickColor(ColorValue lTickColor)
{
    m_.TickColor = lTickColor;
    if (m_.TickStyle != 0)
        Repaint();
    report("TickColor");
}

void bkCProg::setTickFrequency(float sngTickFrequency)
{
    m_.TickFrequency = sngTickFrequency;
    if (m_.TickStyle != 0)
        Repaint();
    report("TickFrequency");
}

void bkCProg::setTickPosition(int32_t lTickPosition)
{
    m_.TickPosition = lTickPosition;
    // Tick position, size and style all feed the placement, so the centre and radius are refreshed
    // before drawing.
    if (m_.AutoSize)
        CenterAndSize();
    if (m_.TickStyle != 0)
        Repaint();
    report("TickPosition");
}

void bkCProg::setTickSize(int16_t iTickSize)
{
    m_.TickSize = iTickSize;
    if (m_.AutoSize)
        CenterAndSize();
    if (m_.TickStyle != 0)
        Repaint();
    report("TickSize");
}

void bkCProg::setTickStyle(int32_t lTickStyle)
{
    m_.TickStyle = lTickStyle;
    if (m_.AutoSize)
        CenterAndSize();
    // Repaints for style 0 as well, since the old marks have to disappear.
    Repaint();
    report("TickStyle");
}

void bkCProg::setTickWidth(int16_t iTickWidth)
{
    m_.TickWidth = std::max<int16_t>(iTickWidth, 1);
    if (m_.TickStyle != 0)
        Repaint();
    report("TickWidth");
}

void bkCProg::setTricolor(bool blnTricolor)
{
    m_.Tricolor = blnTricolor;
    // The middle colour matters to the ramp alone, so without Fade or Gradient the drawing stays
    // the same.
    if (m_.Fade || m_.Gradient)
        Repaint();
    report("Tricolor");
}

void bkCProg::setUseMask(bool blnUseMask)
{
    // AutoMask depends on a transparent surface and therefore overrules a false argument. The
    // drawn pixels do not change, so refreshing the window mask is enough.
    surface_.setBackStyle(m_.AutoMask || blnUseMask ? BackStyle::Transparent : BackStyle::Opaque);
    updateWindowMask();
    report("UseMask");
}

void bkCProg::setValue(int32_t lValue)
{
    // With a range of 0 to 100, 130 becomes 100 and -5 becomes 0. The limits are those in force
    // now, so a new range should be set before its value.
    if (lValue < m_.Min)
        lValue = m_.Min;
    else if (lValue > m_.Max)
        lValue = m_.Max;
    m_.Value = lValue;
    Repaint();
    report("Value");
}

void bkCProg::setXCenter(int32_t lXCenter)
{
    // Like YCenter and Radius, this is in pixels of the drawing area and is replaced by the next
    // automatic placement when AutoSize is on.
    m_.XCenter = lXCenter;
    Repaint();
    report("XCenter");
}

void bkCProg::setYCenter(int32_t lYCenter)
{
    m_.YCenter = lYCenter;
    Repaint();
    report("YCenter");
}
