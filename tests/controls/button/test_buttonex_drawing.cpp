// SPDX-License-Identifier: GPL-3.0-or-later
// What a ButtonEx draws: frames, focus look, pictures, captions, and the
// redraw rules.

#include "buttonfixture.h"

#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>
#include <QTest>

using platform::ColorValue;

namespace {

constexpr ColorValue kGreen = 0x0000FF00;
constexpr ColorValue kRed = 0x000000FF;
constexpr ColorValue kBlue = 0x00FF0000;

// A plain button without caption, skins or pictures on a green face.
HostedButton Plain(int w, int h)
{
    HostedButton b = StoredButton(w, h, {}, false);
    b->setCaption(QString());
    b->setBackColor(kGreen);
    return b;
}

QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The box of the pixels of colour c (inside `within` when given), or an
// empty rectangle.
QRect PixelsOf(const platform::Surface &s, ColorValue c, QRect within = {})
{
    if (within.isNull())
        within = QRect(QPoint(0, 0), s.size());
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (s.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(ButtonExDrawing, FrameKindByAppearanceBorderStyleAndState)
{
    struct Row
    {
        int appearance, borderStyle;
        const char *down, *up, *over;
    };
    const Row rows[] = {
        {0, 0, "none", "none", "raised"},
        {0, 1, "sunken", "none", "raised"},
        {0, 2, "etched", "none", "bump"},
        {0, 3, "thin sunken", "none", "thin raised"},
        {0, 4, "thin sunken", "grey", "thin raised"},
        {0, 7, "sunken", "none", "raised"},
        {1, 0, "none", "none", "raised"},
        {1, 1, "sunken", "raised", "raised"},
        {1, 2, "etched", "bump", "bump"},
        {1, 3, "thin sunken", "thin raised", "thin raised"},
        {1, 4, "thin sunken", "thin raised", "thin raised"},
        {1, 7, "sunken", "raised", "raised"},
        // Skinned without a skin: as flat, but never the grey rectangle.
        {2, 1, "sunken", "none", "raised"},
        {2, 4, "thin sunken", "none", "thin raised"},
    };
    HostedButton b = Plain(40, 20);
    for (const Row &r : rows) {
        b->setAppearance(r.appearance);
        b->setBorderStyle(r.borderStyle);
        const char *expected[] = {r.down, r.up, r.over};
        for (int state = 0; state < 3; ++state) {
            b->setValue(state);
            EXPECT_EQ(FrameOf(b->surface()), expected[state])
                << "Appearance " << r.appearance << ", BorderStyle " << r.borderStyle << ", state " << state;
            EXPECT_EQ(b->CurrentState(), state);
        }
    }
}

TEST(ButtonExDrawing, DefaultOutlineAndDottedFocusRectangle)
{
    HostedButton b = Plain(14, 10);
    b->setDisplayAsDefault(true);
    b->setValue(1);
    EXPECT_EQ(Art(b->surface(), kGreen), "##############\n"
                                         "#lllllllllll##\n"
                                         "#lWWWWWWWWWs##\n"
                                         "#lW........s##\n"
                                         "#lW.i.i.i..s##\n"
                                         "#lW..i.i.i.s##\n"
                                         "#lW........s##\n"
                                         "#lssssssssss##\n"
                                         "##############\n"
                                         "##############\n");
    // Pressed: the outline and a flat shadow line instead of the sunken edge.
    b->setValue(0);
    EXPECT_EQ(Art(b->surface(), kGreen), "##############\n"
                                         "#ssssssssssss#\n"
                                         "#s..........s#\n"
                                         "#s..........s#\n"
                                         "#s..i.i.i...s#\n"
                                         "#s...i.i.i..s#\n"
                                         "#s..........s#\n"
                                         "#s..........s#\n"
                                         "#ssssssssssss#\n"
                                         "##############\n");
    // Without AllowDefault and AllowFocus: the plain raised frame.
    b->setAllowDefault(false);
    b->setAllowFocus(false);
    b->setValue(1);
    EXPECT_EQ(FrameOf(b->surface()), "raised");
    EXPECT_EQ(b->surface().pixel(4, 4), kGreen);
}

TEST(ButtonExDrawing, FocusLookOnlyAtRunTimeAndNotOnAFlatButtonAtRest)
{
    HostedButton b = Plain(30, 16);
    b->setDisplayAsDefault(true);
    b->setAppearance(0);
    b->setValue(1);
    EXPECT_EQ(PixelsOf(b->surface(), 0), QRect()); // no outline, no dots
    EXPECT_EQ(PixelsOf(b->surface(), kGreen ^ 0xFFFFFFu), QRect());
    b->setValue(2);
    EXPECT_EQ(b->surface().pixel(0, 0), 0u);                 // hovered: the outline ...
    EXPECT_EQ(b->surface().pixel(4, 4), kGreen ^ 0xFFFFFFu); // ... and the dots, inverted
    b->setUserMode(false);
    b->ClearHighlight();
    EXPECT_EQ(FrameOf(b->surface()), "raised");
    EXPECT_EQ(b->surface().pixel(4, 4), kGreen);
}

TEST(ButtonExDrawing, FocusDotsInvertTheOrangeTileAndTheGreyFace)
{
    struct Case
    {
        const char *form, *name;
        int index;
        ColorValue face, dot;
    };
    const Case cases[] = {
        {":/forms/twfrm.json", "btnPick", 0, 0x000080FF, 0x00FF7F00},       // (255,128,0) -> (0,127,255)
        {":/forms/aboutfrm.json", "ButtonEx1", -1, 0x00C0C0C0, 0x003F3F3F}, // (192,192,192) -> (63,63,63)
    };
    for (const Case &c : cases) {
        HostedButton b = LoadButton(c.form, c.name, c.index, false);
        b->setDisplayAsDefault(true);
        b->setValue(1);
        const platform::Surface &s = b->surface();
        const int W = s.width(), H = s.height();
        // Every other pixel of the rectangle 4 pixels in is a dot; the rest
        // of its border keeps the face colour.
        for (int y = 4; y < H - 4; ++y) {
            for (int x = 4; x < W - 4; ++x) {
                if (x != 4 && y != 4 && x != W - 5 && y != H - 5)
                    continue;
                EXPECT_EQ(s.pixel(x, y), (x + y) % 2 == 0 ? c.dot : c.face)
                    << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(ButtonExDrawing, DrawHighlightTwiceRestoresAndClearHighlightRemovesIt)
{
    HostedButton b = LoadButton(":/forms/settingfrm.json", "ButtonEx1", 1, false);
    b->ClearHighlight();
    const QImage before = b->surface().image();
    b->DrawHighlight();
    const QImage once = b->surface().image();
    // The dots run along the whole border and nowhere else.
    const int W = b->width(), H = b->height();
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool border = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            const bool dot = border && (x + y) % 2 == 0;
            EXPECT_EQ(once.pixel(x, y) != before.pixel(x, y), dot) << x << "," << y;
        }
    }
    b->DrawHighlight();
    EXPECT_EQ(b->surface().image(), before);
    b->DrawHighlight();
    b->ClearHighlight();
    EXPECT_EQ(b->surface().image(), before);
}

TEST(ButtonExDrawing, CaptionCentredShiftedWhenPressedAndColouredByState)
{
    HostedButton b = Plain(80, 24);
    b->setForeColor(kRed);
    b->setHighlightColor(kBlue);
    b->setCaption("Wide");
    b->setValue(1);
    const QRect rest = PixelsOf(b->surface(), kRed);
    ASSERT_FALSE(rest.isEmpty());
    const QSize text = b->surface().textSize("Wide");
    // The caption's cell starts at W/2 - TW/2 and H/2 - TH/2.
    EXPECT_GE(rest.left(), 40 - text.width() / 2);
    EXPECT_LE(rest.right(), 40 - text.width() / 2 + text.width());
    EXPECT_GE(rest.top(), 12 - text.height() / 2);
    EXPECT_LE(rest.bottom(), 12 - text.height() / 2 + text.height());

    b->setValue(0);
    EXPECT_EQ(PixelsOf(b->surface(), kRed), QRect());
    EXPECT_EQ(PixelsOf(b->surface(), kBlue), rest.translated(1, 1));
    b->setValue(2);
    EXPECT_EQ(PixelsOf(b->surface(), kBlue), rest);

    // The offsets move it; BorderStyle 4 makes the resting caption grey.
    b->setCaptionOffsetX(-3);
    b->setCaptionOffsetY(2);
    b->setValue(1);
    EXPECT_EQ(PixelsOf(b->surface(), kRed), rest.translated(-3, 2));
    b->setCaptionOffsetX(0);
    b->setCaptionOffsetY(0);
    b->setAppearance(0);
    b->setBorderStyle(4);
    b->setValue(1);
    EXPECT_EQ(PixelsOf(b->surface(), kRed), QRect());
    EXPECT_EQ(PixelsOf(b->surface(), 0x808080, QRect(2, 2, 76, 20)), rest);
}

TEST(ButtonExDrawing, CaptionAccessKeyUnderlineAndDisabledLook)
{
    HostedButton plain = Plain(80, 24);
    HostedButton marked = Plain(80, 24);
    for (ButtonEx *b : {plain.button, marked.button})
        b->setForeColor(kRed);
    plain->setCaption("OK");
    marked->setCaption("&OK");
    // Measured without the "&": the same place, plus the underline of the O.
    const QRect text = PixelsOf(plain->surface(), kRed);
    const QRect underlined = PixelsOf(marked->surface(), kRed);
    EXPECT_EQ(PixelsOf(marked->surface(), kRed, QRect(0, 0, 80, text.bottom() + 1)), text);
    const QRect line = PixelsOf(marked->surface(), kRed, QRect(0, text.bottom() + 1, 80, 23 - text.bottom()));
    ASSERT_FALSE(line.isEmpty());
    EXPECT_LE(line.left(), text.left());
    EXPECT_LT(line.right(), text.left() + marked->surface().textSize("O").width()); // under the O only
    EXPECT_EQ(marked->accessKey(), "O");
    // A doubled ampersand shows one and sets no key.
    plain->setCaption("Save && Go");
    EXPECT_EQ(plain->accessKey(), "");
    EXPECT_EQ(plain->accessibleName(), "Save & Go");
    EXPECT_EQ(marked->accessibleName(), "OK");

    // Disabled: embossed in the shadow and highlight colours, never ForeColor.
    marked->setEnabled(false);
    EXPECT_EQ(PixelsOf(marked->surface(), kRed), QRect());
    const QRect shadow = PixelsOf(marked->surface(), 0x808080, QRect(2, 2, 76, 20));
    const QRect highlight = PixelsOf(marked->surface(), 0xFFFFFF, QRect(2, 2, 76, 20));
    EXPECT_EQ(shadow, underlined);
    EXPECT_EQ(highlight, underlined.translated(1, 1));
}

TEST(ButtonExDrawing, PicturePlacementAndTransparency)
{
    // A 12 x 10 picture: a teal border (the transparent colour) around red.
    QImage image = Filled(12, 10, qRgb(0, 128, 128));
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 10; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    HostedButton b = Plain(60, 30);
    b->setTransparentColor(0x00808000);
    b->setPicture(platform::Picture(image));
    b->setValue(1);
    EXPECT_EQ(b->pictureRect(), QRect(6, 10, 12, 10));
    EXPECT_EQ(PixelsOf(b->surface(), kRed), QRect(8, 12, 8, 6));
    EXPECT_EQ(PixelsOf(b->surface(), 0x00808000), QRect());
    b->setValue(0);
    EXPECT_EQ(b->pictureRect(), QRect(7, 11, 12, 10));
    b->setPictureOffsetX(-7);
    b->setPictureOffsetY(3);
    EXPECT_EQ(b->pictureRect(), QRect(0, 14, 12, 10));

    // Taller than the button: at 6 from the top, or 0 when skinned.
    HostedButton tall = Plain(60, 30);
    tall->setPicture(platform::Picture(Filled(10, 40, qRgb(255, 0, 0))));
    tall->setValue(1);
    EXPECT_EQ(tall->pictureRect(), QRect(6, 6, 10, 40));
    tall->setAppearance(2);
    EXPECT_EQ(tall->pictureRect(), QRect(0, 0, 10, 40));

    // TransparentColor -1 takes the key from pixel (1, 1).
    b->setPictureOffsetX(0);
    b->setPictureOffsetY(0);
    b->setTransparentColor(0xFFFFFFFF);
    b->setValue(1);
    EXPECT_EQ(PixelsOf(b->surface(), kRed), QRect(8, 12, 8, 6));
}

TEST(ButtonExDrawing, EmptyPicturesAreNotNoPictures)
{
    // An empty PictureDown replaces Picture while pressed: nothing is drawn.
    HostedButton b = Plain(60, 30);
    b->setPicture(platform::Picture(Filled(8, 8, qRgb(255, 0, 0))));
    b->setValue(0);
    EXPECT_FALSE(PixelsOf(b->surface(), kRed).isEmpty());
    b->setPictureDown(platform::Picture());
    b->setValue(0);
    EXPECT_EQ(PixelsOf(b->surface(), kRed), QRect());
    b->setPictureDown(std::nullopt);
    b->setValue(0);
    EXPECT_FALSE(PixelsOf(b->surface(), kRed).isEmpty());

    // An empty Picture still shifts the pressed caption one pixel left.
    HostedButton none = Plain(60, 30), empty = Plain(60, 30);
    for (ButtonEx *x : {none.button, empty.button}) {
        x->setForeColor(kRed);
        x->setHighlightColor(kRed);
        x->setCaption("Go");
    }
    none->setPicture(std::nullopt);
    empty->setPicture(platform::Picture());
    none->setValue(0);
    empty->setValue(0);
    EXPECT_EQ(PixelsOf(empty->surface(), kRed), PixelsOf(none->surface(), kRed).translated(-1, 0));

    // An empty SkinUp still takes the skinned path: no frame.
    HostedButton skinned = Plain(40, 20);
    skinned->setAppearance(2);
    skinned->setValue(2);
    EXPECT_EQ(FrameOf(skinned->surface()), "raised");
    skinned->setSkinUp(platform::Picture());
    skinned->setValue(2);
    EXPECT_EQ(FrameOf(skinned->surface()), "none");
}

TEST(ButtonExDrawing, ASkinAllInTheTransparentColourHidesTheButton)
{
    HostedButton b = Plain(80, 24);
    b->setAppearance(2);
    b->setTransparentColor(kBlue);
    b->setSkinUp(platform::Picture(Filled(30, 20, qRgb(0, 0, 255))));
    ASSERT_EQ(b->size(), QSize(30, 20));
    // An empty mask would show the whole button.
    EXPECT_FALSE(b->mask().isEmpty());
    EXPECT_FALSE(b->mask().intersects(b->rect()));
}

TEST(ButtonExDrawing, SkinsSizeTheButtonAndShowByState)
{
    HostedButton b = Plain(80, 24);
    b->setAppearance(2);
    b->setTransparentColor(kBlue);
    QImage up = Filled(30, 20, qRgb(255, 0, 0));
    up.setPixel(0, 0, qRgb(0, 0, 255)); // one see-through pixel
    b->setSkinDown(platform::Picture(Filled(30, 20, qRgb(0, 255, 0))));
    EventLog log(*b);
    b->setSkinUp(platform::Picture(up));
    EXPECT_EQ(b->size(), QSize(30, 20));
    EXPECT_EQ(b->surface().size(), QSize(30, 20));
    EXPECT_EQ(b->surface().pixel(5, 5), kRed);
    EXPECT_FALSE(b->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(b->mask().contains(QPoint(1, 0)));
    b->setValue(0);
    EXPECT_EQ(b->surface().pixel(5, 5), kGreen);
    b->setEnabled(false); // no SkinDisabled: SkinUp
    EXPECT_EQ(b->surface().pixel(5, 5), kRed);
    EXPECT_EQ(b->CurrentState(), 3);
}

TEST(ButtonExDrawing, ASkinResizingTheShownButtonRedrawsOnceAndRaisesResize)
{
    HostedButton b = Plain(80, 24);
    b.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.window.get()));
    b->setCaption("Go");
    b->setForeColor(kRed);
    b->setAppearance(2);
    EventLog log(*b);
    b->setSkinUp(platform::Picture(Filled(50, 30, qRgb(0, 0, 255))));
    EXPECT_EQ(log.take(), QStringList({"Resize", "propertyChanged SkinUp"}));
    EXPECT_EQ(b->size(), QSize(50, 30));
    EXPECT_EQ(b->CurrentState(), 1);
    // What the redraw left is what a fresh redraw at the new size draws: the
    // skin once and the caption once, centred on the new width.
    const QImage drawn = b->surface().image();
    b->ClearHighlight();
    EXPECT_EQ(b->surface().image(), drawn);
    const QRect caption = PixelsOf(b->surface(), kRed);
    EXPECT_NEAR(caption.center().x(), 25, 2);

    // Pressed, with a down skin of another size: the resize inside the
    // redraw must not draw the up skin over it or leave CurrentState at 1.
    b->setSkinDown(platform::Picture(Filled(40, 26, qRgb(0, 255, 0))));
    log.take();
    b->setValue(0);
    EXPECT_EQ(log.take(), QStringList({"Resize", "propertyChanged Value"}));
    EXPECT_EQ(b->size(), QSize(40, 26));
    EXPECT_EQ(b->CurrentState(), 0);
    EXPECT_EQ(b->surface().pixel(2, 2), kGreen);
    EXPECT_EQ(b->surface().pixel(39, 25), kGreen);
}

TEST(ButtonExDrawing, HighlightPictureDrawsState3ThenASilhouetteOnHoverAndPress)
{
    QImage image = Filled(6, 4, qRgb(0, 128, 128));
    image.setPixel(2, 1, qRgb(255, 0, 0));
    image.setPixel(3, 2, qRgb(0, 0, 0));
    HostedButton b = Plain(40, 16);
    b->setHighlightColor(kBlue);
    b->setPicture(platform::Picture(image));
    b->setHighlightPicture(true);
    EXPECT_EQ(b->CurrentState(), 3);
    b->setValue(2);
    // Every pixel unlike the corner in the highlight colour, the rest untouched.
    const QRect r = b->pictureRect();
    EXPECT_EQ(r, QRect(6, 6, 6, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool painted = (x == 2 && y == 1) || (x == 3 && y == 2);
            EXPECT_EQ(b->surface().pixel(r.x() + x, r.y() + y), painted ? kBlue : kGreen) << x << "," << y;
        }
    // A toggle button turns the requested 3 into 0 or 1.
    b->setStyle(1);
    b->setHighlightPicture(false);
    EXPECT_EQ(b->CurrentState(), 1);
}

TEST(ButtonExDrawing, TinyAndEmptySizesDrawNothingOutsideAndDoNotFail)
{
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 2), QSize(9, 9)}) {
        HostedButton b = Plain(size.width(), size.height());
        b->setCaption("&Go");
        b->setPicture(platform::Picture(Filled(20, 20, qRgb(255, 0, 0))));
        b->setDisplayAsDefault(true);
        for (int state = 0; state < 5; ++state)
            b->setValue(state);
        b->DrawHighlight();
        EXPECT_EQ(b->surface().size(), size);
    }
}

// Placed and loaded out of sight, as the board places its tiles, a button is
// drawn then; showing it resizes it to the size it was drawn at, which draws
// it again only if something changed meanwhile.
TEST(ButtonExDrawing, AButtonPlacedOutOfSightRedrawsWhenShownOnlyForAChange)
{
    const platform::PropertyBag tile = StoreOf(":/forms/twfrm.json", "btnPick", 0);
    const platform::Picture picture(Filled(6, 4, qRgb(255, 0, 0)));
    // Shown first, then changed in a way it only draws at its next drawing
    // (the disabled picture of a disabled button), then resized: drawn anew.
    HostedButton seen = StoredButton(86, 179, tile);
    HostedButton unseen = StoredButton(86, 179, tile, false);
    for (ButtonEx *b : {seen.button, unseen.button}) {
        b->setEnabled(false);
        b->setPictureDisabled(picture);
    }
    seen->resize(87, 179);
    seen->resize(86, 179);
    unseen.window->show();
    EXPECT_EQ(unseen->surface().image(), seen->surface().image());
    EXPECT_EQ(unseen->pictureRect(), seen->pictureRect());

    // A highlight drawn beside the drawing goes with a resize, as before.
    const QImage drawn = seen->surface().image();
    seen->DrawHighlight();
    QResizeEvent sameSize(seen->size(), seen->size());
    QCoreApplication::sendEvent(seen.button, &sameSize);
    EXPECT_EQ(seen->surface().image(), drawn);
}
