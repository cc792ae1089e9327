// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include "platform/raster.h"
#include "platform/twips.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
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

// -- Pixels on device pixels, along one axis

// A computed edge within the raster's slack of a device pixel's centre
// counts as on it, so that rounding error moves no edge by a device pixel;
// device indices are clamped as the raster's pixel indices are.
using raster::kEdgeSlack;
constexpr auto DeviceIndex = raster::PixelIndex;

// The device pixels that hold `extent` pixels.
int DeviceExtent(int extent, double scale)
{
    return scale == 1 ? extent : DeviceIndex(std::ceil(extent * scale - kEdgeSlack));
}

// The pixels held by `deviceExtent` device pixels: DeviceExtent undone.
int PixelExtent(int deviceExtent, double scale)
{
    return scale == 1 ? deviceExtent : DeviceIndex(std::floor(deviceExtent / scale + kEdgeSlack));
}

// The first device pixel of pixel x, on an axis of `extent` pixels held by
// `deviceExtent` device pixels: the first whose centre lies in x's square or
// after it. The pixels from `extent` on start no earlier than the image's
// edge, so that the last pixel takes every device pixel beyond its square.
int64_t DeviceEdge(int64_t x, double scale, int extent, int deviceExtent)
{
    if (scale == 1)
        return x;
    const int e = DeviceIndex(std::ceil(static_cast<double>(x) * scale - 0.5 - kEdgeSlack));
    return x >= extent ? std::max(e, deviceExtent) : e;
}

// The pixel whose square holds device pixel i's centre; DeviceEdge undone.
int PixelOf(int i, double scale, int extent)
{
    return std::min(static_cast<int>(std::floor((i + 0.5) / scale + kEdgeSlack)), extent - 1);
}

QSize PixelSize(const QImage &image)
{
    const double ratio = image.devicePixelRatio();
    return {PixelExtent(image.width(), ratio), PixelExtent(image.height(), ratio)};
}

// A mask picture of device pixels brought to one pixel per pixel: a pixel
// keeps the key colour only when all its device pixels have it, so nothing
// drawn is masked away.
QImage OnePerPixel(const QImage &device, uint32_t key)
{
    const double ratio = device.devicePixelRatio();
    const QSize size = PixelSize(device);
    QImage out(size, QImage::Format_RGB32);
    out.fill(key);
    for (int y = 0; y < device.height(); ++y) {
        const auto *from = reinterpret_cast<const uint32_t *>(device.constScanLine(y));
        auto *to = reinterpret_cast<uint32_t *>(out.scanLine(PixelOf(y, ratio, size.height())));
        for (int x = 0; x < device.width(); ++x)
            if (from[x] != key)
                to[PixelOf(x, ratio, size.width())] = ~key | 0xFF000000u;
    }
    return out;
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
    makeImage();
    clear();
}

void Surface::setScale(double scale)
{
    if (!std::isfinite(scale) || scale < 1)
        scale = 1;
    if (scale == scale_)
        return;
    scale_ = scale;
    makeImage();
    clear();
}

void Surface::makeImage()
{
    const QSize device(DeviceExtent(size_.width(), scale_), DeviceExtent(size_.height(), scale_));
    image_ = size_.isEmpty() ? QImage() : QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(scale_);
}

QPointF Surface::toDevice(QPointF p) const
{
    if (scale_ == 1)
        return p;
    // A pixel's centre is the middle of its square of device pixels.
    return (p + QPointF(0.5, 0.5)) * scale_ - QPointF(0.5, 0.5);
}

QRect Surface::deviceRect(int64_t left, int64_t top, int64_t right, int64_t bottom) const
{
    const QSize device = image_.size();
    const auto fit = [](int64_t v) {
        return static_cast<int>(
            std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const auto x = [&](int64_t v) { return DeviceEdge(v, scale_, size_.width(), device.width()); };
    const auto y = [&](int64_t v) { return DeviceEdge(v, scale_, size_.height(), device.height()); };
    return {QPoint(fit(x(left)), fit(y(top))), QPoint(fit(x(right) - 1), fit(y(bottom) - 1))};
}

void Surface::fillPixels(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel)
{
    const QRect r = deviceRect(left, top, right, bottom);
    raster::FillBox(image_, r.left(), r.top(), r.right(), r.bottom(), pixel);
}

QImage Surface::onDevicePixels(const QImage &picture) const
{
    const double ratio = picture.devicePixelRatio();
    const QSize pixels = PixelSize(picture);
    const QSize device = deviceRect(0, 0, pixels.width(), pixels.height()).size();
    QImage out = picture;
    if (device == picture.size()) {
        out.setDevicePixelRatio(1);
        return out;
    }
    // Magnified: each device pixel takes the picture's pixel at its centre.
    out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(1);
    const auto source = [&](int i, int extent) {
        return std::min(static_cast<int>(std::floor((i + 0.5) / scale_ * ratio + kEdgeSlack)), extent - 1);
    };
    QImage magnified(device, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < device.height(); ++y) {
        const auto *from = reinterpret_cast<const uint32_t *>(out.constScanLine(source(y, out.height())));
        auto *to = reinterpret_cast<uint32_t *>(magnified.scanLine(y));
        for (int x = 0; x < device.width(); ++x)
            to[x] = from[source(x, out.width())];
    }
    return magnified;
}

void Surface::setPicture(const Picture &picture)
{
    picture_ = picture;
    if (!autoSize_)
        return;
    if (!picture.isNull() && PixelSize(picture.image()) != size_)
        resize(PixelSize(picture.image()));
    else
        clear();
}

std::optional<QRegion> Surface::visibleRegion() const
{
    if (backStyle_ != BackStyle::Transparent || maskPicture_.isNull())
        return std::nullopt;
    const uint32_t key = ToImagePixel(maskColor_);
    QImage mask = maskPicture_.image().convertToFormat(QImage::Format_RGB32);
    if (mask.devicePixelRatio() != 1)
        mask = OnePerPixel(mask, key);
    // MaskInColor leaves the pixels of the colour out of the region.
    return QRegion(QBitmap::fromImage(mask.createMaskFromColor(key, Qt::MaskInColor)));
}

void Surface::clear()
{
    if (image_.isNull())
        return;
    image_.fill(monochrome_ ? MaskPixel(backColor_) : ToImagePixel(backColor_));
    if (!picture_.isNull()) {
        // Painted on the device pixels themselves, the picture being on them already.
        QImage device(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(), image_.format());
        QPainter painter(&device);
        painter.drawImage(0, 0, onDevicePixels(picture_.image()));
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
        if (scale_ == 1) {
            raster::ThinLine(image_, from, to, pen);
        } else if (from.x() != to.x() && from.y() != to.y()) {
            raster::SteppedLine(image_, toDevice(from), toDevice(to), scale_, pen);
        } else if (from != to) {
            // Along an axis: the thin line's pixels as whole squares, as a
            // fill covers them, so that frames drawn with lines meet fills
            // and the image's edges at any scale. On each axis the pixels
            // from a up to b, b left out, or a alone when the line keeps to it.
            const auto pixels = [](int a, int b) {
                const int64_t first = a, end = b;
                return end > first   ? std::pair{first, end}
                       : end < first ? std::pair{end + 1, first + 1}
                                     : std::pair{first, first + 1};
            };
            const auto [left, right] = pixels(from.x(), to.x());
            const auto [top, bottom] = pixels(from.y(), to.y());
            fillPixels(left, top, right, bottom, pen);
        }
        return;
    }
    const QPointF shift(penShift(), penShift());
    raster::WideLine(image_, toDevice(QPointF(from) + shift), toDevice(QPointF(to) + shift), width * scale_,
                     pen);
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
    const double a = e.a * scale_, b = e.b * scale_;
    if (fillStyle_ == FillStyle::Solid)
        raster::FillEllipse(image_, toDevice(e.centre), a, b, ToImagePixel(fillColor_));
    const QPointF shift(penShift(), penShift());
    raster::EllipseBand(image_, toDevice(e.centre + shift), a, b, effectivePenWidth() * scale_,
                        ToImagePixel(penColor_));
}

void Surface::rectangle(int left, int top, int right, int bottom)
{
    if (image_.isNull())
        return;
    const Box box = Normalised(left, top, right, bottom);
    const int r = box.right - 1;
    const int b = box.bottom - 1;
    if (fillStyle_ == FillStyle::Solid)
        fillPixels(box.left, box.top, box.right, box.bottom, ToImagePixel(fillColor_));
    const uint32_t pen = ToImagePixel(penColor_);
    const int width = effectivePenWidth();
    if (width == 1) {
        fillPixels(box.left, box.top, box.right, int64_t{box.top} + 1, pen);
        fillPixels(box.left, b, box.right, box.bottom, pen);
        fillPixels(box.left, box.top, int64_t{box.left} + 1, box.bottom, pen);
        fillPixels(r, box.top, box.right, box.bottom, pen);
        return;
    }
    const QPointF shift(penShift(), penShift());
    const QPointF corners[] = {toDevice(QPointF(box.left, box.top) + shift),
                               toDevice(QPointF(r, box.top) + shift), toDevice(QPointF(r, b) + shift),
                               toDevice(QPointF(box.left, b) + shift)};
    for (int i = 0; i < 4; ++i)
        raster::WideLine(image_, corners[i], corners[(i + 1) % 4], width * scale_, pen);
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
    const QPointF centre = toDevice(e.centre + QPointF(penShift(), penShift()));
    const double a = e.a * scale_, b = e.b * scale_;
    raster::EllipseBand(image_, centre, a, b, width * scale_, pen, start, sweep);
    if (width > 1 && sweep < kTurn) {
        for (double angle : {start, start + sweep}) {
            const QPointF p = raster::EllipsePointAt(centre, a, b, angle);
            raster::WideLine(image_, p, p, width * scale_, pen);
        }
    }
}

void Surface::fillRect(int left, int top, int right, int bottom, ColorValue c)
{
    if (image_.isNull())
        return;
    fillPixels(left, top, right, bottom, ToImagePixel(c));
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
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height() || image_.isNull())
        return kInvalidColor;
    if (scale_ == 1)
        return FromImagePixel(image_.pixel(x, y));
    const QRect square = deviceRect(x, y, int64_t{x} + 1, int64_t{y} + 1);
    const auto under = [this](int v, int first, int last) {
        return std::clamp(static_cast<int>(std::floor((v + 0.5) * scale_)), first, last);
    };
    return FromImagePixel(
        image_.pixel(under(x, square.left(), square.right()), under(y, square.top(), square.bottom())));
}

bool Surface::stretchBlt(int dx, int dy, int dw, int dh, const Surface &src, int sx, int sy, int sw, int sh,
                         uint32_t rop)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || !KnownRop(rop))
        return false;
    if (image_.isNull())
        return true;
    const QRect to = deviceRect(dx, dy, int64_t{dx} + dw, int64_t{dy} + dh);
    // Source pixels outside the source surface read as black.
    QImage part;
    if (src.image_.isNull()) {
        part = QImage(to.size(), QImage::Format_RGB32);
        part.fill(0xFF000000u);
    } else {
        part = src.image_.copy(src.deviceRect(sx, sy, int64_t{sx} + sw, int64_t{sy} + sh));
    }
    translateMask(part, src);
    if (part.size() != to.size()) {
        const auto mode =
            stretchMode_ == kStretchHalftone ? Qt::SmoothTransformation : Qt::FastTransformation;
        part = part.scaled(to.size(), Qt::IgnoreAspectRatio, mode);
    }
    part = part.convertToFormat(QImage::Format_RGB32);
    const QRect target = to.intersected(image_.rect());
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto *from = reinterpret_cast<const uint32_t *>(part.constScanLine(y - to.top())) +
                           (target.left() - to.left());
        auto *row = reinterpret_cast<uint32_t *>(image_.scanLine(y)) + target.left();
        Combine(rop, from, row, target.width());
    }
    return true;
}

bool Surface::bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy, uint32_t rop)
{
    return stretchBlt(dx, dy, w, h, src, sx, sy, w, h, rop);
}

} // namespace platform
