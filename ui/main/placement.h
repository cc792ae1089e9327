// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the main window's controls are lettered and placed: the window's bold
// Arial, and a rectangle of the layout (in twips) as pixels on this screen.

#include "ui/main/layout.h"

#include <QFont>
#include <QRect>

QFont ArialBold(int points);

// `r` in pixels at the screen's twips per pixel, rounded as the layout
// rounds (ToPixels).
QRect PixelGeometry(const TwipsRect &r);
