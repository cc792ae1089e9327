// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>

class QWidget;

// The screen's width and height in pixels.
std::pair<int32_t, int32_t> GetScreenSize();

// Where a window's outer frame goes so that it sits in the middle of the
// screen: half the difference of the sizes, fractions kept. A window larger
// than the screen gets a negative position; nothing is clamped.
double CentredPosition(double screenExtent, double windowExtent);

// Moves a window so that it is centred on the screen. The fractions of a
// pixel that the halving leaves are rounded to the nearest pixel, ties to
// even.
void CentreForm(QWidget &window);
