// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/ui/main/recordingsound.h"
#include "ui/main/mainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

// A fresh main window with a recording sound output, shown offscreen, and a
// watchdog that fails the test run instead of letting a bug hang it.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto recorder = std::make_unique<RecordingSound>();
        sound = recorder.get();
        window = new MainWindow(Settings::builtIn(), std::move(recorder));
        window->show();
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            std::fputs("watchdog: the window test hung\n", stderr);
            std::_Exit(3);
        });
        watchdog.start(30000);
    }

    void TearDown() override
    {
        holdSearch = false;
        watchdog.stop();
        delete window.data();
    }

    MainWindow &w() { return *window; }

    static void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The tile holding `value` that is still on the board.
    int TileOf(int value)
    {
        for (int i = 0; i < kTileCount; ++i)
            if (w().game().tileNumber(i) == value && !w().tiles_[i]->isHidden())
                return i;
        ADD_FAILURE() << "no tile left with " << value;
        return 0;
    }

    void Pick(std::initializer_list<int> values)
    {
        for (int v : values)
            Click(w().tiles_[TileOf(v)]);
    }

    // Lets events run until `done` holds (false after ten seconds).
    static bool WaitUntil(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    bool RollEnds()
    {
        return WaitUntil([this] { return !window || !w().rolling(); });
    }

    bool SearchEnds()
    {
        return WaitUntil([this] { return !window || !w().searching(); });
    }

    // Runs `action` the next time events are let run once `ready` holds.
    void WhenReady(std::function<bool()> ready, std::function<void()> action)
    {
        auto *poll = new QTimer(window);
        poll->setInterval(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, action] {
            if (!ready())
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start();
    }

    // Holds the search's worker once it has tried more than `count`
    // combinations, until holdSearch is cleared, so that a click can come
    // while the search runs.
    void HoldSearchAfter(int32_t count)
    {
        holdSearch = true;
        w().game().setSearchGate([this, count](int32_t tried) {
            while (tried > count && holdSearch)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }

    // A game of the given numbers (picked off the board) and target, clock
    // stopped, as after STOP: the target range is narrowed to the target for
    // the roll.
    void Answerable(std::initializer_list<int> numbers, int16_t target)
    {
        GameSettings s = w().game().settings();
        s.lowestTarget = s.highestTarget = target;
        w().applySettings(s);
        Pick(numbers);
        Click(w().startButton_);
        ASSERT_TRUE(RollEnds());
        Click(w().startButton_); // STOP
    }

    // Dialog hooks with only `which` set.
    template <typename Hook> static MainWindowDialogs Hooks(Hook MainWindowDialogs::*which, Hook hook)
    {
        MainWindowDialogs dialogs;
        dialogs.*which = std::move(hook);
        return dialogs;
    }

    QPointer<MainWindow> window;
    RecordingSound *sound = nullptr;
    QTimer watchdog;
    std::atomic<bool> holdSearch{false};
};
