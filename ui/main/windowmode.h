// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the main window shows: full screen (the default) or a normal window
// that the desktop can move, resize, maximise and tile, with F11 between
// the two. The normal window comes back at its last size and place
// (maximised the first time, when it has none; no place where the platform
// does not let a window know or choose one).
//
// The normal window's size and place are kept apart from the maximised
// state: they are followed while the window is neither maximised nor full
// screen. When the desktop maximises a window it may move and resize it
// before it says so; Qt then takes the maximised size for the normal one.
// So the burst of changes that came just before the window turned
// maximised or full screen is taken back.

#include "core/settings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

class QWidget;

class WindowMode : public QObject
{
    Q_OBJECT

public:
    explicit WindowMode(QWidget &window);

    // Shows the window full screen, or as a normal window at the placement's
    // size and place (maximised the first time, when it has no size yet).
    void show(const WindowPlacement &placement);
    // Between full screen and a normal window.
    void toggle();
    // The mode, and the normal window's size and place as they are now.
    WindowPlacement placement() const;

signals:
    // The mode changed (toggle): the placement to keep.
    void changed(const WindowPlacement &placement);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWindowed();
    // The normal geometry is this one, as the game itself set it.
    void settle(const QRect &normal);

    QWidget &window_;
    WindowPlacement placement_;
    QRect normal_;           // the normal window's geometry as last seen in that state
    QRect beforeLastChange_; // and before its last burst of changes
    QElapsedTimer sinceLastChange_;
};
