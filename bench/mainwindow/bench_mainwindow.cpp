// The main window's own costs, each as the median of repeated runs:
//  - "Show Answer(s)" to "Search Finished" for 100 75 50 25 10 10 -> 150
//    (1798 answers) through the window, against the same search without a
//    window, and the longest gap between two event-loop turns meanwhile;
//  - one clock tick with the clock face's repaint;
//  - resident memory after that search;
//  - decoding the music at load.
// Prints one line per figure. Run offscreen (scripts/bench does).

#include "controls/gauge/clockgauge.h"
#include "core/gamestate.h"
#include "platform/wave.h"
#include "solver/solver.h"
#include "ui/main/twfrm.h"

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
#include <string>
#include <vector>

namespace {

class Silent : public platform::SoundOutput
{
public:
    void Play(std::shared_ptr<const platform::PcmAudio>) override {}
    void Purge() override {}
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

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

WindowSearch SearchThroughWindow(TWfrm &w)
{
    GameState.ChosenNumbers = kHeavy;
    w.lbTarget->setText(QString::number(kHeavyTarget));
    w.List1->clear();
    w.cmdAnswer->setEnabled(true);
    w.cmdAnswer->setText(QStringLiteral("Show Answer(s)"));
    w.cmdAnswer->show();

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
    QTest::mouseClick(w.cmdAnswer, Qt::LeftButton);
    const double ms = Ms(clock);
    largestGap = std::max(largestGap, ms - last);
    return {ms, largestGap, w.List1->count()};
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
        const auto pcm = platform::DecodeWave(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(music.constData()), std::size_t(music.size())));
        decode.push_back(Ms(t));
        if (!pcm)
            std::puts("music did not decode");
    }

    TWfrm w(std::make_unique<Silent>());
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

    std::vector<double> ticks;
    GameState.TimeAllowed = 90;
    GameState.NoSounds = kTrue;
    w.cp1->setShowValue(true);
    w.ClockTicks = 0;
    for (int i = 0; i < 200; ++i) {
        if (w.ClockTicks >= 59)
            w.ClockTicks = 0; // keep the face moving
        QElapsedTimer t;
        t.start();
        w.pollPointer();
        w.cp1->repaint();
        ticks.push_back(Ms(t));
    }

    const double maxGap = *std::max_element(gaps.begin(), gaps.end());
    std::printf("search 100 75 50 25 10 10 -> 150 through the window: median %.2f ms (%d answers)\n", Median(windowed),
                answers);
    std::printf("same search without a window: median %.2f ms; limit 1.5 x + 50 ms = %.2f ms\n", Median(headless),
                1.5 * Median(headless) + 50);
    std::printf("largest gap between event-loop turns during the search: median %.2f ms, worst %.2f ms\n",
                Median(gaps), maxGap);
    std::printf("one clock tick with the face repaint: median %.3f ms (of %zu)\n", Median(ticks), ticks.size());
    std::printf("resident memory after the searches: %.1f MB\n", rssKb / 1024.0);
    std::printf("music decode (30.5 s MP3 in WAVE): median %.1f ms; at this window's load %.1f ms\n", Median(decode),
                w.musicDecodeMs());
    return 0;
}
