// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the gauge to the control, the pictures and the transparency.

#include "platform/twips.h"
#include "tests/controls/gauge/gaugefixture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

platform::Picture Solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return platform::Picture(image);
}

// A gauge that draws nothing inside its area, so the background shows.
HostedGauge EmptyGauge(int w, int h)
{
    auto gauge = NewGauge(w, h);
    gauge->setAutoSize(false);
    gauge->setXCenter(-1000);
    gauge->setYCenter(-1000);
    return gauge;
}

} // namespace

TEST(ClockGaugeSizing, AutoSizeCentresAndFitsTheGaugeOnResize)
{
    const auto gauge = NewGauge(284, 276); // 4260 x 4140 twips
    gauge->setBorderWidth(3);
    gauge->setTickStyle(1);
    EXPECT_EQ(gauge->XCenter(), 142);
    EXPECT_EQ(gauge->YCenter(), 138);
    EXPECT_EQ(gauge->Radius(), 136);
    gauge->setTickPosition(1);
    gauge->setTickSize(50);
    EXPECT_EQ(gauge->Radius(), 88);

    // The sunken border takes a pixel on each side.
    gauge->setInset(true);
    EXPECT_EQ(gauge->surface().size(), QSize(282, 274));
    EXPECT_EQ(gauge->XCenter(), 141);
    EXPECT_EQ(gauge->YCenter(), 137);

    gauge->resize(200, 200);
    EXPECT_EQ(gauge->XCenter(), 99);
    EXPECT_EQ(gauge->Radius(), 99 - 50);
}

TEST(ClockGaugeSizing, AutoSizeToPictureAddsTheBorder)
{
    const auto gauge = NewGauge(60, 50);
    gauge->AutoSizeToPicture(); // no picture: nothing happens
    EXPECT_EQ(gauge->size(), QSize(60, 50));

    gauge->setInset(true);
    gauge->setPicture(Solid(100, 80, 0xFF336699u)); // 1500 x 1200 twips
    gauge->AutoSizeToPicture();
    EXPECT_EQ(gauge->size(), QSize(102, 82)); // 1530 x 1230 twips
    EXPECT_EQ(gauge->Image().size(), QSize(100, 80));
    EXPECT_EQ(gauge->surface().size(), QSize(100, 80));
}

TEST(ClockGaugeSizing, APictureIsStretchedOverTheDrawingArea)
{
    const auto gauge = EmptyGauge(40, 30);
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, 0xFFFF0000u); // red, blue
    image.setPixel(1, 0, 0xFF0000FFu);
    gauge->setPicture(platform::Picture(image));
    const platform::Surface &s = gauge->surface();
    EXPECT_EQ(s.picture().size(), QSize(40, 30));
    EXPECT_EQ(s.pixel(0, 15), 0x000000FFu);
    EXPECT_EQ(s.pixel(39, 15), 0x00FF0000u);
    const platform::ColorValue middle = s.pixel(20, 15); // halftone: a blend
    EXPECT_TRUE(middle != 0x000000FFu && middle != 0x00FF0000u) << std::hex << middle;
    EXPECT_EQ(gauge->Image(), gauge->Picture().image()); // at its own size

    // With the border on, the picture fills what is left inside it.
    gauge->setInset(true);
    EXPECT_EQ(s.picture().size(), QSize(38, 28));
}

TEST(ClockGaugeSizing, BackgroundAndMaskPicturesKeepTheirOwnStretchedCopies)
{
    const auto gauge = EmptyGauge(20, 20);
    gauge->setPicture(Solid(4, 4, 0xFF00FF00u));
    gauge->setMaskPicture(Solid(5, 5, 0xFF000000u));
    gauge->resize(24, 24); // stretches both again through the one scratch area
    EXPECT_EQ(gauge->surface().picture().image().pixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(gauge->surface().maskPicture().image().pixel(3, 3), 0xFF000000u);
    EXPECT_EQ(gauge->surface().pixel(23, 23), 0x0000FF00u);

    // An empty picture clears the background without touching the mask.
    gauge->setPicture(platform::Picture());
    EXPECT_TRUE(gauge->surface().picture().isNull());
    EXPECT_FALSE(gauge->surface().maskPicture().isNull());
    EXPECT_EQ(gauge->surface().pixel(23, 23), 0x00C0C0C0u); // the back colour, button face
}

TEST(ClockGaugeSizing, AControlTooSmallForItsBorderStillResizes)
{
    const auto gauge = EmptyGauge(30, 30);
    gauge->setPicture(Solid(4, 4, 0xFF00FF00u));
    gauge->setInset(true);
    gauge->resize(1, 1);
    EXPECT_TRUE(gauge->surface().size().isEmpty());
    EXPECT_TRUE(gauge->surface().picture().isNull());
    gauge->resize(10, 10);
    EXPECT_EQ(gauge->surface().picture().size(), QSize(8, 8));
}

TEST(ClockGaugeSizing, AMaskPictureCutsTheControlWhenUseMaskIsOn)
{
    const auto gauge = EmptyGauge(20, 10);
    QImage mask(2, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, 0xFF000000u); // left half in the mask colour
    mask.setPixel(1, 0, 0xFFFFFFFFu);
    gauge->setMaskColor(0x00000000);
    gauge->setMaskPicture(platform::Picture(mask));
    EXPECT_TRUE(gauge->mask().isEmpty()); // opaque until UseMask

    gauge->setUseMask(true);
    EXPECT_FALSE(gauge->mask().contains(QPoint(2, 5)));
    EXPECT_TRUE(gauge->mask().contains(QPoint(17, 5)));

    gauge->setUseMask(false);
    EXPECT_TRUE(gauge->mask().isEmpty());
}

TEST(ClockGaugeSizing, AutoMaskLeavesOnlyTheDrawnGauge)
{
    const auto cp1 = LoadCp1();
    cp1->setAutoMask(true);
    const QRegion visible = cp1->mask();
    EXPECT_FALSE(visible.contains(QPoint(2, 2)));    // background corner
    EXPECT_TRUE(visible.contains(QPoint(142, 140))); // the gauge
    EXPECT_TRUE(visible.contains(QPoint(142 - 100, 140)));
    // Each repaint installs its own drawing, not the one before.
    cp1->setValue(60);
    EXPECT_EQ(cp1->surface().maskPicture().image(), cp1->surface().image());

    // Without the face, what an earlier repaint drew must not linger as the
    // background: the sector shrinks back and the window shows through again.
    cp1->setShowCircle(false);
    const QPoint oldSector(142 - 60, 140); // gauge degree 270
    EXPECT_TRUE(cp1->mask().contains(oldSector));
    cp1->setValue(10);
    EXPECT_EQ(cp1->surface().pixel(oldSector.x(), oldSector.y()), cp1->BackColor());
    EXPECT_FALSE(cp1->mask().contains(oldSector));
}
