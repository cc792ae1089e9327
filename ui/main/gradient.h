// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The banded colour gradient of the main window, its panels and the
// agreement dialog.

#include "platform/colors.h"

#include <QSize>

#include <cstdint>

class QImage;
class QPainter;

// 0 to 15 for a hexadecimal digit "0" to "9" or "A" to "F"; 0 for anything
// else, lower-case letters included.
int HexDigitValue(char digit);

// Fills the painter's device with 257 bands from fromColor to toColor (plain
// RGB values; a system colour reference is resolved first). The band sizes
// come from `outerSize`, the window's outer size in pixels: 1/256 of it
// each, rounded to the nearest pixel; the bands start at that size's bottom
// and right edges. Direction 0: L-shaped bands from the bottom-right corner;
// 1: vertical bands from the right; 2: horizontal bands from the bottom;
// anything else: no bands. What the bands leave is filled with toColor.
void PaintGradient(QSize outerSize, QPainter &painter, platform::ColorValue toColor,
                   platform::ColorValue fromColor, int16_t direction);

// The same on an image.
void PaintGradient(QSize outerSize, QImage &surface, platform::ColorValue toColor,
                   platform::ColorValue fromColor, int16_t direction);
