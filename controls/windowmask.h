// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control's window mask from the see-through pixels of its drawing surface.

#include <QPoint>
#include <QRegion>

#include <optional>

class QWidget;

namespace controls {

// Masks widget to the visible pixels of its surface (Surface::visibleRegion),
// the surface's top-left corner at offset in the widget; no mask when the
// surface is see-through nowhere. A surface with no visible pixel hides the
// whole widget (an empty region would mean "no mask").
void ApplyVisibleRegion(QWidget &widget, const std::optional<QRegion> &visible, QPoint offset = QPoint());

} // namespace controls
