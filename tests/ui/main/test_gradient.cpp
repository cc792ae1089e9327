// SPDX-License-Identifier: GPL-3.0-or-later
// The banded gradient and its hexadecimal digits.
#include "ui/main/gradient.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QRgb Pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(HexDigitValue, DigitsAndOtherCharacters)
{
    const std::pair<char, int> cases[] = {{'0', 0},  {'7', 7}, {'9', 9}, {'A', 10}, {'C', 12},
                                          {'F', 15}, {'c', 0}, {' ', 0}, {'G', 0}};
    for (auto [digit, value] : cases)
        EXPECT_EQ(HexDigitValue(digit), value) << "'" << digit << "'";
}

TEST(PaintGradient, BottomToTopBandsOnA600PixelWindow)
{
    // From RGB(0, 100, 255) to RGB(255, 0, 0): colours as 0x00BBGGRR.
    QImage image(300, 600, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    PaintGradient(QSize(300, 600), image, 0x0000FF, 0xFF6400, 2);
    for (int band = 0; band <= 256; ++band) {
        const int red = int(std::nearbyint(band * 255 / 256.0));
        const int green = int(std::nearbyint(100 - band * 100 / 256.0));
        const int blue = int(std::nearbyint(255 - band * 255 / 256.0));
        const QRgb want = qRgb(red, green, blue) & 0xFFFFFF;
        for (int y : {599 - 2 * band, 598 - 2 * band})
            ASSERT_EQ(Pixel(image, 150, y), want) << "band " << band << " row " << y;
    }
    EXPECT_EQ(Pixel(image, 0, 599 - 513), 0xFF0000u) << "the last band is the to-colour";
    for (int y : {0, 40, 85})
        EXPECT_EQ(Pixel(image, 299, y), 0xFF0000u) << "the top 86 rows are filled with the to-colour";
}

TEST(PaintGradient, SolidFillsAndOtherDirections)
{
    QImage image(200, 300, QImage::Format_RGB32);
    PaintGradient(QSize(200, 300), image, 0x123456, 0x123456, 2);
    EXPECT_EQ(image.pixel(0, 0), image.pixel(199, 299));
    EXPECT_EQ(Pixel(image, 100, 150), 0x563412u);

    // Narrower than 128 pixels: no band has a width, so all is the to-colour.
    image.fill(Qt::black);
    PaintGradient(QSize(100, 300), image, 0x0000FF, 0xFF0000, 1);
    EXPECT_EQ(Pixel(image, 99, 0), 0xFF0000u);
    // An unknown direction paints only the final fill.
    image.fill(Qt::black);
    PaintGradient(QSize(200, 300), image, 0x00FF00, 0xFF0000, 7);
    EXPECT_EQ(Pixel(image, 199, 299), 0x00FF00u);

    // Corner bands: an L along the bottom and the right edge.
    QImage corner(512, 512, QImage::Format_RGB32);
    PaintGradient(QSize(512, 512), corner, 0xFFFFFF, 0x000000, 0);
    EXPECT_EQ(Pixel(corner, 511, 0), 0u);
    EXPECT_EQ(Pixel(corner, 0, 511), 0u);
    EXPECT_EQ(Pixel(corner, 509, 200), 0x010101u);
    EXPECT_EQ(Pixel(corner, 0, 0), 0xFEFEFEu) << "band 255 is the last with room left";
}

} // namespace
