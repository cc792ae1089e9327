// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The time the game runs on: a steady clock in milliseconds and one-off
// calls at a given time. The program hands the game one that runs on the
// window's event loop; tests hand it a ManualTimeSource that they move by
// hand, so every roll step, clock tick and poll happens exactly when the
// test says.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class TimeSource
{
public:
    using Callback = std::function<void()>;
    using CallId = uint64_t;

    virtual ~TimeSource() = default;
    // Milliseconds on a steady clock.
    virtual int64_t now() const = 0;
    // Calls `callback` once, at `when` or as soon after it as the owner's
    // loop can. Calls due together come in the order they were asked for.
    virtual CallId callAt(int64_t when, Callback callback) = 0;
    // Forgets a call not yet made; a call made or unknown is ignored.
    virtual void cancel(CallId id) = 0;
};

// One pending call of its owner, forgotten when the alarm goes.
class Alarm
{
public:
    explicit Alarm(TimeSource &time) : time_(time) {}
    ~Alarm() { cancel(); }
    Alarm(const Alarm &) = delete;
    Alarm &operator=(const Alarm &) = delete;

    // Replaces any pending call.
    void at(int64_t when, TimeSource::Callback callback);
    void after(int64_t delay, TimeSource::Callback callback) { at(time_.now() + delay, std::move(callback)); }
    void cancel();
    bool pending() const { return id_ != 0; }
    // When the pending call is due.
    int64_t due() const { return due_; }

private:
    TimeSource &time_;
    TimeSource::CallId id_ = 0;
    int64_t due_ = 0;
};

// Time that moves only when told: advance() makes every call that falls due
// on the way, in time order, including calls those calls ask for.
class ManualTimeSource : public TimeSource
{
public:
    int64_t now() const override { return now_; }
    CallId callAt(int64_t when, Callback callback) override;
    void cancel(CallId id) override;

    // Moves time forward by `ms`.
    void advance(int64_t ms);
    // Moves time to the next pending call and makes it; false when none is
    // pending.
    bool runNext();
    std::size_t pending() const { return calls_.size(); }

private:
    int64_t now_ = 0;
    CallId last_ = 0;
    // By due time, then by the order asked for.
    std::map<std::pair<int64_t, CallId>, Callback> calls_;
};
