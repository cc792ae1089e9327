// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the About box and the agreement's header, our own
// artwork, into resources/pictures/. Not part of the build; run it again only
// to change the pictures:
//
//   g++ -std=c++20 -fPIC scripts/draw-pictures.cpp -o /tmp/draw-pictures \
//       $(pkg-config --cflags --libs Qt6Gui) && /tmp/draw-pictures resources/pictures

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// A clock face with half its time gone, the game's 30 of 60 seconds.
void DrawClock(QPainter &p, const QRectF &box, bool withTicks)
{
    p.setPen(QPen(QColor(40, 40, 40), box.width() / 24));
    p.setBrush(Qt::white);
    p.drawEllipse(box);
    QRectF inner = box.adjusted(box.width() / 10, box.height() / 10, -box.width() / 10, -box.height() / 10);
    QRadialGradient sector(inner.center(), inner.width() / 2);
    sector.setColorAt(0, QColor(255, 240, 0));
    sector.setColorAt(1, QColor(255, 128, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sector);
    p.drawPie(inner, 90 * 16, -180 * 16);
    if (withTicks) {
        p.setPen(QPen(QColor(90, 90, 90), box.width() / 40, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = box.center();
        const double r = box.width() / 2;
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 30);
            p.drawLine(QPointF(0, -r * 0.92), QPointF(0, -r * 0.80));
            p.restore();
        }
    }
    p.setPen(QPen(QColor(20, 20, 20), box.width() / 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.center(), QPointF(box.center().x(), box.top() + box.height() * 0.85));
}

QImage Logo()
{
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 96);
    back.setColorAt(0, QColor(70, 110, 230));
    back.setColorAt(1, QColor(20, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(2, 2, 92, 92), 16, 16);

    // Three number tiles along the bottom, the board's small and large numbers.
    const char *numbers[] = {"7", "25", "100"};
    QFont font(QStringLiteral("DejaVu Sans"), 9, QFont::Bold);
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const QRectF tile(8 + i * 27.5, 68, 24, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 120, 255));
        p.drawRoundedRect(tile, 4, 4);
        p.setPen(Qt::white);
        p.drawText(tile, Qt::AlignCenter, QString::fromLatin1(numbers[i]));
    }
    DrawClock(p, QRectF(20, 6, 56, 56), true);
    return image;
}

QImage Icon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawClock(p, QRectF(2, 2, 28, 28), false);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: draw-pictures FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool ok = Logo().save(folder + QStringLiteral("/aboutlogo.png"), "PNG") &&
                    Icon().save(folder + QStringLiteral("/agreementicon.png"), "PNG");
    return ok ? 0 : 1;
}
