// SPDX-License-Identifier: GPL-3.0-or-later
// The reachable targets of a dealt game, worked out at START when the roll
// may only end on a reachable target. It runs on a worker and is collected
// at the roll's last step, 500 ms later: it must be ready well before then.
//
// Each benchmark runs 200 dealt games once per iteration and reports the
// median and the slowest game in milliseconds of wall time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "solver/reachable.h"
#include "tests/solver/deal.h"

namespace {

// state.range(0): 0 the complete search, 1 the game's own search;
// state.range(1): the lowest target (the highest is 999).
void BM_ReachableTargets(benchmark::State &state)
{
    const auto search = state.range(0) == 0 ? solver::TargetSearch::Complete : solver::TargetSearch::TwoShape;
    const auto lowest = static_cast<int16_t>(state.range(1));
    const std::vector<deal::DealtGame> games = deal::DealGames(200);
    std::vector<double> ms;
    std::size_t targets = 0;
    for (auto _ : state) {
        for (const deal::DealtGame &g : games) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<int32_t> reachable = solver::ReachableTargets(g.numbers, lowest, 999, search);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            targets += reachable.size();
            benchmark::DoNotOptimize(reachable.data());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
    state.counters["reachable_per_game"] = static_cast<double>(targets) / static_cast<double>(ms.size());
    state.SetItemsProcessed(static_cast<int64_t>(ms.size()));
}
BENCHMARK(BM_ReachableTargets)
    ->ArgNames({"two_shape", "lowest"})
    ->Args({0, 101})
    ->Args({1, 101})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
