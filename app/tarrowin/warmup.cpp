// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin/warmup.h"

#include <QDBusConnection>
#include <QFontDatabase>

#include <condition_variable>
#include <mutex>

#include <pthread.h>

namespace {

// Where no session bus runs, connecting to it (as the menu bar and the
// accessibility bridge do while the window is built) starts one: the
// process forks, and the child allocates before it runs the bus's starter.
// Forked while the worker held an allocator lock, the child would wait for
// it forever, and the window with it (the sanitizers' allocator does not
// guard against that). So the worker begins only once that fork is behind
// it, or once the connection needed none.
class Gate
{
public:
    void open()
    {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Never destroyed: a fork at any later time still runs the handler.
Gate &ForkGate()
{
    static Gate &gate = *new Gate;
    return gate;
}

} // namespace

WarmUp::WarmUp() : iconReady_(icon_.get_future())
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        pthread_atfork(
            nullptr, [] { ForkGate().open(); }, nullptr);
    });
    worker_ = std::jthread([this] {
        ForkGate().wait();
        icon_.set_value(QImage(QStringLiteral(":/icons/48.png")));
        QFontDatabase::families();
    });
    // The connection Qt makes for the menu bar anyway, made here while the
    // worker has not begun and this thread waits for it.
    QDBusConnection::sessionBus();
    ForkGate().open();
}

WarmUp::~WarmUp() = default;

QImage WarmUp::takeFirstIcon()
{
    return iconReady_.get();
}
