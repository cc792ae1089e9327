// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/windowmask.h"

#include <QWidget>

namespace controls {

void ApplyVisibleRegion(QWidget &widget, const std::optional<QRegion> &visible, QPoint offset)
{
    if (!visible) {
        if (!widget.mask().isEmpty())
            widget.clearMask();
        return;
    }
    // Qt takes an empty mask for "no mask"; a pixel outside the widget hides
    // all of it instead.
    const QRegion region = visible->isEmpty() ? QRegion(-1, -1, 1, 1) : visible->translated(offset);
    if (widget.mask() != region)
        widget.setMask(region);
}

} // namespace controls
