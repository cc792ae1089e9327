// SPDX-License-Identifier: GPL-3.0-or-later
// A full record of rounds (4 MiB, some 14000 rounds) written before the
// record kept each round's difficulty, as the statistics window and
// tarrowin-solve --stats meet it: the reading of the file, and the rating
// of every round's game, the first time (each iteration other games) and
// again (every game rated before). Wall times: the rating runs on several
// threads. Each counter is the median over iterations.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "core/rounddifficulty.h"
#include "records/roundstore.h"
#include "tests/support/fullrecord.h"

namespace {

using bench::Median;

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_ReadFullRecord(benchmark::State &state)
{
    const std::string path = "/tmp/tarrowin-bench-history.jsonl";
    WriteFullRecord(path, 7);
    std::vector<double> ms;
    std::size_t rounds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const records::RoundsReading reading = records::ReadRounds(path);
        ms.push_back(Seconds(std::chrono::steady_clock::now() - start) * 1e3);
        rounds = reading.rounds.size();
        benchmark::DoNotOptimize(reading.rounds.data());
    }
    std::remove(path.c_str());
    state.counters["rounds"] = static_cast<double>(rounds);
    state.counters["median_ms"] = Median(ms);
}
BENCHMARK(BM_ReadFullRecord)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_CompleteFullRecord(benchmark::State &state)
{
    std::vector<double> first, again;
    uint64_t seed = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<records::RoundRecord> rounds = FullRecordOfRounds(seed += 1000000);
        std::vector<records::RoundRecord> copy = rounds;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        CompleteDifficulties(rounds);
        first.push_back(Seconds(std::chrono::steady_clock::now() - start) * 1e3);
        start = std::chrono::steady_clock::now();
        CompleteDifficulties(copy);
        again.push_back(Seconds(std::chrono::steady_clock::now() - start) * 1e3);
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["first_ms"] = Median(first);
    state.counters["again_ms"] = Median(again);
}
BENCHMARK(BM_CompleteFullRecord)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
