// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/placement.h"

#include "platform/twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QString>

// The point size is kept in the font itself, so callers that fit text later change only that and
// keep the face.
QFont ArialBold(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

QRect PixelGeometry(const TwipsRect &r)
{
    const PixelRect p = ToPixels(r, platform::TwipsPerPixelX(), platform::TwipsPerPixelY());
    return QRect(p.left, p.top, p.width, p.height);
}

namespace {

// The title bar the proportions were drawn with, kept as a margin below.
constexpr int kCaptionHeightPx = 18;

// The height in twips of a text in `font` at a size in points.
std::function<double(std::string_view, int)> TextHeight(QFont font, double twipsPerPixelY)
{
    return [font, twipsPerPixelY](std::string_view text, int points) mutable {
        font.setPointSize(points);
        return QFontMetricsF(font)
                   .boundingRect(QString::fromUtf8(text.data(), qsizetype(text.size())))
                   .height() *
               twipsPerPixelY;
    };
}

} // namespace

LayoutInput MeasuredLayoutInput(QSize area, int menuHeightPx, const QFont &menuFont, const QFont &targetFont,
                                const QFont &slotFont, const QLabel &instructions)
{
    const double tppX = platform::TwipsPerPixelX(), tppY = platform::TwipsPerPixelY();
    LayoutInput in;
    in.screenWidthPx = area.width();
    in.screenHeightPx = area.height();
    in.twipsPerPixelX = tppX;
    in.twipsPerPixelY = tppY;
    in.captionHeightPx = kCaptionHeightPx;
    in.menuHeightPx = menuHeightPx;
    // Nothing a player reads is smaller than the menu's text.
    if (menuFont.pointSize() > 0)
        in.design.smallestTextPoints = menuFont.pointSize();
    in.targetTextHeight = TextHeight(targetFont, tppY);
    in.slotTextHeight = TextHeight(slotFont, tppY);
    in.instructionsTextHeight = [&instructions, tppX, tppY](double width) {
        const QRect wrapped = instructions.fontMetrics().boundingRect(QRect(0, 0, int(width / tppX), 100000),
                                                                      Qt::TextWordWrap, instructions.text());
        return wrapped.height() * tppY;
    };
    return in;
}
