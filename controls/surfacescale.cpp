// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/surfacescale.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace controls {

double SurfaceScale(const QWidget &widget)
{
    // Below 1 the surface stays at one device pixel per pixel and the window
    // system shrinks it.
    return std::max(1.0, widget.devicePixelRatioF());
}

bool MayChangeScale(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::ScreenChangeInternal: // the only notice a move to another screen gives before Qt 6.6
    case QEvent::ParentChange:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}

} // namespace controls
