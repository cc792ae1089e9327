// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <atomic>
#include <chrono>

namespace {

// A 64-bit finaliser (splitmix64): neighbouring inputs give unrelated outputs.
uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

uint64_t ClockSeed()
{
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Mix(static_cast<uint64_t>(now)) ^ Mix(counter.fetch_add(1) + 0x5851F42D4C957F2DULL);
}

RandomGenerator::RandomGenerator() : RandomGenerator(ClockSeed)
{
}

RandomGenerator::RandomGenerator(SeedSource source) : source_(std::move(source))
{
    Randomize();
}

void RandomGenerator::Randomize()
{
    engine_.seed(source_());
}

double RandomGenerator::Next()
{
    // 32 bits: the largest value is 1 - 2^-32, and r x span + lowest stays
    // exact in a double for any 16-bit span and bound, so a roll can never
    // round up past the highest target (with 53 bits, 1 - 2^-53 + 500 is 501).
    return static_cast<double>(engine_() >> 32) * 0x1.0p-32;
}

RandomGenerator &ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}
