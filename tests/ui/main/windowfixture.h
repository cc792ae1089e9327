// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "tests/ui/main/recordingsound.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

// A widget or action of the main window, found by its name as the window's
// definition gives it.
template <typename T> T *FindPart(const QObject &root, const QString &name)
{
    T *found = root.findChild<T *>(name);
    if (!found)
        ADD_FAILURE() << "the main window has no " << name.toStdString();
    return found;
}

// A fresh main window on time the test moves by hand, with a recording sound
// output, shown offscreen, and a watchdog that fails the test run instead of
// letting a bug hang it.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto recorder = std::make_unique<RecordingSound>();
        sound = recorder.get();
        window = new MainWindow(Settings::builtIn(), std::move(recorder), &time);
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

    // The window's parts by name.
    template <typename T = QWidget> T *Part(const char *name)
    {
        return FindPart<T>(w(), QString::fromLatin1(name));
    }
    QPushButton *StartButton() { return Part<QPushButton>("Command1"); }
    QPushButton *AnswerButton() { return Part<QPushButton>("cmdAnswer"); }
    QLabel *StatusLine() { return Part<QLabel>("LBa"); }
    QListWidget *AnswerList() { return Part<QListWidget>("List1"); }
    QLabel *TargetDisplay() { return Part<QLabel>("lbTarget"); }
    QLabel *Instructions() { return Part<QLabel>("lbinst"); }
    ClockGauge *ClockFace() { return Part<ClockGauge>("cp1"); }
    QWidget *AnswerEntry() { return Part("answerEntry"); }
    QLineEdit *AnswerEdit() { return Part<QLineEdit>("answerEdit"); }
    QPushButton *CheckButton() { return Part<QPushButton>("checkButton"); }
    QLabel *ResultLine() { return Part<QLabel>("resultLine"); }
    QLabel *BestLine() { return Part<QLabel>("bestLine"); }
    ButtonEx *Tile(int i)
    {
        return Part<ButtonEx>(QStringLiteral("btnPick(%1)").arg(i).toLatin1().constData());
    }
    QLabel *Slot(int i) { return Part<QLabel>(QStringLiteral("Label2(%1)").arg(i).toLatin1().constData()); }
    QPushButton *Operator(int i)
    {
        return Part<QPushButton>(QStringLiteral("operator(%1)").arg(i).toLatin1().constData());
    }
    QAction *Action(const char *name) { return FindPart<QAction>(w(), QString::fromLatin1(name)); }

    static void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The tile holding `value` that is still on the board.
    int TileOf(int value)
    {
        for (int i = 0; i < kTileCount; ++i)
            if (w().game().tileNumber(i) == value && !Tile(i)->isHidden())
                return i;
        ADD_FAILURE() << "no tile left with " << value;
        return 0;
    }

    void Pick(std::initializer_list<int> values)
    {
        for (int v : values)
            Click(Tile(TileOf(v)));
    }

    // A new deal on the table: every tile face down, the slots empty, START
    // waiting for six numbers, no answers and no search status.
    void ExpectAFreshDeal()
    {
        EXPECT_EQ(SlotTexts(), QStringList(kSlotCount, QString()));
        EXPECT_EQ(w().game().slotNumbers(), (std::array<int32_t, kSlotCount>{}));
        for (int i = 0; i < kTileCount; ++i)
            EXPECT_FALSE(Tile(i)->isHidden()) << "tile " << i;
        EXPECT_FALSE(Instructions()->isHidden());
        EXPECT_EQ(StartButton()->text(), "START");
        EXPECT_FALSE(StartButton()->isEnabled());
        EXPECT_TRUE(AnswerButton()->isHidden());
        EXPECT_TRUE(AnswerButton()->isEnabled());
        EXPECT_EQ(AnswerButton()->text(), "Show Answer(s)");
        EXPECT_TRUE(StatusLine()->isHidden());
        EXPECT_TRUE(AnswerList()->isHidden());
        EXPECT_EQ(AnswerList()->count(), 0);
    }

    QStringList SlotTexts()
    {
        QStringList texts;
        for (int i = 0; i < kSlotCount; ++i)
            texts << Slot(i)->text();
        return texts;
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

    // The rest of the roll.
    bool RollEnds()
    {
        for (int step = 0; step <= kTargetRollSteps && w().game().rolling(); ++step)
            time.advance(Game::kRollStepMs);
        return !w().game().rolling();
    }

    // One tick of the clock; false when the clock does not run.
    bool Tick()
    {
        const std::optional<int64_t> due = w().game().nextTickDue();
        if (!due)
            return false;
        time.advance(*due - time.now());
        return true;
    }
    bool ClockRuns() { return w().game().nextTickDue().has_value(); }

    // Lets the search's worker run and the game poll it, a frame at a time,
    // until `done` holds.
    bool PollUntil(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 10000)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            time.advance(Game::kPollMs);
            QCoreApplication::processEvents();
        }
        return true;
    }
    bool SearchEnds()
    {
        return PollUntil([this] { return !window || !w().game().searching(); });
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

    void FixTarget(int16_t target)
    {
        GameSettings s = w().game().settings();
        s.lowestTarget = s.highestTarget = target;
        w().applySettings(s);
    }

    // A round of the given numbers (picked off the board) and target, clock
    // stopped as soon as it started.
    // The numbers picked, START pressed and the target settled: the clock
    // runs, and the answer entry is there.
    void OnTheClock(std::initializer_list<int> numbers, int16_t target)
    {
        FixTarget(target);
        Pick(numbers);
        Click(StartButton());
        ASSERT_TRUE(RollEnds());
    }
    // The same, stopped at once with nothing in the entry: what is checked
    // from then on is practice.
    void Answerable(std::initializer_list<int> numbers, int16_t target)
    {
        OnTheClock(numbers, target);
        Click(StartButton()); // STOP
    }

    // A dialog of the menu that, once opened, runs `script` (the player's
    // doing) and closes with `result`.
    class ScriptedDialog : public QDialog
    {
    public:
        ScriptedDialog(QWidget *parent, std::function<void(QDialog &)> script, int result = Accepted)
            : QDialog(parent), script_(std::move(script)), result_(result)
        {
        }
        void open() override
        {
            QDialog::open();
            if (script_)
                script_(*this);
            if (isVisible())
                done(result_);
        }

    private:
        std::function<void(QDialog &)> script_;
        int result_;
    };

    // Dialog hooks with only `which` set, making a dialog that runs `script`.
    static MainWindowDialogs Scripted(std::function<QDialog *(MainWindow &)> MainWindowDialogs::*which,
                                      std::function<void(MainWindow &, QDialog &)> script,
                                      int result = QDialog::Accepted)
    {
        MainWindowDialogs dialogs;
        dialogs.*which = [script, result](MainWindow &main) -> QDialog * {
            return new ScriptedDialog(
                &main, [&main, script](QDialog &d) { script(main, d); }, result);
        };
        return dialogs;
    }

    ManualTimeSource time;
    QPointer<MainWindow> window;
    RecordingSound *sound = nullptr;
    QTimer watchdog;
    std::atomic<bool> holdSearch{false};
};
