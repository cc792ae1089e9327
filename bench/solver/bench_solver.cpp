// Time of whole searches, answer list included: the worked example, the
// heaviest board game we know, and a fixed set of dealt board games.
// Targets: worked example under 1 ms, heavy game under 10 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "solver/solver.h"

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

// Six different tiles of a board holding 1 to 10 twice and 25, 50, 75, 100
// once, and a target from 101 to 999, from a fixed seed.
std::vector<Game> DealGames(int count)
{
    std::mt19937 rng(20240611);
    std::vector<int32_t> board;
    for (int round = 0; round < 2; ++round) {
        for (int n = 1; n <= 10; ++n) {
            board.push_back(n);
        }
    }
    board.insert(board.end(), {25, 50, 75, 100});
    std::vector<Game> games;
    for (int g = 0; g < count; ++g) {
        std::shuffle(board.begin(), board.end(), rng);
        Game game{};
        std::copy_n(board.begin(), 6, game.numbers.begin());
        std::sort(game.numbers.begin(), game.numbers.begin() + 6, std::greater<>());
        game.target = std::uniform_int_distribution<int32_t>(101, 999)(rng);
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
