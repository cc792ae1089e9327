// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A font as windows and controls keep and persist it: a face name, a size in
// points and the style switches. The character set is kept only so that a
// stored font comes back unchanged; Qt picks glyphs by itself.

#include <QFont>
#include <QString>

namespace platform {

struct FontDesc
{
    QString name = QStringLiteral("Arial");
    double size = 8.25; // points
    int weight = 400;   // 100 (thin) to 900 (black); 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int charset = 0;

    bool operator==(const FontDesc &) const = default;

    // The font with its size turned into pixels at the given twips per pixel
    // (a point is 20 twips), drawn without antialiasing so that text pixels
    // are exact.
    QFont toQFont(double twipsPerPixelY) const;

    // The description of a Qt font (for a host window's font). A font sized
    // in pixels is converted to points at the given twips per pixel.
    static FontDesc fromQFont(const QFont &font, double twipsPerPixelY);
};

} // namespace platform
