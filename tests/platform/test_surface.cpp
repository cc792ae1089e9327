// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <limits>
#include <string>

using namespace platform;

namespace {

// Colour values keep red in the low byte and blue in the third, the reverse of QImage's
// 0xAARRGGBB. Pure red is therefore 0x000000FF here but 0xFFFF0000 in an image.
constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kRed = 0x000000FF;

// The surface as text: '#' pen (black), 'o' fill (red), '.' background
// (white), '?' anything else. One line per row.
std::string Art(const Surface &s)
{
    // Reads through pixel(), so the text shows what a caller reads back. A blended edge pixel
    // matches none of the three colours and becomes '?', which makes every picture comparison
    // below also a check that shapes are drawn without smoothing.
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const ColorValue c = s.pixel(x, y);
            out += c == kBlack ? '#' : c == kRed ? 'o' : c == kWhite ? '.' : '?';
        }
        out += '\n';
    }
    return out;
}

// The back colour has to be set before clear(), which paints with it. Fill style and pen width
// keep their defaults, so a test that wants a filled shape must ask for FillStyle::Solid itself.
Surface Blank(int w, int h)
{
    Surface s(QSize(w, h));
    s.setBackColor(kWhite);
    s.clear();
    s.setPenColor(kBlack);
    s.setFillColor(kRed);
    return s;
}

} // namespace

TEST(Surface, ThinLinesLeaveTheirEndPointOut)
{
    // Each lineTo() starts at the current position, so a corner left out by one line is drawn as
    // the first pixel of the next: (9, 2) belongs to the second line. Only the last end point, (2,
    // 9), stays white, though the current position still moves there.
    Surface s = Blank(12, 11);
    s.moveTo(2, 2);
    s.lineTo(9, 2);
    s.lineTo(9, 6);
    // Seven columns for three rows: x runs from 9 down to 3 and each y is rounded to the nearest
    // row, for example 6 + 3/7 gives 6 and 6 + 6/7 gives 7.
    s.lineTo(2, 9);
    EXPECT_EQ(s.currentPosition(), QPoint(2, 9));
    EXPECT_EQ(Art(s), "............\n"
                      "............\n"
                      "..########..\n"
                      ".........#..\n"
                      ".........#..\n"
                      ".........#..\n"
                      "........##..\n"
                      "......##....\n"
                      "....##......\n"
                      "...#........\n"
                      "............\n");
}

TEST(Surface, ThinLinesFromFarOutsideDrawOnlyWhatCrossesTheSurface)
{
    // End points at the ends of the coordinate range: the visible part is
    // the same as that of the line's short stretch across the surface.
    constexpr int kFar = std::numeric_limits<int>::max();
    Surface s = Blank(6, 5);
    s.moveTo(-kFar, 1);
    s.lineTo(kFar, 1); // a row
    s.moveTo(-kFar + 1, -kFar + 1);
    s.lineTo(kFar, kFar); // the diagonal through (0, 0)
    // Only (4, 4) of this line is on the surface, and the diagonal covers it as well. What the
    // picture proves is that (4, 3) stays white.
    s.moveTo(4, kFar);
    s.lineTo(4, 3); // up from far below, its end point (4, 3) left out
    EXPECT_EQ(Art(s), "#.....\n"
                      "######\n"
                      "..#...\n"
                      "...#..\n"
                      "....#.\n");
}

TEST(Surface, WideLinesCoverTheirWidthWithRoundEnds)
{
    // Odd widths are centred on the pixels of the line, even widths sit half
    // a pixel up and left; either way a line covers exactly its width.
    struct Case
    {
        int width;
        std::string picture;
    };
    // The line runs from x = 3 to x = 9 on row 3. Width 3 adds one pixel on each side, giving
    // columns 2 to 10 and rows 2 to 4. Width 4 adds two pixels up and left but one down and right,
    // giving columns 1 to 10 and rows 1 to 4. Unlike a thin line, a wide one includes its end
    // point.
    const Case cases[] = {
        {3, "..............\n"
            "..............\n"
            "..#########...\n"
            "..#########...\n"
            "..#########...\n"
            "..............\n"
            "..............\n"},
        {4, "..............\n"
            "..########....\n"
            ".##########...\n"
            ".##########...\n"
            "..########....\n"
            "..............\n"
            "..............\n"},
        {7, "..#########...\n"
            ".###########..\n"
            "#############.\n"
            "#############.\n"
            "#############.\n"
            ".###########..\n"
            "..#########...\n"},
    };
    for (const Case &c : cases) {
        Surface s = Blank(14, 7);
        s.setPenWidth(c.width);
        s.moveTo(3, 3);
        s.lineTo(9, 3);
        EXPECT_EQ(Art(s), c.picture) << "width " << c.width;
    }
}

TEST(Surface, EllipseAndRectangleBoxesLeaveOutTheirRightAndBottomEdges)
{
    Surface s = Blank(16, 10);
    s.setFillStyle(FillStyle::Solid);
    s.ellipse(1, 1, 8, 8); // a circle of radius 3 about (4, 4)
    // Covers columns 10 to 14 and rows 1 to 4; column 15 and row 5 are the excluded edges. The
    // outline lies inside that box and the fill takes what remains.
    s.rectangle(10, 1, 15, 5);
    s.setFillStyle(FillStyle::Transparent);
    s.rectangle(10, 6, 13, 10);
    EXPECT_EQ(Art(s), "................\n"
                      "...###....#####.\n"
                      "..#ooo#...#ooo#.\n"
                      ".#ooooo#..#ooo#.\n"
                      ".#ooooo#..#####.\n"
                      ".#ooooo#........\n"
                      "..#ooo#...###...\n"
                      "...###....#.#...\n"
                      "..........#.#...\n"
                      "..........###...\n");
}

TEST(Surface, WideOutlinesAreCentredOnTheShape)
{
    Surface s = Blank(15, 11);
    s.setPenWidth(3);
    // The box holds columns 2 to 12 and rows 1 to 9. A pen of 3 reaches one pixel beyond it on
    // every side, so the outline spans columns 1 to 13 and rows 0 to 10 and just fits the surface
    // height.
    s.ellipse(2, 1, 13, 10); // centre (7, 5), semi-axes 5 and 4
    EXPECT_EQ(Art(s), ".....#####.....\n"
                      "...#########...\n"
                      "..###########..\n"
                      ".####.....####.\n"
                      ".###.......###.\n"
                      ".###.......###.\n"
                      ".###.......###.\n"
                      ".####.....####.\n"
                      "..###########..\n"
                      "...#########...\n"
                      ".....#####.....\n");
}

TEST(Surface, ArcsRunCounterClockwiseFromTheFirstRayToTheSecond)
{
    // Circle of radius 5 about (6, 6); the rays point right and up.
    Surface quarter = Blank(13, 13);
    // The first four numbers are the box, then come a point on the starting ray, (12, 6), and one
    // on the ending ray, (6, 0). The points only give directions from the centre and need not lie
    // on the circle.
    quarter.arc(1, 1, 12, 12, 12, 6, 6, 0);
    EXPECT_EQ(Art(quarter), ".............\n"
                            "......###....\n"
                            ".........#...\n"
                            "..........#..\n"
                            "...........#.\n"
                            "...........#.\n"
                            "...........#.\n"
                            ".............\n"
                            ".............\n"
                            ".............\n"
                            ".............\n"
                            ".............\n"
                            ".............\n");
    Surface rest = Blank(13, 13);
    // Swapping the rays draws the other three quarters. The pixels on the rays, (11, 6) and (6,
    // 1), appear in both pictures, so an arc includes both of its ends.
    rest.arc(1, 1, 12, 12, 6, 0, 12, 6);
    EXPECT_EQ(Art(rest), ".............\n"
                         "....###......\n"
                         "...#.........\n"
                         "..#..........\n"
                         ".#...........\n"
                         ".#...........\n"
                         ".#.........#.\n"
                         ".#.........#.\n"
                         ".#.........#.\n"
                         "..#.......#..\n"
                         "...#.....#...\n"
                         "....#####....\n"
                         ".............\n");
    // Wide arcs end in round caps.
    Surface wide = Blank(13, 13);
    wide.setPenWidth(3);
    wide.arc(1, 1, 12, 12, 12, 6, 6, 0);
    // A row of text is 13 pixels and a newline, so 14 * 9 characters are the first nine rows. The
    // caps reach one pixel past the rays, to column 5 and row 7.
    EXPECT_EQ(Art(wide).substr(0, 14 * 9), ".....####....\n"
                                           ".....######..\n"
                                           ".....#######.\n"
                                           "........####.\n"
                                           ".........####\n"
                                           "..........###\n"
                                           "..........###\n"
                                           "..........###\n"
                                           ".............\n");
}

TEST(Surface, SystemColourReferencesAreResolvedWhenDrawing)
{
    Surface s(QSize(4, 1));
    // The reference is stored in place of a plain colour, yet pixel() must return the resolved
    // colour.
    s.setBackColor(SysColorRef(kColorButtonFace));
    s.clear();
    s.setPenColor(SysColorRef(kColorButtonHighlight));
    s.moveTo(1, 0);
    s.lineTo(3, 0);
    EXPECT_EQ(s.pixel(0, 0), 0x00C0C0C0u);
    EXPECT_EQ(s.pixel(1, 0), 0x00FFFFFFu);
    // Pixel 3 is the line's excluded end point and so keeps the back colour; x = 4 is one past the
    // last column and reads as kInvalidColor.
    EXPECT_EQ(s.pixel(3, 0), 0x00C0C0C0u);
    EXPECT_EQ(s.pixel(4, 0), kInvalidColor);
}

TEST(Surface, ClearDrawsTheBackgroundPictureAtItsOwnSizeOverTheBackColour)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(0xFF0000FFu); // blue
    Surface s = Blank(4, 3);
    s.setPicture(platform::Picture(picture));
    s.moveTo(0, 0);
    // Blackens (0, 0) to (2, 0). The last of these lies outside the 2 x 2 picture, so it turns
    // white again only if clear() repaints the back colour too.
    s.lineTo(3, 0);
    s.clear();
    EXPECT_EQ(s.pixel(1, 1), 0x00FF0000u);
    EXPECT_EQ(s.pixel(2, 0), kWhite); // the line is gone, the picture ends
    EXPECT_EQ(s.pixel(0, 2), kWhite);
}

TEST(Surface, PictureHoldersTakeTheirPicturesSize)
{
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(0xFF00FF00u);
    Surface holder;
    // Set before the picture arrives, so that setPicture() resizes the holder, which starts
    // without a size. No clear() follows: the picture must already be readable at its last pixel,
    // (4, 2).
    holder.setAutoSize(true);
    holder.setPicture(platform::Picture(picture));
    EXPECT_EQ(holder.size(), QSize(5, 3));
    EXPECT_EQ(holder.pixel(4, 2), 0x0000FF00u);
}

TEST(Surface, ImagesTakenEarlierDoNotChangeWithLaterDrawing)
{
    Surface s = Blank(3, 1);
    // QImage copies share their pixels until one of them is written to, so drawing on the surface
    // has to detach from this copy first.
    const QImage before = s.image();
    s.moveTo(0, 0);
    s.lineTo(3, 0);
    EXPECT_EQ(before.pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s.pixel(1, 0), kBlack);
}

TEST(Surface, TextIsDrawnInThePenColourWithoutABackgroundOrSmoothing)
{
    // Fixes the conversion from points to pixels, whatever the screen: 24 points are 480 twips,
    // and at 15 twips per pixel that makes 32 pixels.
    FixTwipsPerPixel(15, 15);
    Surface s = Blank(120, 60);
    s.setFont(FontDesc{QStringLiteral("Arial"), 24, 700});
    s.setPenColor(kRed);
    const QSize size = s.textSize(QStringLiteral("25%"));
    EXPECT_GT(size.width(), 40);
    EXPECT_GE(size.height(), 32); // 24 points at 15 twips per pixel
    s.textOut(10, 5, QStringLiteral("25%"));
    int red = 0;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const ColorValue c = s.pixel(x, y);
            ASSERT_TRUE(c == kWhite || c == kRed) << x << "," << y;
            if (c == kRed) {
                ++red;
                EXPECT_TRUE(QRect(QPoint(10, 5), size).contains(x, y)) << x << "," << y;
            }
        }
    }
    // Without a minimum count the checks in the loop would also pass on a surface where no text
    // was drawn.
    EXPECT_GT(red, 100);
}

TEST(Surface, BlockCopiesCombineByRasterOperation)
{
    struct Case
    {
        uint32_t rop;
        ColorValue result; // of source 0x00F0F00F onto destination 0x00FF0F33
    };
    // Worked byte by byte for the AND case: F0 & FF = F0, F0 & 0F = 00, 0F & 33 = 03. The inverted
    // copy must leave the top byte at zero, since a colour value uses only the lower three.
    const Case cases[] = {
        {kRopSrcCopy, 0x00F0F00F},  {kRopNotSrcCopy, 0x000F0FF0}, {kRopSrcAnd, 0x00F00003},
        {kRopSrcPaint, 0x00FFFF3F}, {kRopSrcInvert, 0x000FFF3C},
    };
    Surface src(QSize(1, 1));
    src.setBackColor(0x00F0F00F);
    src.clear();
    for (const Case &c : cases) {
        // Two pixels wide, so that pixel 0 shows the copy stays inside its one-pixel block.
        Surface dst(QSize(2, 1));
        dst.setBackColor(0x00FF0F33);
        dst.clear();
        EXPECT_TRUE(dst.bitBlt(1, 0, 1, 1, src, 0, 0, c.rop));
        EXPECT_EQ(dst.pixel(1, 0), c.result) << std::hex << c.rop;
        EXPECT_EQ(dst.pixel(0, 0), 0x00FF0F33u);
    }
    Surface dst(QSize(1, 1));
    // An unsupported operation code and a destination of zero width are both reported by returning
    // false.
    EXPECT_FALSE(dst.bitBlt(0, 0, 1, 1, src, 0, 0, 0x00AA0029));
    EXPECT_FALSE(dst.stretchBlt(0, 0, 0, 1, src, 0, 0, 1, 1, kRopSrcCopy));
}

TEST(Surface, HalftoneStretchSmoothsWhereColourOnColourRepeatsPixels)
{
    Surface src(QSize(2, 1));
    src.setBackColor(kWhite);
    src.clear();
    src.fillRect(0, 0, 1, 1, kBlack);
    // The stretch mode is a setting of the destination, not of the source. Two source pixels over
    // eight columns give four columns each.
    const auto stretched = [&](int mode) {
        Surface dst = Blank(8, 2);
        dst.setStretchMode(mode);
        EXPECT_TRUE(dst.stretchBlt(0, 0, 8, 2, src, 0, 0, 2, 1, kRopSrcCopy));
        return dst;
    };
    const Surface hard = stretched(kStretchColorOnColor);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(hard.pixel(x, 1), x < 4 ? kBlack : kWhite) << x;
    const Surface soft = stretched(kStretchHalftone);
    EXPECT_EQ(soft.pixel(0, 0), kBlack);
    EXPECT_EQ(soft.pixel(7, 1), kWhite);
    int greys = 0;
    // Counts blended columns in the top row. The exact greys are left open; only the outermost
    // pixels must keep their pure colours.
    for (int x = 0; x < 8; ++x)
        greys += soft.pixel(x, 0) != kBlack && soft.pixel(x, 0) != kWhite;
    EXPECT_GT(greys, 0);
}

TEST(Surface, TransparentBackStyleHidesTheMaskColourOfTheMaskPicture)
{
    QImage mask(4, 2, QImage::Format_RGB32);
    mask.fill(0xFFFFFFFFu);
    mask.setPixel(0, 0, 0xFF000000u);
    mask.setPixel(3, 1, 0xFF000000u);
    Surface s(QSize(6, 2));
    s.setMaskPicture(platform::Picture(mask));
    s.setMaskColor(kBlack);
    // A mask picture and a mask colour alone restrict nothing: with the default back style there
    // is no region at all, which differs from an empty one.
    EXPECT_FALSE(s.visibleRegion().has_value()); // opaque
    s.setBackStyle(BackStyle::Transparent);
    const QRegion visible = s.visibleRegion().value();
    EXPECT_FALSE(visible.contains(QPoint(0, 0)));
    EXPECT_FALSE(visible.contains(QPoint(3, 1)));
    EXPECT_TRUE(visible.contains(QPoint(1, 0)));
    EXPECT_TRUE(visible.contains(QPoint(3, 0)));
    EXPECT_FALSE(visible.contains(QPoint(5, 0))); // beyond the mask picture
}

TEST(Surface, AnEmptySurfaceIgnoresDrawing)
{
    // A negative width becomes 0 while the height is kept. With no pixels the image is null, and
    // the drawing calls below must cope with that.
    Surface s(QSize(-3, 5));
    EXPECT_EQ(s.size(), QSize(0, 5));
    s.setPenWidth(4);
    s.moveTo(0, 0);
    s.lineTo(10, 10);
    s.ellipse(0, 0, 5, 5);
    s.textOut(0, 0, QStringLiteral("x"));
    EXPECT_TRUE(s.image().isNull());
    EXPECT_EQ(s.pixel(0, 0), kInvalidColor);
}
