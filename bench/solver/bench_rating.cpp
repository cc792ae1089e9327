// SPDX-License-Identifier: GPL-3.0-or-later
// The rating of a game, which must be ready when the round's clock stops,
// and the rating of every target of a board, which a roll that deals by
// difficulty needs at START and collects at its last step, 500 ms later.
//
// Times are CPU times of the benchmark's thread (on a shared machine, wall
// times of single games mostly measure the other processes). Each counter
// is the median over iterations of the figure named.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "solver/census.h"
#include "solver/rating.h"
#include "tests/solver/deal.h"

namespace {

using bench::Median;
using bench::ThreadMilliseconds;

// Runs f on each item once per iteration and reports, per item, the median
// and the mean of its times and the slowest item (by its median time).
template <typename Item, typename F>
void TimeEach(benchmark::State &state, const std::vector<Item> &items, F &&f)
{
    std::vector<std::vector<double>> times(items.size());
    for (auto _ : state) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            const double start = ThreadMilliseconds();
            f(items[k]);
            times[k].push_back(ThreadMilliseconds() - start);
        }
    }
    std::vector<double> medians;
    double sum = 0;
    for (const std::vector<double> &t : times) {
        medians.push_back(Median(t));
        sum += medians.back();
    }
    state.counters["median_ms"] = Median(medians);
    state.counters["mean_ms"] = sum / static_cast<double>(items.size());
    state.counters["slowest_ms"] = *std::max_element(medians.begin(), medians.end());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * items.size()));
}

// 1000 dealt games, one rating each.
void BM_RateGame(benchmark::State &state)
{
    const std::vector<deal::DealtGame> games = deal::DealGames(1000);
    TimeEach(state, games, [](const deal::DealtGame &g) {
        benchmark::DoNotOptimize(solver::RateGame(g.numbers, g.target));
    });
}
BENCHMARK(BM_RateGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The targets of one step from 101 to 999 for 200 dealt games' numbers.
void BM_TargetsOfDifficulty(benchmark::State &state)
{
    const std::vector<deal::DealtGame> games = deal::DealGames(200);
    TimeEach(state, games, [](const deal::DealtGame &g) {
        benchmark::DoNotOptimize(solver::TargetsOfDifficulty(g.numbers, 101, 999, solver::Difficulty::Hard));
    });
}
BENCHMARK(BM_TargetsOfDifficulty)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same over every 97th board of the census, where boards of small
// numbers (many targets out of reach) come as often as the others.
void BM_TargetsOfDifficultyCensusBoards(benchmark::State &state)
{
    std::vector<solver::Board> sample;
    const std::vector<solver::Board> boards = solver::AllBoards();
    for (std::size_t k = 0; k < boards.size(); k += 97) {
        sample.push_back(boards[k]);
    }
    TimeEach(state, sample, [](const solver::Board &b) {
        benchmark::DoNotOptimize(solver::TargetsOfDifficulty(b, 101, 999, solver::Difficulty::Hard));
    });
}
BENCHMARK(BM_TargetsOfDifficultyCensusBoards)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
