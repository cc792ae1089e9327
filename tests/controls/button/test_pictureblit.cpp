// SPDX-License-Identifier: GPL-3.0-or-later
// The button's picture copies on small fixtures, pixel by pixel.

#include "buttonfixture.h"

#include "controls/button/pictureblit.h"
#include "controls/button/skinsize.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform;

namespace {

// The top byte is zero, as in the values that pixel() returns, so surfaces can be compared with it
// directly.
constexpr ColorValue kWhite = 0x00FFFFFF;

// A surface from rows of letters: 'o' red, 'b' blue, 'g' green, '.' face
// grey C0C0C0, 't' teal 808000, '#' black.
Surface Drawn(std::initializer_list<const char *> rows)
{
    // The first row sets the width. There must be at least one row, and the others must not be
    // shorter, since each is read up to this width.
    const int w = static_cast<int>(std::strlen(*rows.begin()));
    Surface s(QSize(w, static_cast<int>(rows.size())));
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; x < w; ++x) {
            const ColorValue c = row[x] == 'o'   ? 0x0000FF
                                 : row[x] == 'b' ? 0xFF0000
                                 : row[x] == 'g' ? 0x00FF00
                                 : row[x] == 't' ? 0x808000
                                 : row[x] == '#' ? 0
                                                 : 0xC0C0C0;
            // Right and bottom are exclusive, so this fills the single pixel at (x, y).
            s.fillRect(x, y, x + 1, y + 1, c);
        }
        ++y;
    }
    return s;
}

Surface White(int w, int h)
{
    Surface s(QSize(w, h));
    // The back colour has to be set first, because clear() fills the surface with it.
    s.setBackColor(kWhite);
    s.clear();
    return s;
}

// The scratch surfaces of the highlight as the button has them.
struct Scratch
{
    // Their size is the limit for a highlight: whatever lies beyond 81 by 33 pixels is not
    // painted.
    Surface mask{QSize(81, 33)}, colour{QSize(81, 33)};
    Scratch()
    {
        for (Surface *s : {&mask, &colour}) {
            s->setBackColor(SysColorRef(kColorButtonFace));
            s->setPenColor(SysColorRef(kColorButtonText));
        }
    }
};

} // namespace

// Copies a 4 by 3 picture to (1, 1) on white, so a border of white remains on all sides and a copy
// that is too large or misplaced shows.
TEST(PictureBlit, TransparentCopyLeavesTheKeyColourOut)
{
    Surface source = Drawn({"oobo", "gbbo", "obo#"});
    const ColorValue background = source.backColor();
    struct Case
    {
        const char *what;
        ColorValue key;
        const char *art;
    };
    // In the second case pixel (1, 1) of the source is the "b" in "gbbo", so the key is blue and
    // the result equals the first. With a black key the blue pixels are copied and the lone "#"
    // stays white.
    const Case cases[] = {
        {"blue key", 0x00FF0000,
         "WWWWWW\n"
         "WooWoW\n"
         "WgWWoW\n"
         "WoWo#W\n"
         "WWWWWW\n"},
        {"key from pixel (1, 1)", buttonex::kKeyFromPicture,
         "WWWWWW\n"
         "WooWoW\n"
         "WgWWoW\n"
         "WoWo#W\n"
         "WWWWWW\n"},
        {"a black key leaves the rest black-free", 0,
         "WWWWWW\n"
         "WooboW\n"
         "WgbboW\n"
         "WoboWW\n"
         "WWWWWW\n"},
    };
    for (const Case &c : cases) {
        Surface dest = White(6, 5);
        buttonex::BlitTransparent(dest, source, 1, 1, 0, 0, 4, 3, c.key);
        EXPECT_EQ(Art(dest, 0xC0C0C0), c.art) << c.what;
        // The copy must leave the back colour of its source as it found it.
        EXPECT_EQ(source.backColor(), background) << c.what;
    }
}

TEST(PictureBlit, KeysAreResolvedAndTinyPicturesHaveNoKeyPixel)
{
    // A system colour reference as the key: the face grey is left out.
    Surface source = Drawn({"o.", ".b"});
    Surface dest = White(3, 2);
    buttonex::BlitTransparent(dest, source, 0, 0, 0, 0, 2, 2, SysColorRef(kColorButtonFace));
    EXPECT_EQ(Art(dest, 0xC0C0C0), "oWW\nWbW\n");

    // One pixel: no pixel (1, 1), so nothing is transparent and nothing is
    // read from outside the picture.
    for (QSize size : {QSize(1, 1), QSize(3, 1), QSize(1, 3)}) {
        Surface tiny(size);
        tiny.fillRect(0, 0, size.width(), size.height(), 0x00FF0000);
        Surface d = White(4, 4);
        buttonex::BlitTransparent(d, tiny, 1, 1, 0, 0, size.width(), size.height(),
                                  buttonex::kKeyFromPicture);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // For the 3 by 1 picture this is x from 1 to 3 in row 1. All of it has to be
                // copied, although the picture has a single colour that a wrongly read key might
                // match.
                const bool inside = x >= 1 && y >= 1 && x < 1 + size.width() && y < 1 + size.height();
                EXPECT_EQ(d.pixel(x, y), inside ? 0x00FF0000u : kWhite)
                    << size.width() << "x" << size.height();
            }
    }

    // Part of the picture, partly off the destination.
    Surface big = Drawn({"gggg", "gobg", "gbog"});
    Surface d = White(3, 2);
    // Reads "obg" and "bog" from (1, 1) of the source. Blue is left out and the third column falls
    // off the 3 pixel wide destination, which leaves "o" at x = 1 above and at x = 2 below.
    buttonex::BlitTransparent(d, big, 1, 0, 1, 1, 3, 2, 0x00FF0000);
    EXPECT_EQ(Art(d, 0xC0C0C0), "WoW\nWWo\n");
}

TEST(PictureBlit, SilhouettePaintsEveryPixelUnlikeTheCornerInTheHighlightColour)
{
    Surface source = Drawn({"tttt", "tobt", "t#tt"});
    Scratch scratch;
    Surface dest = White(6, 5);
    // A green row above the target area, to show that painting the silhouette does not touch what
    // lies next to it.
    dest.fillRect(0, 0, 6, 1, 0x0000FF00);
    buttonex::PaintHighlightSilhouette(source, dest, scratch.mask, scratch.colour, 0x00FF0000, 1, 1, 0, 0, 4,
                                       3);
    EXPECT_EQ(Art(dest, 0xC0C0C0), "gggggg\n"
                                   "WWWWWW\n"
                                   "WWbbWW\n"
                                   "WWbWWW\n"
                                   "WWWWWW\n");

    // A system colour as the highlight is resolved (button text: black).
    Surface dark = White(6, 5);
    // The scratch surfaces still hold the first silhouette, so this call also shows that leftovers
    // do not get into the next one.
    buttonex::PaintHighlightSilhouette(source, dark, scratch.mask, scratch.colour,
                                       SysColorRef(kColorButtonText), 1, 1, 0, 0, 4, 3);
    EXPECT_EQ(Art(dark, 0xC0C0C0), "WWWWWW\n"
                                   "WWWWWW\n"
                                   "WW##WW\n"
                                   "WW#WWW\n"
                                   "WWWWWW\n");
}

TEST(PictureBlit, SilhouettesLargerThanTheScratchSurfacesAreClippedNotBlackened)
{
    Surface source(QSize(100, 40));
    source.setBackColor(0x00808000);
    source.clear();
    // The corner pixel keeps the teal that counts as background, so everything painted red here
    // belongs to the silhouette.
    source.fillRect(1, 1, 100, 40, 0x000000FF); // all but the corner row and column
    Scratch scratch;
    Surface dest = White(110, 50);
    buttonex::PaintHighlightSilhouette(source, dest, scratch.mask, scratch.colour, 0x00FF0000, 0, 0, 0, 0,
                                       100, 40);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 110; ++x) {
            // x runs from 1 to 80 and y from 1 to 32: the corner row and column are background,
            // and the scratch size ends the rest. Beyond that the destination must stay white.
            const bool painted = x >= 1 && y >= 1 && x < 81 && y < 33;
            ASSERT_EQ(dest.pixel(x, y), painted ? 0x00FF0000u : kWhite) << x << "," << y;
        }
}

TEST(PictureBlit, SkinSizeFromTheRoundedHimetricRatio)
{
    struct Case
    {
        QSize picture, button;
    };
    // 1.76 for 1.7639 HIMETRIC per twip makes large skins a pixel larger.
    const Case cases[] = {{{64, 71}, {64, 71}},
                          {{30, 20}, {30, 20}},
                          {{200, 100}, {200, 100}},
                          {{300, 250}, {301, 251}},
                          {{0, 1}, {0, 1}}};
    // A width of 300 pixels is 4500 twips or about 7938 HIMETRIC. Divided by 1.76 that is about
    // 4510 twips, or 300.7 pixels, hence 301. A width of 200 gives about 200.4 and stays at 200.
    for (const Case &c : cases)
        EXPECT_EQ(buttonex::SkinPixelSize(c.picture, 15, 15), c.button) << c.picture.width();
}
