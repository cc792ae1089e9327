// SPDX-License-Identifier: GPL-3.0-or-later
// Time of whole searches, answer list included: the worked example, the
// heaviest board game we know, and a fixed set of dealt board games.
// Targets: worked example under 1 ms, heavy game under 10 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/solver.h"
#include "tests/solver/deal.h"

namespace {

struct Game
{
    std::array<int32_t, 7> numbers; // largest first, slot 6 unused
    int32_t target;
};

// One search as the game runs it; returns the combinations counted.
int32_t Solve(const Game &game)
{
    solver::Solver solver;
    solver::HeadlessHost host;
    benchmark::DoNotOptimize(solver.SolveTarget(game.numbers, game.target, host));
    benchmark::DoNotOptimize(host.AnswerCount());
    return solver.CombinationCount();
}

void RunGame(benchmark::State &state, const Game &game)
{
    int64_t combinations = 0;
    for (auto _ : state) {
        combinations += Solve(game);
    }
    state.SetItemsProcessed(combinations);
}

void BM_WorkedExample(benchmark::State &state)
{
    RunGame(state, {{10, 9, 2, 2, 1, 1, 0}, 113});
}
BENCHMARK(BM_WorkedExample)->Unit(benchmark::kMicrosecond);

void BM_HeavyGame(benchmark::State &state)
{
    RunGame(state, {{100, 75, 50, 25, 10, 10, 0}, 150});
}
BENCHMARK(BM_HeavyGame)->Unit(benchmark::kMicrosecond);

// Dealt board games, as the game's own benchmark set.
std::vector<Game> DealGames(int count)
{
    std::vector<Game> games;
    for (const deal::DealtGame &d : deal::DealGames(count)) {
        Game game{};
        std::copy(d.numbers.begin(), d.numbers.end(), game.numbers.begin());
        game.target = d.target;
        games.push_back(game);
    }
    return games;
}

// Time per game over 200 dealt games; items/s is combinations per second.
void BM_BoardGames(benchmark::State &state)
{
    static const std::vector<Game> games = DealGames(200);
    int64_t combinations = 0;
    for (auto _ : state) {
        for (const Game &game : games) {
            combinations += Solve(game);
        }
    }
    state.SetItemsProcessed(combinations);
    state.counters["per_game"] =
        benchmark::Counter(static_cast<double>(state.iterations() * games.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardGames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
