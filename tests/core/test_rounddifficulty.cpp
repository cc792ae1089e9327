// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty of rounds recorded before the record kept it, worked out
// when the record is read: every round without one gets its game's, on
// several threads, the same however often a game comes and in whatever
// order its numbers were written; a round that has one keeps it; a stop
// leaves the rest unknown.
#include "core/rounddifficulty.h"

#include "tests/solver/deal.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

records::RoundRecord Round(std::array<int32_t, 6> numbers, int32_t target)
{
    records::RoundRecord r;
    r.numbers = numbers;
    r.target = target;
    r.nearest = {target};
    return r;
}

TEST(RoundDifficulty, RoundsWithoutOneGetTheirGamesDifficulty)
{
    std::vector<records::RoundRecord> rounds = {
        Round({100, 75, 50, 25, 10, 10}, 182), // one answer only: fiendish
        Round({100, 75, 50, 25, 10, 9}, 175),  // 100 + 75: gentle
        Round({3, 3, 2, 2, 1, 1}, 68),         // out of reach
        Round({10, 25, 100, 10, 50, 75}, 182), // the first game, its numbers in another order
        Round({100, 75, 50, 25, 10, 9}, 175),
    };
    rounds[4].difficulty = records::RoundDifficulty{3, 50}; // as recorded, kept
    ASSERT_TRUE(CompleteDifficulties(rounds));
    const std::optional<records::RoundDifficulty> expected[] = {
        records::RoundDifficulty{5, 85}, records::RoundDifficulty{1, 0},  records::RoundDifficulty{5, 98},
        records::RoundDifficulty{5, 85}, records::RoundDifficulty{3, 50},
    };
    for (std::size_t k = 0; k < rounds.size(); ++k)
        EXPECT_EQ(rounds[k].difficulty, expected[k]) << "round " << k;
}

// Enough rounds to be shared out among the threads, games repeated among
// them: each gets the rating its game gets alone.
TEST(RoundDifficulty, ManyRoundsAreRatedAsEachAlone)
{
    std::vector<records::RoundRecord> rounds;
    for (const deal::DealtGame &g : deal::DealGames(400, 77))
        rounds.push_back(Round(g.numbers, g.target));
    for (std::size_t k = 0; k < 100; ++k)
        rounds.push_back(rounds[k * 3]);
    ASSERT_TRUE(CompleteDifficulties(rounds));
    for (const records::RoundRecord &r : rounds) {
        ASSERT_TRUE(r.difficulty);
        EXPECT_EQ(r.difficulty, RoundGameDifficulty(r)) << r.numbers[0] << " ... " << r.target;
    }
}

TEST(RoundDifficulty, AStopLeavesTheRestUnknown)
{
    std::vector<records::RoundRecord> rounds;
    for (const deal::DealtGame &g : deal::DealGames(50, 900000000))
        rounds.push_back(Round(g.numbers, g.target));
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(CompleteDifficulties(rounds, &stop));
    for (const records::RoundRecord &r : rounds)
        EXPECT_FALSE(r.difficulty);
}

} // namespace
