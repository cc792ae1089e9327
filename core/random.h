// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The program's pseudo-random generator: uniform values in [0, 1), re-seeded
// from the clock before each small row of a deal and before each target roll.
//
// A value is built from the top 32 bits of a 64-bit draw, so it can never be
// 1.0 (a floating-point conversion that rounds up would index past the end of
// a row). A re-seed mixes a high-resolution clock reading with a counter that
// grows on every re-seed, so two re-seeds within one clock tick still start
// different sequences.
class RandomGenerator
{
public:
    using SeedSource = std::function<uint64_t()>;

    // The clock and counter seed source.
    RandomGenerator();
    // A fixed seed source, for reproducible tests and benchmarks.
    explicit RandomGenerator(SeedSource source);

    void Randomize();
    double Next();

private:
    SeedSource source_;
    std::mt19937_64 engine_;
};

// The clock reading mixed with the re-seed counter.
uint64_t ClockSeed();

// The generator the game uses.
RandomGenerator &ProgramRandom();
