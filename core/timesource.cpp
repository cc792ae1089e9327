// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/timesource.h"

#include <algorithm>

// Alarm keeps at most one call outstanding with its time source; ManualTimeSource queues calls by
// due time, then request number, and runs them from the front.
void Alarm::at(int64_t when, TimeSource::Callback callback)
{
    cancel();
    due_ = when;
    id_ = time_.callAt(when, [this, callback = std::move(callback)] {
        // Cleared first, so that a callback which sets this alarm again keeps the new id.
        id_ = 0;
        callback();
    });
}

void Alarm::cancel()
{
    if (id_ != 0)
        time_.cancel(id_);
    id_ = 0;
}

TimeSource::CallId ManualTimeSource::callAt(int64_t when, Callback callback)
{
    // At time 100, a call for 40 is filed under 100.
    calls_.emplace(std::pair{std::max(when, now_), ++last_}, std::move(callback));
    return last_;
}

void ManualTimeSource::cancel(CallId id)
{
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        if (it->first.second == id) {
            calls_.erase(it);
            return;
        }
    }
}

bool ManualTimeSource::runNext()
{
    if (calls_.empty())
        return false;
    auto first = calls_.begin();
    now_ = std::max(now_, first->first.first);
    Callback callback = std::move(first->second);
    // Erased before it runs, as the callback may itself change the map.
    calls_.erase(first);
    callback();
    return true;
}

void ManualTimeSource::advance(int64_t ms)
{
    const int64_t until = now_ + ms;
    while (!calls_.empty() && calls_.begin()->first.first <= until)
        runNext();
    now_ = until;
}
