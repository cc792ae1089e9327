// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window on a full record of rounds (4 MiB, some 15000
// rounds) written before the record kept each round's difficulty, each
// figure the median of repeated runs:
//  - opening it: reading the file, the figures, the history's table and the
//    first paint, all on the window's thread;
//  - until the difficulties are worked out on the worker and shown;
//  - the longest gap between two event-loop turns meanwhile.
// The first run rates every game; later ones find them rated.
// Prints one line per figure. Run offscreen (scripts/bench does).

#include "bench/timing.h"
#include "records/roundrecord.h"
#include "records/roundstore.h"
#include "tests/support/fullrecord.h"
#include "ui/dialogs/statisticsdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using bench::Median;

std::string FullRecord()
{
    const std::string path = "/tmp/tarrowin-bench-statistics.jsonl";
    const FullRecordFile file = WriteFullRecord(path, 4242);
    std::printf("record: %zu rounds, %zu bytes\n", file.rounds, file.bytes);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString path = QString::fromStdString(FullRecord());
    std::vector<double> opened, workedOut, gaps;
    double firstWorkedOut = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        StatisticsDialog dialog(path);
        dialog.show();
        dialog.grab();
        opened.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The event loop's turns while the worker runs.
        double longest = 0;
        QElapsedTimer turn;
        turn.start();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
            turn.restart();
        });
        ticker.start(1);
        const bool shown = QTest::qWaitFor([&] { return !dialog.difficultiesPending(); }, 120000);
        ticker.stop();
        if (!shown) {
            std::fprintf(stderr, "bench_statistics: the difficulties were not shown within two minutes\n");
            return 1;
        }
        const double done = double(timer.nsecsElapsed()) / 1e6;
        if (run == 0)
            firstWorkedOut = done;
        else
            workedOut.push_back(done);
        gaps.push_back(longest);
    }
    std::printf("open with the figures and the history: %.1f ms (median of %zu)\n", Median(opened),
                opened.size());
    std::printf("difficulties worked out and shown, first time: %.0f ms; again: %.1f ms (median of %zu)\n",
                firstWorkedOut, Median(workedOut), workedOut.size());
    std::printf("longest event-loop gap while they are worked out: %.1f ms (median of %zu)\n", Median(gaps),
                gaps.size());
    return 0;
}
