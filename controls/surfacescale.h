// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scale a control draws its surface at, and when to look at it again.

class QEvent;
class QWidget;

namespace controls {

// The device pixels per pixel of the screen the widget shows on (at least 1),
// the scale its surfaces are drawn at.
double SurfaceScale(const QWidget &widget);

// True after an event that may put the widget on a screen of another ratio:
// its window moved to another screen, the screen's ratio changed, or the
// widget moved into another window.
bool MayChangeScale(const QEvent &event);

} // namespace controls
