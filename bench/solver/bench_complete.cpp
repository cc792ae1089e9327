// SPDX-License-Identifier: GPL-3.0-or-later
// The complete search and the census, per game and per board.
// Targets: under 3 ms per game on average over 1000 dealt board games; the
// whole census (bench/solver/census.sh) under 15 s.
//
// `bench_complete --deal N` prints N dealt games, one per line, for the
// command-line batch (bench/solver/batch.sh), so both measure the same games.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "solver/census.h"
#include "solver/complete.h"
#include "tests/solver/deal.h"

namespace {

using bench::ThreadMilliseconds;

const std::vector<deal::DealtGame> &Games()
{
    static const std::vector<deal::DealtGame> games = deal::DealGames(1000);
    return games;
}

// Each iteration solves the 1000 games once, timing every game by the CPU
// time of its thread (on a shared machine, wall times of single games
// mostly measure the other processes). Counters: mean_ms, the mean per game
// (median over iterations); slowest_ms, the slowest game by the median of
// its times, named in the label. The benchmark's own Time column is the
// wall time of the whole batch.
void BM_FullBatch(benchmark::State &state)
{
    const auto &games = Games();
    std::vector<std::vector<double>> times(games.size());
    std::size_t answers = 0;
    for (auto _ : state) {
        for (std::size_t g = 0; g < games.size(); ++g) {
            const double start = ThreadMilliseconds();
            const solver::CompleteResult r = solver::SolveComplete(games[g].numbers, games[g].target);
            times[g].push_back(ThreadMilliseconds() - start);
            answers += r.answers.size();
            benchmark::DoNotOptimize(r);
        }
    }
    std::vector<double> means;
    for (std::size_t i = 0; i < times.front().size(); ++i) {
        double sum = 0;
        for (const std::vector<double> &t : times) {
            sum += t[i];
        }
        means.push_back(sum / static_cast<double>(games.size()));
    }
    std::sort(means.begin(), means.end());
    std::size_t slowest = 0;
    double slowestMs = 0;
    for (std::size_t g = 0; g < games.size(); ++g) {
        std::vector<double> t = times[g];
        std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2), t.end());
        if (t[t.size() / 2] > slowestMs) {
            slowestMs = t[t.size() / 2];
            slowest = g;
        }
    }
    const deal::DealtGame &s = games[slowest];
    std::string label = "slowest:";
    for (int32_t n : s.numbers) {
        label += ' ';
        label += std::to_string(n);
    }
    label += " -> " + std::to_string(s.target);
    state.SetLabel(label);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * games.size()));
    state.counters["mean_ms"] = means[means.size() / 2];
    state.counters["slowest_ms"] = slowestMs;
    state.counters["answers_per_game"] = static_cast<double>(answers) /
                                         static_cast<double>(state.iterations()) /
                                         static_cast<double>(games.size());
}
BENCHMARK(BM_FullBatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One board of the census, both searches, over a fixed sample of boards:
// items_per_second is boards per second of CPU time.
void BM_CensusBoards(benchmark::State &state)
{
    std::vector<solver::Board> sample;
    const std::vector<solver::Board> boards = solver::AllBoards();
    for (std::size_t k = 0; k < boards.size(); k += 37) {
        sample.push_back(boards[k]);
    }
    for (auto _ : state) {
        for (const solver::Board &b : sample) {
            benchmark::DoNotOptimize(solver::TwoShapeTargets(b));
            benchmark::DoNotOptimize(solver::CompleteTargets(b));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * sample.size()));
}
BENCHMARK(BM_CensusBoards)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--deal") == 0) {
        for (const deal::DealtGame &g : deal::DealGames(std::atoi(argv[2]))) {
            for (int32_t n : g.numbers) {
                std::printf("%d ", n);
            }
            std::printf("%d\n", g.target);
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
