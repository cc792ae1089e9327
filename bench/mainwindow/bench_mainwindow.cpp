// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own costs, each as the median of repeated runs:
//  - "Show Answer(s)" to "Search Finished" for 100 75 50 25 10 10 -> 150
//    (1798 answers) through the window, against the same search without a
//    window, and the longest gap between two event-loop turns meanwhile;
//  - one clock tick with the clock face's repaint;
//  - resident memory after that search;
//  - a relayout: the window resized, laid out anew and painted;
//  - decoding the music at load.
// Prints one line per figure. Run offscreen (scripts/bench does).

#include "bench/timing.h"
#include "controls/gauge/clockgauge.h"
#include "platform/wave.h"
#include "solver/solver.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::Median;

class Silent : public platform::SoundOutput
{
public:
    void Play(std::shared_ptr<const platform::PcmAudio>) override {}
    void Purge() override {}
};

double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

const std::vector<int32_t> kHeavy{100, 75, 50, 25, 10, 10, 0};
constexpr int kHeavyTarget = 150;

double HeadlessSearchMs()
{
    solver::Solver solver;
    solver::HeadlessHost host;
    QElapsedTimer t;
    t.start();
    solver.ResetCombinationCount();
    solver.SolveTarget(kHeavy, kHeavyTarget, host);
    return Ms(t);
}

struct WindowSearch
{
    double ms;
    double largestGapMs;
    int answers;
};

// Lets events run until `done` holds.
template <typename Done> void RunUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

template <typename T> T *Part(MainWindow &w, const QString &name)
{
    return w.findChild<T *>(name);
}

QPushButton *StartButton(MainWindow &w)
{
    return Part<QPushButton>(w, QStringLiteral("Command1"));
}

// A new game of `numbers` picked off the board; the clock running once
// `settle` has let the roll end.
void StartGame(MainWindow &w, const std::vector<int32_t> &numbers, const std::function<void()> &settle)
{
    if (w.game().phase() != GamePhase::Picking)
        QTest::mouseClick(StartButton(w), Qt::LeftButton); // PLAY AGAIN
    for (int32_t n : numbers) {
        for (int i = 0; i < kTileCount; ++i) {
            if (w.game().tileOnBoard(i) && w.game().tileNumber(i) == n) {
                QTest::mouseClick(Part<QWidget>(w, QStringLiteral("btnPick(%1)").arg(i)), Qt::LeftButton);
                break;
            }
        }
    }
    QTest::mouseClick(StartButton(w), Qt::LeftButton);
    settle();
}

WindowSearch SearchThroughWindow(MainWindow &w)
{
    // The target range narrowed to the target, a game of the heavy numbers
    // to STOP.
    GameSettings s = w.game().settings();
    s.lowestTarget = s.highestTarget = kHeavyTarget;
    w.applySettings(s);
    StartGame(w, std::vector<int32_t>(kHeavy.begin(), kHeavy.begin() + 6),
              [&] { RunUntil([&] { return !w.game().rolling(); }); });
    QTest::mouseClick(StartButton(w), Qt::LeftButton); // STOP

    // A zero-interval timer fires on every turn of the event loop.
    QElapsedTimer clock;
    double last = 0, largestGap = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const double now = Ms(clock);
        largestGap = std::max(largestGap, now - last);
        last = now;
    });
    turn.start();
    clock.start();
    QTest::mouseClick(Part<QPushButton>(w, QStringLiteral("cmdAnswer")), Qt::LeftButton);
    RunUntil([&] { return !w.game().searching(); });
    const double ms = Ms(clock);
    largestGap = std::max(largestGap, ms - last);
    return {ms, largestGap, Part<QListWidget>(w, QStringLiteral("List1"))->count()};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kRuns = 21;

    std::vector<double> decode;
    const QByteArray music = [] {
        QFile f(QStringLiteral(":/WAVE/CLOCK30"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        t.start();
        const auto pcm = platform::DecodeWave(std::span<const uint8_t>(
            reinterpret_cast<const uint8_t *>(music.constData()), std::size_t(music.size())));
        decode.push_back(Ms(t));
        if (!pcm)
            std::puts("music did not decode");
    }

    MainWindow w(Settings::builtIn(), std::make_unique<Silent>());
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::puts("the window was not exposed");

    std::vector<double> headless, windowed, gaps;
    int answers = 0;
    for (int i = 0; i < kRuns; ++i) {
        headless.push_back(HeadlessSearchMs());
        const WindowSearch s = SearchThroughWindow(w);
        windowed.push_back(s.ms);
        gaps.push_back(s.largestGapMs);
        answers = s.answers;
    }
    const long rssKb = ResidentKb();

    // The clock's ticks on time moved by hand, in a window of their own.
    std::vector<double> ticks;
    {
        ManualTimeSource time;
        MainWindow clock(Settings::builtIn(), std::make_unique<Silent>(), &time);
        clock.show();
        GameSettings timing = clock.game().settings();
        timing.timeAllowed = 60;
        timing.noSounds = true;
        timing.showSeconds = true;
        clock.applySettings(timing);
        QWidget *face = Part<QWidget>(clock, QStringLiteral("cp1"));
        for (int i = 0; i < 200; ++i) {
            if (clock.game().phase() != GamePhase::Running) // keep the face moving
                StartGame(clock, {1, 2, 3, 4, 5, 6},
                          [&] { time.advance(kTargetRollSteps * Game::kRollStepMs); });
            QElapsedTimer t;
            t.start();
            time.advance(*clock.game().nextTickDue() - time.now());
            face->repaint();
            ticks.push_back(Ms(t));
        }
    }

    // The window resized back and forth between two sizes; each resize is
    // laid out and painted at once.
    std::vector<double> relayouts;
    for (int i = 0; i < 41; ++i) {
        QElapsedTimer t;
        t.start();
        w.resize(i % 2 ? QSize(1024, 640) : QSize(1366, 768));
        w.repaint();
        relayouts.push_back(Ms(t));
    }

    const double maxGap = *std::max_element(gaps.begin(), gaps.end());
    std::printf("search 100 75 50 25 10 10 -> 150 through the window: median %.2f ms (%d answers)\n",
                Median(windowed), answers);
    std::printf("same search without a window: median %.2f ms; limit 1.5 x + 50 ms = %.2f ms\n",
                Median(headless), 1.5 * Median(headless) + 50);
    std::printf("largest gap between event-loop turns during the search: median %.2f ms, worst %.2f ms\n",
                Median(gaps), maxGap);
    std::printf("one clock tick with the face repaint: median %.3f ms (of %zu)\n", Median(ticks),
                ticks.size());
    std::printf("resident memory after the searches: %.1f MB\n", rssKb / 1024.0);
    std::printf("a resize between 1366x768 and 1024x640, laid out and painted: median %.2f ms (of %zu)\n",
                Median(relayouts), relayouts.size());
    std::printf("music decode (30.5 s MP3 in WAVE): median %.1f ms; at this window's load %.1f ms\n",
                Median(decode), w.music().decodeMs());
    return 0;
}
