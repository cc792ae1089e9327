// SPDX-License-Identifier: GPL-3.0-or-later
// Bevels, focus rectangles, state text and monochrome masks of the surface.
#include "platform/statetext.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The bevel colours as letters: 'W' highlight, 'l' 3D light, '#' black (dark
// shadow, window frame), 's' shadow, '.' face, 'w' window white is 'W' too,
// 'o' red, 'i' the inverse of the face, 'c' cyan (the inverse of red), '?'
// anything else.
std::string Art(const Surface &s)
{
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            switch (s.pixel(x, y)) {
            case 0x00FFFFFF:
                out += 'W';
                break;
            case 0x00DFDFDF:
                out += 'l';
                break;
            case 0x00000000:
                out += '#';
                break;
            case 0x00808080:
                out += 's';
                break;
            case 0x00C0C0C0:
                out += '.';
                break;
            case 0x000000FF:
                out += 'o';
                break;
            case 0x003F3F3F:
                out += 'i';
                break;
            case 0x00FFFF00:
                out += 'c';
                break;
            default:
                out += '?';
            }
        }
        out += '\n';
    }
    return out;
}

Surface Face(int w, int h)
{
    Surface s(QSize(w, h));
    s.setBackColor(SysColorRef(kColorButtonFace));
    s.clear();
    return s;
}

} // namespace

TEST(Bevels, EdgeKindsAndFlags)
{
    struct Case
    {
        const char *what;
        unsigned edge, flags;
        Rect after; // the rectangle after the call, from (0, 0, 6, 5)
        const char *art;
    };
    const Case cases[] = {
        {"raised",
         kEdgeRaised,
         kEdgeAllSides,
         {0, 0, 6, 5},
         "lllll#\n"
         "lWWWs#\n"
         "lW..s#\n"
         "lssss#\n"
         "######\n"},
        {"sunken",
         kEdgeSunken,
         kEdgeAllSides,
         {0, 0, 6, 5},
         "sssssW\n"
         "s###lW\n"
         "s#..lW\n"
         "sllllW\n"
         "WWWWWW\n"},
        {"bump",
         kEdgeBump,
         kEdgeAllSides,
         {0, 0, 6, 5},
         "lllll#\n"
         "l###l#\n"
         "l#..l#\n"
         "lllll#\n"
         "######\n"},
        {"etched",
         kEdgeEtched,
         kEdgeAllSides,
         {0, 0, 6, 5},
         "sssssW\n"
         "sWWWsW\n"
         "sW..sW\n"
         "sssssW\n"
         "WWWWWW\n"},
        {"thin raised, adjusted",
         kEdgeRaisedInner,
         kEdgeAllSides | kEdgeAdjust,
         {1, 1, 5, 4},
         "WWWWWs\n"
         "W....s\n"
         "W....s\n"
         "W....s\n"
         "ssssss\n"},
        {"thin sunken",
         kEdgeSunkenOuter,
         kEdgeAllSides,
         {0, 0, 6, 5},
         "sssssW\n"
         "s....W\n"
         "s....W\n"
         "s....W\n"
         "WWWWWW\n"},
        {"default outline: mono, adjusted",
         kEdgeRaisedOuter | kEdgeSunkenOuter,
         kEdgeAllSides | kEdgeAdjust | kEdgeMono,
         {1, 1, 5, 4},
         "######\n"
         "#....#\n"
         "#....#\n"
         "#....#\n"
         "######\n"},
        {"flat",
         kEdgeSunkenOuter,
         kEdgeAllSides | kEdgeFlat,
         {0, 0, 6, 5},
         "ssssss\n"
         "s....s\n"
         "s....s\n"
         "s....s\n"
         "ssssss\n"},
        {"left and top only, adjusted",
         kEdgeRaised,
         kEdgeLeft | kEdgeTop | kEdgeAdjust,
         {2, 2, 6, 5},
         "llllll\n"
         "lWWWWW\n"
         "lW....\n"
         "lW....\n"
         "lW....\n"},
    };
    for (const Case &c : cases) {
        Surface s = Face(6, 5);
        Rect r{0, 0, 6, 5};
        s.drawEdge(r, c.edge, c.flags);
        EXPECT_EQ(Art(s), c.art) << c.what;
        EXPECT_EQ(r, c.after) << c.what;
    }
}

TEST(Bevels, EmptyOrInvertedRectanglesDrawNothing)
{
    const Rect rects[] = {{2, 2, 2, 4}, {3, 3, 1, 1}, {0, 4, 6, 4}, {INT_MIN, INT_MIN, INT_MIN, INT_MAX}};
    for (Rect r : rects) {
        Surface s = Face(6, 5);
        const Rect before = r;
        s.drawEdge(r, kEdgeRaised, kEdgeAllSides | kEdgeAdjust | kEdgeFillMiddle);
        s.drawFocusRect(r);
        EXPECT_EQ(Art(s), "......\n......\n......\n......\n......\n");
        EXPECT_EQ(r, before);
    }
    // A one-pixel rectangle: the rings overlap and the adjusted rectangle is
    // empty, but drawing stays inside it.
    Surface s = Face(3, 3);
    Rect dot{1, 1, 2, 2};
    s.drawEdge(dot, kEdgeRaised, kEdgeAllSides | kEdgeAdjust);
    EXPECT_EQ(Art(s), "...\n.#.\n...\n");
    EXPECT_TRUE(dot.isEmpty());
}

TEST(Bevels, FocusRectangleIsDottedAndDrawingItTwiceRemovesIt)
{
    Surface s = Face(8, 6);
    s.fillRect(0, 0, 8, 1, 0x000000FF); // a red top row, to show the inversion on another colour
    s.setPenColor(0);
    const Surface before = s;
    s.drawFocusRect({1, 0, 7, 5});
    // Dots are the inverse of what was there: 'i' (63, 63, 63) on the face,
    // 'c' cyan on red.
    EXPECT_EQ(Art(s), "oocococo\n"
                      ".i......\n"
                      "......i.\n"
                      ".i......\n"
                      "..i.i.i.\n"
                      "........\n");
    s.drawFocusRect({1, 0, 7, 5});
    EXPECT_EQ(s.image(), before.image());

    // One pixel high: each pixel is inverted once, so twice still restores.
    Surface line = Face(5, 1);
    line.setPenColor(0);
    line.drawFocusRect({0, 0, 5, 1});
    EXPECT_EQ(Art(line), "i.i.i\n");
    line.drawFocusRect({0, 0, 5, 1});
    EXPECT_EQ(Art(line), ".....\n");
}

TEST(Bevels, FocusRectangleInvertsWhateverThePenAndBackColours)
{
    // The colours as the drawing code names them (red in the low byte).
    constexpr ColorValue kOrange = 0x000080FF, kOrangeInverted = 0x00FF7F00;
    constexpr ColorValue kGrey = 0x00C0C0C0, kGreyInverted = 0x003F3F3F;
    struct Case
    {
        const char *what;
        ColorValue ground, dot, pen, back;
    };
    const Case cases[] = {
        {"orange, black pen", kOrange, kOrangeInverted, 0x00000000, kOrange},
        {"orange, white pen, grey background colour", kOrange, kOrangeInverted, 0x00FFFFFF, kGrey},
        {"grey, black pen", kGrey, kGreyInverted, 0x00000000, kGrey},
        {"grey, red pen, orange background colour", kGrey, kGreyInverted, 0x000000FF, kOrange},
    };
    const Rect r{2, 1, 9, 7};
    for (const Case &c : cases) {
        Surface s(QSize(11, 9));
        s.setBackColor(c.ground);
        s.clear();
        s.setBackColor(c.back);
        s.setPenColor(c.pen);
        const QImage before = s.image();
        s.drawFocusRect(r);
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                const bool border = x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                                    (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
                const ColorValue expected = border && (x + y) % 2 == 0 ? c.dot : c.ground;
                EXPECT_EQ(s.pixel(x, y), expected) << c.what << " at " << x << "," << y;
            }
        }
        s.drawFocusRect(r);
        EXPECT_EQ(s.image(), before) << c.what;
    }

    // On a picture of many colours, twice restores every pixel, also where
    // the rectangle runs off the surface.
    Surface s(QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            s.fillRect(x, y, x + 1, y + 1, static_cast<ColorValue>((x * 37 + y * 91) * 0x010307 & 0xFFFFFF));
    const QImage before = s.image();
    for (const Rect part : {Rect{-2, -1, 5, 4}, Rect{3, 2, 12, 9}, Rect{0, 0, 7, 5}}) {
        s.drawFocusRect(part);
        EXPECT_NE(s.image(), before);
        s.drawFocusRect(part);
        EXPECT_EQ(s.image(), before);
    }
}

TEST(StateText, PrefixProcessing)
{
    struct Case
    {
        const char *text, *shown;
        std::vector<int> underlined;
    };
    const Case cases[] = {
        {"&Apply", "Apply", {0}}, {"Save && Quit", "Save & Quit", {}},
        {"End&", "End", {}},      {"&&&x", "&x", {1}},
        {"a&b&c", "abc", {1, 2}}, {"", "", {}},
    };
    for (const Case &c : cases) {
        const PrefixText t = ParsePrefixText(QString::fromUtf8(c.text));
        EXPECT_EQ(t.shown, QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(t.underlined, c.underlined) << c.text;
    }
}

TEST(StateText, AccessKeyUnderlineDoubledAmpersandAndEmbossedLook)
{
    FixTwipsPerPixel(15, 15);
    const auto blank = [] {
        Surface s(QSize(60, 20));
        s.setBackColor(0x00FFFFFF);
        s.clear();
        s.setPenColor(0);
        return s;
    };
    const auto differingRows = [](const Surface &a, const Surface &b) {
        std::vector<int> rows;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };

    // "&&" shows one "&" and marks nothing: the same pixels as the plain text.
    Surface doubled = blank(), plain = blank();
    doubled.drawStateText(3, 2, "A&&B", kStatePrefixText);
    plain.textOut(3, 2, "A&B");
    EXPECT_EQ(doubled.image(), plain.image());
    // Without prefix processing the ampersands are shown as they are.
    Surface raw = blank(), rawPlain = blank();
    raw.drawStateText(3, 2, "A&&B", 0);
    rawPlain.textOut(3, 2, "A&&B");
    EXPECT_EQ(raw.image(), rawPlain.image());

    // "&W" adds an underline beneath the W only: one row of pen pixels
    // spanning the W's advance.
    Surface marked = blank(), unmarked = blank();
    marked.drawStateText(3, 2, "&Wi", kStatePrefixText);
    unmarked.textOut(3, 2, "Wi");
    const std::vector<int> rows = differingRows(marked, unmarked);
    ASSERT_FALSE(rows.empty());
    const int advance = marked.textSize("W").width();
    for (int y : rows) {
        for (int x = 0; x < marked.width(); ++x) {
            const bool under = x >= 3 && x < 3 + advance;
            if (under)
                EXPECT_EQ(marked.pixel(x, y), 0u) << x << "," << y;
            else
                EXPECT_EQ(marked.pixel(x, y), unmarked.pixel(x, y)) << x << "," << y;
        }
    }

    // Disabled: a highlight copy one pixel down and right under the
    // shadow-coloured text; the pen colour plays no part.
    Surface embossed = blank(), expected = blank();
    embossed.setPenColor(0x000000FF);
    embossed.drawStateText(3, 2, "Ok", kStatePrefixText | kStateDisabled);
    expected.setBackColor(0x00FFFFFF);
    expected.setPenColor(SysColorRef(kColorButtonHighlight));
    expected.textOut(4, 3, "Ok");
    expected.setPenColor(SysColorRef(kColorButtonShadow));
    expected.textOut(3, 2, "Ok");
    EXPECT_EQ(embossed.image(), expected.image());
    // Right alignment lays the text out in its own measured box, so a
    // left-to-right caption lands where it would otherwise.
    Surface right = blank();
    right.drawStateText(3, 2, "A&&B", kStatePrefixText | kStateRight);
    EXPECT_EQ(right.image(), plain.image());
    FollowScreenTwipsPerPixel();
}

TEST(Masks, ColourToMaskByTheSourceBackgroundAndBackIntoColour)
{
    // A 4 x 2 picture: red where it is "transparent", other colours elsewhere.
    Surface picture(QSize(4, 2));
    picture.setBackColor(0x000000FF);
    picture.clear();
    picture.fillRect(1, 0, 3, 1, 0x00C0C0C0);
    picture.fillRect(3, 1, 4, 2, 0x00000000);

    Surface mask(QSize(4, 2));
    mask.setMonochrome(true);
    EXPECT_EQ(Art(mask), "####\n####\n");
    // The source's background colour is the key: red pixels become 1 (white).
    ASSERT_TRUE(mask.bitBlt(0, 0, 4, 2, picture, 0, 0, kRopSrcCopy));
    EXPECT_EQ(Art(mask), "W##W\nWWW#\n");

    // Back into colour: 1 takes the destination's background colour, 0 its
    // pen colour; a system colour reference is resolved.
    Surface colour(QSize(4, 2));
    colour.setBackColor(SysColorRef(kColorButtonShadow));
    colour.setPenColor(0x00FFFFFF);
    ASSERT_TRUE(colour.bitBlt(0, 0, 4, 2, mask, 0, 0, kRopSrcCopy));
    EXPECT_EQ(Art(colour), "sWWs\nsssW\n");
    // Raster operations combine after the translation: AND keeps the
    // destination under 1 (white) and blackens it under 0.
    Surface result = Face(4, 2);
    result.setBackColor(0x00FFFFFF);
    ASSERT_TRUE(result.bitBlt(0, 0, 4, 2, mask, 0, 0, kRopSrcAnd));
    EXPECT_EQ(Art(result), ".##.\n...#\n");
    // Mask to mask copies plainly; an inverted copy swaps 1 and 0.
    Surface inverse(QSize(4, 2));
    inverse.setMonochrome(true);
    ASSERT_TRUE(inverse.bitBlt(0, 0, 4, 2, mask, 0, 0, kRopNotSrcCopy));
    EXPECT_EQ(Art(inverse), "#WW#\n###W\n");
}
