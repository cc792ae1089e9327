// SPDX-License-Identifier: GPL-3.0-or-later
// Surfaces drawn at a scale: the same coordinates rasterised on device
// pixels, with everything read back still in pixels.

#include "platform/raster.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>

using namespace platform;

namespace {

constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kRed = 0x000000FF;
constexpr ColorValue kBlue = 0x00FF0000;

ColorValue DevicePixel(const QImage &image, int x, int y)
{
    return FromImagePixel(image.pixel(x, y));
}

// The device pixels as text: '#' black, 'o' red, '.' white, '?' anything else.
std::string DeviceArt(const Surface &s)
{
    std::string out;
    for (int y = 0; y < s.image().height(); ++y) {
        for (int x = 0; x < s.image().width(); ++x) {
            const ColorValue c = DevicePixel(s.image(), x, y);
            out += c == kBlack ? '#' : c == kRed ? 'o' : c == kWhite ? '.' : '?';
        }
        out += '\n';
    }
    return out;
}

Surface Blank(int w, int h, double scale = 1)
{
    Surface s(QSize(w, h));
    s.setScale(scale);
    s.setBackColor(kWhite);
    s.clear();
    s.setPenColor(kBlack);
    s.setFillColor(kRed);
    return s;
}

// Each pixel of the image as a factor x factor square.
QImage Magnified(const QImage &image, int factor)
{
    QImage out(image.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, image.pixel(x / factor, y / factor));
    return out;
}

// Empty when both images hold the same pixels; else how many differ and where
// the first one is.
std::string Differences(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) | 0xFF000000u) == (b.pixel(x, y) | 0xFF000000u))
                continue;
            if (count++ == 0)
                first << " first at " << x << "," << y;
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first.str();
}

// The pixel whose square holds device pixel i: the one whose square holds
// its centre, the last pixel taking the device pixels beyond its square.
int PixelOfDevice(int i, double scale, int extent)
{
    return std::min(static_cast<int>(std::floor((i + 0.5) / scale)), extent - 1);
}

} // namespace

TEST(SurfaceScale, ShapesAtScaleTwoAreTheirGeometryDoubledAtScaleOne)
{
    // At scale 2 a pixel's centre is the middle of its 2 x 2 square: pixel
    // coordinate p lies at 2p + 0.5 in device pixels. The doubled pens are of
    // even width and so sit half a pixel up and left of their coordinates:
    // the same shape at scale 1 has coordinate 2p + 1 for a pen of odd width,
    // 2p for one of even width (a box's excluded edge r, one past its last
    // pixel r - 1, accordingly 2r or 2r - 1). Fills and their edges double.
    using Map = std::function<int(int)>;
    struct Shape
    {
        const char *name;
        int pen; // 0: no pen, a plain fill
        std::function<void(Surface &, const Map &at, const Map &end)> draw;
    };
    const Shape shapes[] = {
        {"filled ellipse, pen 1", 1,
         [](Surface &s, const Map &at, const Map &end) {
             s.setFillStyle(FillStyle::Solid);
             s.ellipse(at(2), at(2), end(13), end(10));
         }},
        {"circle, pen 2", 2,
         [](Surface &s, const Map &at, const Map &end) { s.ellipse(at(1), at(0), end(12), end(11)); }},
        {"filled ellipse, pen 3", 3,
         [](Surface &s, const Map &at, const Map &end) {
             s.setFillStyle(FillStyle::Solid);
             s.ellipse(at(3), at(2), end(14), end(11));
         }},
        {"arc with round ends, pen 3", 3,
         [](Surface &s, const Map &at, const Map &end) {
             s.arc(at(1), at(1), end(14), end(11), at(14), at(6), at(2), at(1));
         }},
        {"arc with round ends, pen 2", 2,
         [](Surface &s, const Map &at, const Map &end) {
             s.arc(at(2), at(1), end(15), end(12), at(8), at(12), at(15), at(3));
         }},
        {"line with round ends, pen 3", 3,
         [](Surface &s, const Map &at, const Map &) {
             s.moveTo(at(2), at(2));
             s.lineTo(at(12), at(8));
         }},
        {"line with round ends, pen 2", 2,
         [](Surface &s, const Map &at, const Map &) {
             s.moveTo(at(3), at(10));
             s.lineTo(at(13), at(2));
         }},
        {"dot, pen 5", 5,
         [](Surface &s, const Map &at, const Map &) {
             s.moveTo(at(7), at(6));
             s.lineTo(at(7), at(6));
         }},
        {"filled rectangle, pen 1", 1,
         [](Surface &s, const Map &at, const Map &end) {
             s.setFillStyle(FillStyle::Solid);
             s.rectangle(at(2), at(2), end(10), end(8));
         }},
        {"rectangle, pen 3", 3,
         [](Surface &s, const Map &at, const Map &end) { s.rectangle(at(1), at(2), end(12), end(10)); }},
        {"filled rectangle of pixels", 0,
         [](Surface &s, const Map &at, const Map &end) { s.fillRect(at(2), at(3), end(9), end(7), kRed); }},
    };
    for (const Shape &shape : shapes) {
        Surface scaled = Blank(16, 12, 2);
        scaled.setPenWidth(shape.pen);
        shape.draw(
            scaled, [](int v) { return v; }, [](int v) { return v; });

        const bool odd = shape.pen % 2 == 1;
        Surface doubled = Blank(32, 24);
        doubled.setPenWidth(2 * shape.pen);
        const auto at = [&](int v) { return shape.pen == 0 ? 2 * v : 2 * v + (odd ? 1 : 0); };
        const auto end = [&](int v) { return shape.pen == 0 ? 2 * v : 2 * v - (odd ? 0 : 1); };
        shape.draw(doubled, at, end);

        EXPECT_EQ(scaled.size(), QSize(16, 12)) << shape.name;
        ASSERT_EQ(scaled.image().size(), QSize(32, 24)) << shape.name;
        EXPECT_EQ(scaled.image().devicePixelRatio(), 2.0) << shape.name;
        EXPECT_EQ(Differences(scaled.image(), doubled.image()), "") << shape.name;
        // Something was drawn at all.
        EXPECT_NE(Differences(scaled.image(), Blank(16, 12, 2).image()), "") << shape.name;
    }
}

TEST(SurfaceScale, SteppedLinesOfThicknessOneAreThinLines)
{
    // Half-open at both ends and across, the stepped line of thickness 1
    // repeats the thin line's stepping pixel for pixel, ties included.
    const std::pair<QPoint, QPoint> lines[] = {
        {{0, 0}, {4, 2}},  {{1, 8}, {9, 3}}, {{10, 1}, {2, 4}},  {{5, 9}, {3, 0}},
        {{2, 2}, {9, 9}},  {{9, 2}, {2, 9}}, {{6, 0}, {6, 9}},   {{11, 5}, {0, 5}},
        {{0, 9}, {11, 0}}, {{7, 7}, {7, 7}}, {{-5, 3}, {20, 6}}, {{3, -4}, {8, 15}},
    };
    for (const auto &[from, to] : lines) {
        QImage thin(12, 10, QImage::Format_RGB32);
        thin.fill(0xFFFFFFFFu);
        QImage stepped = thin.copy();
        raster::ThinLine(thin, from, to, 0xFF000000u);
        raster::SteppedLine(stepped, from, to, 1, 0xFF000000u);
        EXPECT_EQ(Differences(stepped, thin), "")
            << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
    }
}

TEST(SurfaceScale, ThinLinesAtScaleTwoAreTwoDevicePixelsThickAndLeaveTheirEndOut)
{
    // Across and along the axes a thin line covers its pixels' squares.
    Surface square = Blank(9, 8, 2);
    Surface reference = Blank(9, 8);
    for (Surface *s : {&square, &reference}) {
        s->moveTo(1, 1);
        s->lineTo(7, 1);
        s->lineTo(7, 6);
        s->lineTo(1, 6);
        s->lineTo(1, 1);
    }
    EXPECT_EQ(Differences(square.image(), Magnified(reference.image(), 2)), "");

    // Slanted, it steps one device pixel at a time instead of one pixel:
    // the line from (1, 1) to (4, 4) as a band two device pixels high, its
    // end pixel (4, 4) left out.
    Surface slant = Blank(6, 6, 2);
    slant.moveTo(1, 1);
    slant.lineTo(4, 4);
    EXPECT_EQ(DeviceArt(slant), "............\n"
                                "............\n"
                                "..#.........\n"
                                "..##........\n"
                                "...##.......\n"
                                "....##......\n"
                                ".....##.....\n"
                                "......##....\n"
                                ".......#....\n"
                                "............\n"
                                "............\n"
                                "............\n");
    EXPECT_EQ(slant.currentPosition(), QPoint(4, 4));
}

TEST(SurfaceScale, LinesFromFarOutsideDrawOnlyWhatCrossesTheSurface)
{
    constexpr int kFar = std::numeric_limits<int>::max();
    for (const double scale : {1.5, 2.0, 3.0}) {
        Surface far = Blank(6, 5, scale);
        Surface near = Blank(6, 5, scale);
        far.moveTo(-kFar, 1);
        far.lineTo(kFar, 1);
        near.moveTo(-2, 1);
        near.lineTo(9, 1);
        far.moveTo(4, kFar);
        far.lineTo(4, 3);
        near.moveTo(4, 8);
        near.lineTo(4, 3);
        EXPECT_EQ(Differences(far.image(), near.image()), "") << scale;
        // Wide pens and shapes far out draw without fault too.
        far.setPenWidth(3);
        far.moveTo(-kFar, -kFar);
        far.lineTo(kFar, kFar);
        far.ellipse(-kFar, -kFar, kFar, kFar);
        far.arc(-kFar, -kFar, kFar, kFar, kFar, 0, 0, kFar);
        far.fillRect(-kFar, -kFar, kFar, 2, kRed);
        EXPECT_EQ(far.pixel(5, 1), kRed) << scale;
    }
}

TEST(SurfaceScale, FractionalScalesCoverEveryDevicePixelWithoutSeams)
{
    // Seven by five pixels do not divide evenly into device pixels at these
    // scales; pixels then take one or two device pixels, and the last row
    // and column also those beyond their squares.
    for (const double scale : {1.25, 1.5, 1.75, 2.5, 3.0}) {
        Surface s(QSize(7, 5));
        s.setScale(scale);
        s.setBackColor(kBlue);
        s.clear();
        const QSize device(static_cast<int>(std::ceil(7 * scale)), static_cast<int>(std::ceil(5 * scale)));
        ASSERT_EQ(s.image().size(), device) << scale;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                s.fillRect(x, y, x + 1, y + 1, (x + y) % 2 ? kBlack : kRed);
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const int px = PixelOfDevice(x, scale, 7), py = PixelOfDevice(y, scale, 5);
                ASSERT_EQ(DevicePixel(s.image(), x, y), (px + py) % 2 ? kBlack : kRed)
                    << "scale " << scale << " device " << x << "," << y;
            }
        }
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(s.pixel(x, y), (x + y) % 2 ? kBlack : kRed) << scale << " " << x << "," << y;

        // A frame of bevels drawn over the whole surface reaches the image's
        // last device column and row.
        s.setBackColor(kBlue);
        s.clear();
        Rect all{0, 0, 7, 5};
        s.drawEdge(all, kEdgeRaised, kEdgeAllSides | kEdgeFillMiddle);
        const ColorValue dark = ResolveColor(SysColorRef(kColor3DDarkShadow));
        for (int y = 0; y < device.height(); ++y)
            EXPECT_EQ(DevicePixel(s.image(), device.width() - 1, y), dark) << scale << " row " << y;
        for (int x = 0; x < device.width(); ++x)
            EXPECT_EQ(DevicePixel(s.image(), x, device.height() - 1), dark) << scale << " column " << x;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x)
                ASSERT_NE(DevicePixel(s.image(), x, y), kBlue) << scale << " device " << x << "," << y;

        // So does a frame of thin lines, which meets a fill without a gap.
        s.clear();
        s.fillRect(1, 1, 6, 4, kRed);
        s.setPenColor(kBlack);
        s.moveTo(0, 0);
        for (const QPoint corner : {QPoint(6, 0), QPoint(6, 4), QPoint(0, 4), QPoint(0, 0)})
            s.lineTo(corner.x(), corner.y());
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const int px = PixelOfDevice(x, scale, 7), py = PixelOfDevice(y, scale, 5);
                const bool edge = px == 0 || py == 0 || px == 6 || py == 4;
                ASSERT_EQ(DevicePixel(s.image(), x, y), edge ? kBlack : kRed)
                    << scale << " device " << x << "," << y;
            }
        }
    }
}

TEST(SurfaceScale, SizesPixelsTextAndMasksReadBackInPixels)
{
    FixTwipsPerPixel(15, 15);
    const QString text = QStringLiteral("Tab 25%");
    Surface one = Blank(30, 20);
    one.setFont(FontDesc{QStringLiteral("Arial"), 12, 700});
    for (const double scale : {1.5, 2.0}) {
        Surface s = Blank(30, 20, scale);
        s.setFont(one.font());
        EXPECT_EQ(s.size(), QSize(30, 20)) << scale;
        EXPECT_EQ(s.width(), 30) << scale;
        EXPECT_EQ(s.textSize(text), one.textSize(text)) << scale;

        // Pixels read back by pixel coordinates, outside as before.
        s.fillRect(3, 4, 5, 6, kRed);
        s.fillRect(29, 19, 30, 20, kBlack);
        EXPECT_EQ(s.pixel(3, 4), kRed) << scale;
        EXPECT_EQ(s.pixel(4, 5), kRed) << scale;
        EXPECT_EQ(s.pixel(5, 5), kWhite) << scale;
        EXPECT_EQ(s.pixel(29, 19), kBlack) << scale;
        EXPECT_EQ(s.pixel(30, 19), kInvalidColor) << scale;
        EXPECT_EQ(s.pixel(-1, 0), kInvalidColor) << scale;

        // A mask picture of pixels gives the same region at any scale.
        QImage mask(30, 20, QImage::Format_RGB32);
        mask.fill(0xFFFFFFFFu);
        for (int x = 5; x < 12; ++x)
            mask.setPixel(x, 7, 0xFF000000u);
        s.setMaskColor(kWhite);
        s.setBackStyle(BackStyle::Transparent);
        s.setMaskPicture(Picture(mask));
        EXPECT_EQ(s.visibleRegion(), QRegion(5, 7, 7, 1)) << scale;

        // A drawing of device pixels as the mask picture (a control masking
        // what it drew): a pixel stays visible when any of its device pixels
        // is not the mask colour.
        Surface drawing = Blank(30, 20, scale);
        drawing.fillRect(2, 3, 6, 5, kRed);
        drawing.ellipse(10, 4, 21, 15);
        s.setMaskPicture(Picture(drawing.image()));
        const std::optional<QRegion> region = s.visibleRegion();
        ASSERT_TRUE(region) << scale;
        EXPECT_EQ(region->boundingRect(), QRect(QPoint(2, 3), QPoint(20, 14))) << scale;
        EXPECT_TRUE(region->contains(QRect(2, 3, 4, 2))) << scale;
        EXPECT_TRUE(region->contains(QPoint(15, 4)) && region->contains(QPoint(10, 9))) << scale;
        EXPECT_FALSE(region->contains(QPoint(15, 9)) || region->contains(QPoint(6, 3))) << scale;
    }
}

TEST(SurfaceScale, TextAtScaleTwoIsDrawnFinerInTheSameBox)
{
    FixTwipsPerPixel(15, 15);
    const QString text = QStringLiteral("25%");
    Surface one = Blank(60, 30);
    Surface two = Blank(60, 30, 2);
    for (Surface *s : {&one, &two}) {
        s->setFont(FontDesc{QStringLiteral("Arial"), 12, 700});
        s->setPenColor(kRed);
        s->textOut(4, 3, text);
    }
    const QRect box(QPoint(4, 3), one.textSize(text));
    int red = 0, mixedSquares = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            std::set<ColorValue> square;
            for (int d = 0; d < 4; ++d)
                square.insert(DevicePixel(two.image(), 2 * x + d % 2, 2 * y + d / 2));
            const std::set<ColorValue> both{kWhite, kRed};
            ASSERT_TRUE(square.size() == 1 || square == both) << x << "," << y;
            if (square.count(kRed)) {
                ++red;
                EXPECT_TRUE(box.contains(x, y)) << x << "," << y;
            }
            mixedSquares += square.size() > 1 ? 1 : 0;
        }
    }
    // Glyphs of twice the size, not the small ones magnified: many of the
    // squares along their edges are part red, part white.
    EXPECT_GT(red, 30);
    EXPECT_GT(mixedSquares, 10);
}

TEST(SurfaceScale, PicturesAreMagnifiedAndDrawingsOfDevicePixelsKept)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    const uint32_t colours[] = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u, 0xFFD0E0F0u, 0xFF0F0F0Fu};
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, colours[i]);
    for (const double scale : {1.5, 2.0, 3.0}) {
        Surface s = Blank(5, 4, scale);
        s.setPicture(Picture(picture));
        s.clear();
        for (int y = 0; y < s.image().height(); ++y) {
            for (int x = 0; x < s.image().width(); ++x) {
                const int px = PixelOfDevice(x, scale, 5), py = PixelOfDevice(y, scale, 4);
                const ColorValue expected = px < 3 && py < 2 ? FromImagePixel(colours[py * 3 + px]) : kWhite;
                ASSERT_EQ(DevicePixel(s.image(), x, y), expected) << scale << " device " << x << "," << y;
            }
        }
        // A picture holder at a scale takes the picture's size in pixels.
        Surface holder;
        holder.setScale(scale);
        holder.setAutoSize(true);
        holder.setPicture(Picture(picture));
        EXPECT_EQ(holder.size(), QSize(3, 2)) << scale;
    }
    // What a surface at scale 2 drew, as the picture of another one at that
    // scale, is copied device pixel for device pixel, not magnified again.
    Surface drawing = Blank(12, 10, 2);
    drawing.setPenWidth(3);
    drawing.ellipse(1, 1, 11, 9);
    Surface shown = Blank(12, 10, 2);
    shown.setPicture(Picture(drawing.image()));
    shown.clear();
    EXPECT_EQ(Differences(shown.image(), drawing.image()), "");
}

TEST(SurfaceScale, BlockCopiesBetweenScalesGoThroughDevicePixels)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int i = 0; i < 12; ++i)
        picture.setPixel(i % 4, i / 4, 0xFF000000u | (0x151515u * static_cast<uint32_t>(i)));
    Surface source(QSize(4, 3));
    source.setPicture(Picture(picture));
    source.clear();

    // Pixels onto a surface at scale 2: each one a square.
    Surface two = Blank(6, 5, 2);
    ASSERT_TRUE(two.bitBlt(1, 1, 4, 3, source, 0, 0, kRopSrcCopy));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int d = 0; d < 4; ++d)
                EXPECT_EQ(DevicePixel(two.image(), 2 * (x + 1) + d % 2, 2 * (y + 1) + d / 2),
                          FromImagePixel(picture.pixel(x, y)))
                    << x << "," << y;

    // And back into pixels, unchanged: a control's picture copies go
    // through work surfaces of pixels and return.
    Surface back = Blank(4, 3);
    ASSERT_TRUE(back.bitBlt(0, 0, 4, 3, two, 1, 1, kRopSrcCopy));
    EXPECT_EQ(Differences(back.image(), source.image()), "");

    // Between surfaces at scale 2 the device pixels themselves are copied,
    // fine edges and all.
    Surface ring = Blank(12, 10, 2);
    ring.setPenWidth(3);
    ring.ellipse(1, 1, 11, 9);
    Surface copy = Blank(12, 10, 2);
    ASSERT_TRUE(copy.bitBlt(0, 0, 12, 10, ring, 0, 0, kRopSrcCopy));
    EXPECT_EQ(Differences(copy.image(), ring.image()), "");
}

TEST(SurfaceScale, FocusDotsAreWholeSquaresAndDrawingThemTwiceRemovesThem)
{
    for (const double scale : {1.5, 2.0}) {
        Surface s = Blank(8, 6, scale);
        s.fillRect(0, 0, 8, 1, kRed);
        s.setPenWidth(3);
        s.ellipse(0, 0, 8, 6);
        const QImage before = s.image().copy();
        s.drawFocusRect({1, 0, 7, 5});
        for (int y = 0; y < s.image().height(); ++y) {
            for (int x = 0; x < s.image().width(); ++x) {
                const int px = PixelOfDevice(x, scale, 8), py = PixelOfDevice(y, scale, 6);
                const bool onBorder =
                    px >= 1 && px <= 6 && py <= 4 && (px == 1 || px == 6 || py == 0 || py == 4);
                const bool dot = onBorder && (px + py) % 2 == 0;
                const uint32_t was = before.pixel(x, y);
                EXPECT_EQ(s.image().pixel(x, y), dot ? (was ^ 0x00FFFFFFu) : was)
                    << scale << " device " << x << "," << y;
            }
        }
        s.drawFocusRect({1, 0, 7, 5});
        EXPECT_EQ(Differences(s.image(), before), "") << scale;
    }
}

TEST(SurfaceScale, ANewScaleRemakesTheImageAndTheSameScaleKeepsIt)
{
    Surface s = Blank(5, 3);
    s.fillRect(0, 0, 2, 1, kRed);
    s.setScale(1);
    EXPECT_EQ(s.pixel(0, 0), kRed); // unchanged scale, drawing kept
    s.setScale(2);
    EXPECT_EQ(s.scale(), 2.0);
    EXPECT_EQ(s.image().size(), QSize(10, 6));
    EXPECT_EQ(s.pixel(0, 0), kWhite); // cleared, as a new size is
    s.fillRect(0, 0, 2, 1, kRed);
    s.resize(QSize(5, 3));
    EXPECT_EQ(s.pixel(1, 0), kRed); // the same size keeps the drawing
    s.resize(QSize(4, 4));
    EXPECT_EQ(s.image().size(), QSize(8, 8));
    for (const double nonsense : {0.5, 0.0, -2.0, std::nan(""), HUGE_VAL}) {
        s.setScale(nonsense);
        EXPECT_EQ(s.scale(), 1.0) << nonsense;
        EXPECT_EQ(s.image().size(), QSize(4, 4)) << nonsense;
    }
    Surface empty;
    empty.setScale(2);
    EXPECT_TRUE(empty.image().isNull());
    empty.fillRect(0, 0, 3, 3, kRed);
    EXPECT_EQ(empty.pixel(0, 0), kInvalidColor);
}
