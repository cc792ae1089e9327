// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/qttimesource.h"

#include <QTimer>

#include <algorithm>

QtTimeSource::QtTimeSource(QObject *parent) : QObject(parent)
{
    // now() counts milliseconds from this start, so times passed to callAt are on this object's
    // own scale.
    clock_.start();
}

QtTimeSource::~QtTimeSource()
{
    for (const auto &[id, timer] : timers_)
        delete timer;
}

int64_t QtTimeSource::now() const
{
    return clock_.elapsed();
}

TimeSource::CallId QtTimeSource::callAt(int64_t when, Callback callback)
{
    const CallId id = ++last_;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, callback = std::move(callback)] {
        // The timer goes first: the call may ask for the next one.
        if (auto it = timers_.find(id); it != timers_.end()) {
            // deleteLater, because this code runs inside the timer's own timeout signal.
            it->second->deleteLater();
            timers_.erase(it);
        }
        callback();
    });
    timers_.emplace(id, timer);
    // A call for 5000 made at 4200 waits 800 ms. One already past waits 0 and still runs from the
    // event loop, not inside callAt.
    timer->start(static_cast<int>(std::clamp<int64_t>(when - now(), 0, 24 * 3600 * 1000)));
    return id;
}

void QtTimeSource::cancel(CallId id)
{
    // An id whose call has run is no longer in the map, so cancelling it does nothing.
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->stop();
        it->second->deleteLater();
        timers_.erase(it);
    }
}
