// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/placement.h"

#include "platform/twips.h"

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
