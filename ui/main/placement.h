// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the main window's controls are lettered and placed: the window's bold
// Arial, a rectangle of the layout (in twips) as pixels on this screen, and
// the layout's input measured in the window's fonts.

#include "ui/main/layout.h"

#include <QFont>
#include <QRect>
#include <QSize>

class QLabel;

QFont ArialBold(int points);

// `r` in pixels at the screen's twips per pixel, rounded as the layout
// rounds (ToPixels).
QRect PixelGeometry(const TwipsRect &r);

// What the layout needs for `area` (the client area with the menu bar's
// height added, as a screen the window covers): the screen's twips, the
// bar's height and the smallest text (the menu's), and the heights of the
// target's and the slots' texts and of the wrapped instructions in their
// fonts.
LayoutInput MeasuredLayoutInput(QSize area, int menuHeightPx, const QFont &menuFont, const QFont &targetFont,
                                const QFont &slotFont, const QLabel &instructions);
