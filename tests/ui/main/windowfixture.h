#pragma once

#include "core/gamestate.h"
#include "tests/ui/main/recordingsound.h"
#include "ui/main/twfrm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// A fresh main window with a recording sound output, shown offscreen, and a
// watchdog that fails the test run instead of letting a re-entry bug hang it.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameState = GameStateRecord{};
        auto recorder = std::make_unique<RecordingSound>();
        sound = recorder.get();
        window = new TWfrm(std::move(recorder));
        window->show();
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            std::fputs("watchdog: the window test hung in a yielding routine\n", stderr);
            std::_Exit(3);
        });
        watchdog.start(30000);
    }

    void TearDown() override
    {
        watchdog.stop();
        delete window.data();
    }

    TWfrm &w() { return *window; }

    static void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The tile holding `value` that is still on the board.
    int TileOf(int value)
    {
        for (int i = 0; i < kTileCount; ++i)
            if (w().btnPickTag[i] == std::to_string(value) && !w().btnPick[i]->isHidden())
                return i;
        ADD_FAILURE() << "no tile left with " << value;
        return 0;
    }

    void Pick(std::initializer_list<int> values)
    {
        for (int v : values)
            Click(w().btnPick[TileOf(v)]);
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

    // Puts a game of the given numbers (largest first) and target in place,
    // clock stopped, as after STOP.
    void Answerable(std::vector<int32_t> numbers, int target)
    {
        numbers.push_back(0);
        GameState.ChosenNumbers = numbers;
        w().lbTarget->setText(QString::number(target));
        w().Command1->setText(QStringLiteral("PLAY AGAIN"));
        w().Command1->setEnabled(true);
        w().cmdAnswer->show();
    }

    // Dialog hooks with only `which` set.
    static TWfrmDialogs Hook(std::function<void()> TWfrmDialogs::*which, std::function<void()> hook)
    {
        TWfrmDialogs dialogs;
        dialogs.*which = std::move(hook);
        return dialogs;
    }

    QPointer<TWfrm> window;
    RecordingSound *sound = nullptr;
    QTimer watchdog;
};
