// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's time on the window's event loop: a steady clock, and each call
// a precise single-shot timer.

#include "core/timesource.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>

class QTimer;

class QtTimeSource : public QObject, public TimeSource
{
    Q_OBJECT

public:
    explicit QtTimeSource(QObject *parent = nullptr);
    ~QtTimeSource() override;

    int64_t now() const override;
    CallId callAt(int64_t when, Callback callback) override;
    void cancel(CallId id) override;

private:
    QElapsedTimer clock_;
    CallId last_ = 0;
    std::map<CallId, QTimer *> timers_;
};
