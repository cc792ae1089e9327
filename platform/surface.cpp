// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include "platform/raster.h"
#include "platform/twips.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

struct Box
{
    int left, top, right, bottom; // right and bottom excluded
};

Box Normalised(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    return {left, top, right, bottom};
}

// The ellipse inscribed in a box, in pixel-centre coordinates.
struct EllipseShape
{
    QPointF centre;
    double a, b;
};

EllipseShape Inscribed(const Box &box)
{
    // In double: the sums and spans of extreme boxes do not fit an int.
    const double left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    return {{(left + right - 1) / 2.0, (top + bottom - 1) / 2.0},
            (right - left - 1) / 2.0,
            (bottom - top - 1) / 2.0};
}

bool Combine(uint32_t rop, const uint32_t *src, uint32_t *dst, int count)
{
    constexpr uint32_t kOpaque = 0xFF000000u;
    switch (rop) {
    case kRopSrcCopy:
        for (int i = 0; i < count; ++i)
            dst[i] = src[i] | kOpaque;
        return true;
    case kRopNotSrcCopy:
        for (int i = 0; i < count; ++i)
            dst[i] = ~src[i] | kOpaque;
        return true;
    case kRopSrcAnd:
        for (int i = 0; i < count; ++i)
            dst[i] = (src[i] & dst[i]) | kOpaque;
        return true;
    case kRopSrcPaint:
        for (int i = 0; i < count; ++i)
            dst[i] = src[i] | dst[i] | kOpaque;
        return true;
    case kRopSrcInvert:
        for (int i = 0; i < count; ++i)
            dst[i] = (src[i] ^ dst[i]) | kOpaque;
        return true;
    default:
        return false;
    }
}

bool KnownRop(uint32_t rop)
{
    return rop == kRopSrcCopy || rop == kRopNotSrcCopy || rop == kRopSrcAnd || rop == kRopSrcPaint ||
           rop == kRopSrcInvert;
}

} // namespace

Surface::Surface(QSize size)
{
    resize(size);
}

void Surface::resize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size == size_ && !image_.isNull())
        return;
    size_ = size;
    image_ = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    clear();
}

void Surface::setPicture(const Picture &picture)
{
    picture_ = picture;
    if (!autoSize_)
        return;
    if (!picture.isNull() && picture.size() != size_)
        resize(picture.size());
    else
        clear();
}

std::optional<QRegion> Surface::visibleRegion() const
{
    if (backStyle_ != BackStyle::Transparent || maskPicture_.isNull())
        return std::nullopt;
    const QImage mask = maskPicture_.image().convertToFormat(QImage::Format_RGB32);
    // MaskInColor leaves the pixels of the colour out of the region.
    return QRegion(QBitmap::fromImage(mask.createMaskFromColor(ToImagePixel(maskColor_), Qt::MaskInColor)));
}

void Surface::clear()
{
    if (image_.isNull())
        return;
    image_.fill(monochrome_ ? MaskPixel(backColor_) : ToImagePixel(backColor_));
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_.image());
    }
}

double Surface::penShift() const
{
    return effectivePenWidth() % 2 == 0 ? -0.5 : 0;
}

void Surface::strokeLine(QPoint from, QPoint to)
{
    if (image_.isNull())
        return;
    const uint32_t pen = ToImagePixel(penColor_);
    const int width = effectivePenWidth();
    if (width == 1) {
        raster::ThinLine(image_, from, to, pen);
        return;
    }
    const QPointF shift(penShift(), penShift());
    raster::WideLine(image_, QPointF(from) + shift, QPointF(to) + shift, width, pen);
}

void Surface::lineTo(int x, int y)
{
    strokeLine(position_, {x, y});
    position_ = {x, y};
}

void Surface::ellipse(int left, int top, int right, int bottom)
{
    if (image_.isNull())
        return;
    const EllipseShape e = Inscribed(Normalised(left, top, right, bottom));
    if (fillStyle_ == FillStyle::Solid)
        raster::FillEllipse(image_, e.centre, e.a, e.b, ToImagePixel(fillColor_));
    const QPointF shift(penShift(), penShift());
    raster::EllipseBand(image_, e.centre + shift, e.a, e.b, effectivePenWidth(), ToImagePixel(penColor_));
}

void Surface::rectangle(int left, int top, int right, int bottom)
{
    if (image_.isNull())
        return;
    const Box box = Normalised(left, top, right, bottom);
    const int r = box.right - 1;
    const int b = box.bottom - 1;
    if (fillStyle_ == FillStyle::Solid)
        raster::FillBox(image_, box.left, box.top, r, b, ToImagePixel(fillColor_));
    const uint32_t pen = ToImagePixel(penColor_);
    const int width = effectivePenWidth();
    if (width == 1) {
        raster::FillBox(image_, box.left, box.top, r, box.top, pen);
        raster::FillBox(image_, box.left, b, r, b, pen);
        raster::FillBox(image_, box.left, box.top, box.left, b, pen);
        raster::FillBox(image_, r, box.top, r, b, pen);
        return;
    }
    const QPointF shift(penShift(), penShift());
    const QPointF corners[] = {QPointF(box.left, box.top) + shift, QPointF(r, box.top) + shift,
                               QPointF(r, b) + shift, QPointF(box.left, b) + shift};
    for (int i = 0; i < 4; ++i)
        raster::WideLine(image_, corners[i], corners[(i + 1) % 4], width, pen);
}

void Surface::arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (image_.isNull())
        return;
    constexpr double kTurn = 2 * std::numbers::pi;
    const EllipseShape e = Inscribed(Normalised(left, top, right, bottom));
    const double start = std::atan2(e.centre.y() - yStart, xStart - e.centre.x());
    const double end = std::atan2(e.centre.y() - yEnd, xEnd - e.centre.x());
    double sweep = std::fmod(end - start + 2 * kTurn, kTurn);
    if (sweep == 0)
        sweep = kTurn;
    const uint32_t pen = ToImagePixel(penColor_);
    const int width = effectivePenWidth();
    const QPointF centre = e.centre + QPointF(penShift(), penShift());
    raster::EllipseBand(image_, centre, e.a, e.b, width, pen, start, sweep);
    if (width > 1 && sweep < kTurn) {
        for (double angle : {start, start + sweep}) {
            const QPointF p = raster::EllipsePointAt(centre, e.a, e.b, angle);
            raster::WideLine(image_, p, p, width, pen);
        }
    }
}

void Surface::fillRect(int left, int top, int right, int bottom, ColorValue c)
{
    if (image_.isNull())
        return;
    raster::FillBox(image_, left, top, right - 1, bottom - 1, ToImagePixel(c));
}

void Surface::textOut(int x, int y, const QString &text)
{
    if (image_.isNull() || text.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setFont(font_.toQFont(TwipsPerPixelY()));
    painter.setPen(QColor::fromRgb(ToImagePixel(penColor_)));
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

QSize Surface::textSize(const QString &text) const
{
    const QFont font = font_.toQFont(TwipsPerPixelY());
    const QFontMetrics metrics = image_.isNull() ? QFontMetrics(font) : QFontMetrics(font, &image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

ColorValue Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
        return kInvalidColor;
    return FromImagePixel(image_.pixel(x, y));
}

bool Surface::stretchBlt(int dx, int dy, int dw, int dh, const Surface &src, int sx, int sy, int sw, int sh,
                         uint32_t rop)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || !KnownRop(rop))
        return false;
    if (image_.isNull())
        return true;
    // Source pixels outside the source surface read as black.
    QImage part =
        src.image_.isNull() ? QImage(sw, sh, QImage::Format_RGB32) : src.image_.copy(sx, sy, sw, sh);
    if (src.image_.isNull())
        part.fill(0xFF000000u);
    translateMask(part, src);
    if (part.size() != QSize(dw, dh)) {
        const auto mode =
            stretchMode_ == kStretchHalftone ? Qt::SmoothTransformation : Qt::FastTransformation;
        part = part.scaled(dw, dh, Qt::IgnoreAspectRatio, mode);
    }
    part = part.convertToFormat(QImage::Format_RGB32);
    const QRect target = QRect(dx, dy, dw, dh).intersected(image_.rect());
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto *from =
            reinterpret_cast<const uint32_t *>(part.constScanLine(y - dy)) + (target.left() - dx);
        auto *to = reinterpret_cast<uint32_t *>(image_.scanLine(y)) + target.left();
        Combine(rop, from, to, target.width());
    }
    return true;
}

bool Surface::bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy, uint32_t rop)
{
    return stretchBlt(dx, dy, w, h, src, sx, sy, w, h, rop);
}

} // namespace platform
