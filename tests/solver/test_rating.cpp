// SPDX-License-Identifier: GPL-3.0-or-later
// The rating of a game: fixed games that keep their rating forever, the
// measures against the complete search's own listing, a range of targets
// against its games one by one, and the scale's order and steps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/complete.h"
#include "solver/rating.h"
#include "solver/ratingtable.h"
#include "tests/solver/numbersin.h"

namespace {

using solver::Difficulty;
using solver::GameMeasures;
using solver::GameRating;
using solver::RatingKey;

using Numbers = std::array<int32_t, 6>;

TEST(Rating, FixedGamesKeepTheirRatingForever)
{
    struct Case
    {
        Numbers numbers;
        int64_t target;
        bool reachable;
        int fewest;
        int64_t answers;
        std::vector<int64_t> nearest;
        int64_t distance;
        int step;
        int percent;
    };
    // These games are rated so in every version: a change here is a change
    // of every player's history. Only a deliberate rebuild of the table may
    // move the steps and percentiles, and then this table with it.
    const Case cases[] = {
        // Two numbers: 100 + 75.
        {{100, 75, 50, 25, 10, 9}, 175, true, 2, 99, {175}, 0, 1, 0},
        {{100, 75, 10, 10, 3, 2}, 223, true, 3, 12, {223}, 0, 1, 5},
        // Either side of the first step's edge.
        {{100, 75, 50, 25, 10, 5}, 302, true, 4, 19, {302}, 0, 1, 19},
        {{100, 75, 50, 25, 10, 5}, 955, true, 4, 18, {955}, 0, 2, 20},
        {{100, 75, 50, 25, 10, 5}, 158, true, 5, 16, {158}, 0, 2, 39},
        {{100, 75, 50, 25, 10, 5}, 178, true, 5, 15, {178}, 0, 3, 40},
        {{100, 75, 50, 25, 10, 5}, 244, true, 5, 6, {244}, 0, 3, 57},
        {{100, 75, 50, 25, 10, 5}, 159, true, 5, 5, {159}, 0, 4, 60},
        // The worked examples: 4 and 6 answers, as --full lists them.
        {{10, 9, 2, 2, 1, 1}, 113, true, 5, 4, {113}, 0, 4, 63},
        {{25, 8, 5, 3, 2, 1}, 431, true, 6, 6, {431}, 0, 4, 73},
        // The daily game of 2025-06-01.
        {{25, 10, 9, 6, 3, 1}, 529, true, 6, 7, {529}, 0, 4, 72},
        {{100, 75, 50, 25, 10, 5}, 214, true, 6, 3, {214}, 0, 4, 77},
        {{100, 75, 50, 25, 10, 5}, 191, true, 6, 2, {191}, 0, 5, 81},
        // One answer only, all six numbers.
        {{100, 75, 50, 25, 10, 10}, 182, true, 6, 1, {182}, 0, 5, 85},
        // Out of reach: every such game is harder than every reachable one.
        {{100, 75, 50, 25, 10, 5}, 541, false, 0, 0, {540}, 1, 5, 91},
        {{100, 75, 50, 25, 10, 10}, 228, false, 0, 0, {227, 229}, 1, 5, 91},
        {{3, 3, 2, 2, 1, 1}, 68, false, 0, 0, {64, 72}, 4, 5, 98},
        // The hardest game of the census.
        {{3, 3, 2, 2, 1, 1}, 999, false, 0, 0, {81}, 918, 5, 99},
        // Outside the census: a number that is the target, targets beyond
        // 101 to 999, numbers no board deals.
        {{100, 75, 10, 10, 3, 2}, 100, true, 1, 103, {100}, 0, 1, 0},
        {{100, 75, 10, 10, 3, 2}, 50, true, 2, 158, {50}, 0, 1, 0},
        {{50, 25, 10, 5, 4, 2}, 1000, true, 3, 231, {1000}, 0, 1, 0},
        {{9999, 9998, 7, 5, 3, 1}, 123456, false, 0, 0, {123322}, 134, 5, 99},
        {{1, 1, 1, 1, 1, 1}, 2147483647, false, 0, 0, {9}, 2147483638, 5, 100},
    };
    for (const Case &c : cases) {
        const GameRating r = solver::RateGame(c.numbers, c.target);
        const std::string game = std::to_string(c.numbers[0]) + " ... -> " + std::to_string(c.target);
        const GameMeasures &m = r.measures;
        EXPECT_EQ(m.reachable, c.reachable) << game;
        EXPECT_EQ(m.fewestNumbers, c.fewest) << game;
        EXPECT_EQ(m.answers, c.answers) << game;
        EXPECT_EQ(m.nearest, c.nearest) << game;
        EXPECT_EQ(m.distance, c.distance) << game;
        EXPECT_EQ(r.Step(), c.step) << game;
        EXPECT_EQ(r.harderThanPercent, c.percent) << game;
    }
}

// A range is worked out in one go, sharing one search; each of its games
// must come out as the game measured alone, and as the complete search's
// own listing says. The ranges cross the census's edges, reach numbers that
// are targets themselves, and take games out of reach with ties.
TEST(Rating, RangesAgreeWithEachGameAndWithTheCompleteSearch)
{
    struct Case
    {
        Numbers numbers;
        int16_t lowest, highest;
    };
    const Case cases[] = {
        {{100, 75, 50, 25, 10, 5}, 90, 300},
        {{8, 8, 4, 4, 2, 2}, -5, 400},
        {{9999, 9998, 7, 5, 3, 1}, 32600, 32767},
    };
    for (const Case &c : cases) {
        const std::vector<GameMeasures> range = solver::MeasureTargets(c.numbers, c.lowest, c.highest);
        const int32_t low = std::max<int32_t>(c.lowest, 1);
        ASSERT_EQ(range.size(), static_cast<std::size_t>(c.highest - low + 1));
        Numbers shuffled = c.numbers;
        std::reverse(shuffled.begin(), shuffled.end());
        // One search of the numbers in another order, that solves each game
        // before it measures it, as the game's best possible does.
        solver::CompleteSearch search(shuffled);
        int ties = 0;
        for (int32_t t = low; t <= c.highest; ++t) {
            const GameMeasures &m = range[static_cast<std::size_t>(t - low)];
            EXPECT_EQ(m, solver::MeasureGame(shuffled, t)) << "target " << t;
            search.Solve(t);
            EXPECT_EQ(m, solver::MeasureGame(search, t)) << "target " << t;
            const solver::CompleteResult listed = solver::SolveComplete(c.numbers, t);
            EXPECT_EQ(m.answers, static_cast<int64_t>(listed.answers.size())) << "target " << t;
            EXPECT_EQ(m.reachable, !listed.answers.empty()) << "target " << t;
            if (m.reachable) {
                EXPECT_EQ(m.fewestNumbers, NumbersIn(listed.answers.front())) << "target " << t;
                continue;
            }
            std::vector<int64_t> values;
            for (const solver::NearestValue &v : listed.nearest) {
                values.push_back(v.value);
                EXPECT_EQ(std::abs(v.value - t), m.distance) << "target " << t;
            }
            EXPECT_EQ(m.nearest, values) << "target " << t;
            ties += values.size() == 2;
        }
        if (c.numbers[0] == 8) {
            EXPECT_GT(ties, 0);
        }
    }
    EXPECT_TRUE(solver::MeasureTargets(Numbers{10, 9, 8, 7, 6, 5}, 500, 499).empty());
}

TEST(Rating, TurnsDownWhatIsNotAGame)
{
    const std::vector<int32_t> five{10, 9, 8, 7, 6};
    const Numbers withZero{10, 9, 8, 7, 6, 0};
    const Numbers good{10, 9, 8, 7, 6, 5};
    EXPECT_THROW(solver::RateGame(five, 100), std::invalid_argument);
    EXPECT_THROW(solver::RateGame(withZero, 100), std::invalid_argument);
    EXPECT_THROW(solver::RateGame(good, 0), std::invalid_argument);
    EXPECT_THROW(solver::MeasureTargets(withZero, 101, 999), std::invalid_argument);
}

// Harder keys never get a lower percentile or step; every percentile falls
// on the step that holds its fifth.
TEST(Rating, StepsAndPercentilesFollowTheOrderOfKeys)
{
    // Easiest first.
    const RatingKey keys[] = {
        {1, 500, 0}, {2, 644, 0}, {2, 1, 0}, {3, 566, 0}, {4, 19, 0}, {4, 18, 0},  {5, 100, 0},
        {5, 1, 0},   {6, 47, 0},  {6, 1, 0}, {0, 0, 1},   {0, 0, 2},  {0, 0, 918}, {0, 0, 5000},
    };
    int previousPercent = -1;
    int previousStep = 0;
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        if (k > 0) {
            EXPECT_TRUE(solver::Easier(keys[k - 1], keys[k])) << k;
            EXPECT_FALSE(solver::Easier(keys[k], keys[k - 1])) << k;
        }
        EXPECT_FALSE(solver::Easier(keys[k], keys[k])) << k;
        GameMeasures m;
        m.reachable = keys[k].fewestNumbers > 0;
        m.fewestNumbers = keys[k].fewestNumbers;
        m.answers = keys[k].answers;
        m.distance = keys[k].distance;
        EXPECT_EQ(solver::KeyOf(m), keys[k]);
        const GameRating r = solver::Rate(m);
        EXPECT_GE(r.harderThanPercent, previousPercent) << k;
        EXPECT_GE(r.Step(), previousStep) << k;
        EXPECT_EQ(r.Step(), std::min(1 + r.harderThanPercent / 20, 5)) << k;
        previousPercent = r.harderThanPercent;
        previousStep = r.Step();
    }
    EXPECT_EQ(previousPercent, 100); // beyond every game of the census
}

TEST(Rating, StepNamesReadBack)
{
    const std::pair<Difficulty, const char *> names[] = {
        {Difficulty::Gentle, "gentle"}, {Difficulty::Fair, "fair"},         {Difficulty::Tricky, "tricky"},
        {Difficulty::Hard, "hard"},     {Difficulty::Fiendish, "fiendish"},
    };
    for (const auto &[step, name] : names) {
        EXPECT_EQ(solver::DifficultyName(step), name);
        EXPECT_EQ(solver::DifficultyFromName(name), step);
    }
    EXPECT_EQ(solver::DifficultyFromName("Gentle"), std::nullopt);
    EXPECT_EQ(solver::DifficultyFromName(""), std::nullopt);
}

// The targets of each step, put together, are the whole range, each once,
// and each is on the step its own rating says.
TEST(Rating, TargetsOfEachStepShareTheRangeOut)
{
    const Numbers numbers{75, 25, 10, 6, 3, 1};
    std::vector<int32_t> all;
    for (int s = 1; s <= solver::kDifficultySteps; ++s) {
        const auto step = static_cast<Difficulty>(s);
        const std::vector<int32_t> targets = solver::TargetsOfDifficulty(numbers, 101, 999, step);
        EXPECT_FALSE(targets.empty()) << s;
        EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
        for (int32_t t : {targets.front(), targets.back()}) {
            EXPECT_EQ(solver::RateGame(numbers, t).difficulty, step) << t;
        }
        all.insert(all.end(), targets.begin(), targets.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<int32_t> range(899);
    std::iota(range.begin(), range.end(), 101);
    EXPECT_EQ(all, range);
}

} // namespace
