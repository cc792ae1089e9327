// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-solve/stats.h"

#include "app/tarrowin-solve/gameline.h"

#include "base/calendardate.h"
#include "core/rounddifficulty.h"
#include "records/roundstore.h"
#include "records/statistics.h"
#include "solver/rating.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

// Prints a text report on a file of played rounds. RunStats checks the argument, makes the path
// absolute, reads the records, completes their difficulties and has the statistics computed;
// Report then turns these into one string. Standard output is written only after the whole text is
// built, so the earlier error exits leave it untouched, and messages go to standard error.
constexpr const char *kStatsUsage = "Usage: tarrowin-solve --stats FILE\n";

std::string Report(const records::Statistics &stats)
{
    std::string out;
    for (const records::FigureValue &figure : records::StatisticsFigures(stats))
        out += records::FigureLabel(figure.figure) + ": " + records::FigureText(figure) + "\n";
    // "Difficulty 3 (tricky): 4 rounds, average points 6.50"
    for (const records::StepFigures &step : records::DifficultyFigures(stats)) {
        const int64_t rounds = step.rounds.count;
        out += "Difficulty " + std::to_string(step.step) + " (" +
               std::string(solver::DifficultyName(static_cast<solver::Difficulty>(step.step))) +
               "): " + std::to_string(rounds) + (rounds == 1 ? " round" : " rounds") + ", average points " +
               records::FigureText(step.averagePoints) + "\n";
    }
    // Without recent points the report ends here, leaving out both the points line and the moving
    // average line.
    if (stats.recentPoints.empty())
        return out;
    const size_t n = stats.recentPoints.size();
    out += "Points in the last " + std::to_string(n) + (n == 1 ? " round:" : " rounds:");
    for (int32_t p : stats.recentPoints)
        out += " " + std::to_string(p);
    out += "\nMoving average over " + std::to_string(records::kMovingAverageRounds) + " rounds:";
    for (double a : stats.movingAverage)
        out += " " + records::TwoDecimals(a);
    out += "\n";
    return out;
}

} // namespace

int RunStats(std::span<const std::string_view> args)
{
    // Refusing an empty name here also keeps path.front() below valid, since it needs at least one
    // character.
    if (args.size() != 1 || args.front().empty()) {
        std::fprintf(stderr, "tarrowin-solve: --stats takes one rounds file\n\n%s", kStatsUsage);
        return 2;
    }
    std::string path(args.front());
    // Relative to the current folder, as a shell user means it.
    if (path.front() != '/') {
        // Given a null buffer, getcwd allocates the result itself, hence the free. If it fails,
        // the path stays relative.
        char *here = getcwd(nullptr, 0);
        if (here) {
            path = std::string(here) + "/" + path;
            std::free(here);
        }
    }
    records::RoundsReading reading = records::ReadRounds(path);
    if (reading.state == records::RoundsReading::State::Unusable) {
        std::fprintf(stderr, "tarrowin-solve: %s\n", solvecli::Visible(reading.problem).c_str());
        return 1;
    }
    if (reading.state == records::RoundsReading::State::Missing) {
        // The reading's state reports the missing file, so the wording comes from a fixed ENOENT
        // and does not depend on errno.
        std::fprintf(stderr, "tarrowin-solve: cannot read %s: %s\n", solvecli::Visible(path).c_str(),
                     std::strerror(ENOENT));
        return 1;
    }
    // Skipped lines only cause a warning; the report still follows from the remaining records, and
    // the status can still be 0.
    if (reading.skippedLines > 0)
        std::fprintf(stderr, "tarrowin-solve: %s: %d %s no round record; skipped\n",
                     solvecli::Visible(path).c_str(), reading.skippedLines,
                     reading.skippedLines == 1 ? "line holds" : "lines hold");
    // Rounds recorded before the record kept their difficulty get it here.
    std::vector<records::RoundRecord> rounds = std::move(reading.rounds);
    CompleteDifficulties(rounds);
    const std::string out = Report(records::ComputeStatistics(rounds, TodayUtc()));
    // fwrite may leave text in the stdio buffer, so a full disk might show only at the flush;
    // checking both turns either failure into status 1.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tarrowin-solve: cannot write standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
