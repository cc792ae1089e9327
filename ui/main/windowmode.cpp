// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/windowmode.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Wayland does not let a window know or choose its place.
bool PlatformPlacesWindows()
{
    // A prefix test, because Qt also has Wayland plugins with longer names, such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Minimised counts as not normal too, so eventFilter does not record a minimised window's
// geometry.
bool Normal(const QWidget &window)
{
    return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

} // namespace

WindowMode::WindowMode(QWidget &window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

// Only watches: the events still go on to the window. Changes made while it is hidden are not
// recorded here; settle supplies that geometry.
bool WindowMode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window_ || !window_.isVisible())
        return QObject::eventFilter(watched, event);
    // The desktop's own moves and resizes for a maximised or full-screen
    // window come together, at once before the change of state: well within
    // these.
    constexpr qint64 kBurstGapMs = 200, kStateFollowsGeometryMs = 1000;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        if (Normal(window_) && window_.geometry() != normal_) {
            // The gap runs from the previous change, not from the burst's start, so
            // beforeLastChange_ keeps what was there before the first of them. With normal_ at A,
            // a move to B and a resize to C 10 ms later leave normal_ at C and beforeLastChange_
            // at A; maximising within a second of that puts A back.
            if (!sinceLastChange_.isValid() || sinceLastChange_.elapsed() > kBurstGapMs)
                beforeLastChange_ = normal_;
            normal_ = window_.geometry();
            sinceLastChange_.start();
        }
        break;
    case QEvent::WindowStateChange:
        if (!Normal(window_) && beforeLastChange_.isValid() && sinceLastChange_.isValid() &&
            sinceLastChange_.elapsed() < kStateFollowsGeometryMs)
            normal_ = beforeLastChange_;
        // The burst is over: the next change starts a new one, and a second change of state cannot
        // restore the same geometry again.
        sinceLastChange_.invalidate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Comes after setGeometry, to replace whatever the filter recorded from that call and leave no
// earlier geometry for the next change of state to bring back.
void WindowMode::settle(const QRect &normal)
{
    normal_ = normal;
    beforeLastChange_ = QRect();
    sinceLastChange_.invalidate();
}

void WindowMode::show(const WindowPlacement &placement)
{
    placement_ = placement;
    if (placement_.windowed)
        showWindowed();
    else
        window_.showFullScreen();
}

void WindowMode::showWindowed()
{
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    const QScreen *screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (placement_.width && placement_.height) {
        // The last size, no larger than the screen's free area; the last
        // place only where it is still on a screen.
        QRect normal(available.topLeft(), QSize(*placement_.width, *placement_.height)
                                              .boundedTo(available.size())
                                              .expandedTo(window_.minimumSize()));
        if (placement_.left && placement_.top && PlatformPlacesWindows()) {
            const QRect placed(QPoint(*placement_.left, *placement_.top), normal.size());
            // Judged by the centre, so a window partly off the screen keeps its place. Otherwise
            // it goes to the free area's top left corner.
            if (QGuiApplication::screenAt(placed.center()))
                normal = placed;
        } else {
            normal.moveCenter(available.center());
        }
        window_.setGeometry(normal);
        settle(normal);
        if (placement_.maximized)
            window_.showMaximized();
        else
            window_.showNormal();
        return;
    }
    // The first time: maximised, with a normal size to come back to that
    // leaves some of the desktop in view.
    QRect normal(QPoint(), (available.size() * 4 / 5).expandedTo(window_.minimumSize()));
    normal.moveCenter(available.center());
    // Set before maximising, so there is a normal size to return to: a free area of 1920 by 1040
    // gives 1536 by 832, centred.
    window_.setGeometry(normal);
    settle(normal);
    placement_.maximized = true;
    window_.showMaximized();
}

void WindowMode::toggle()
{
    if (window_.isFullScreen()) {
        placement_.windowed = true;
        showWindowed();
    } else {
        // Taken before going full screen, because placement() then returns only this stored copy.
        placement_ = placement();
        placement_.windowed = false;
        window_.showFullScreen();
    }
    emit changed(placement_);
}

WindowPlacement WindowMode::placement() const
{
    WindowPlacement p = placement_;
    if (window_.isFullScreen() || !window_.isVisible())
        return p;
    p.windowed = true;
    p.maximized = window_.isMaximized();
    const QRect normal = normal_.isValid() ? normal_ : window_.geometry();
    p.width = normal.width();
    p.height = normal.height();
    // Without a known place, left and top stay as they were stored.
    if (PlatformPlacesWindows()) {
        p.left = normal.left();
        p.top = normal.top();
    }
    return p;
}
