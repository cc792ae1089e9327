// SPDX-License-Identifier: GPL-3.0-or-later
// The roll with "only targets that can be reached": the animation keeps its
// draws, the last step lands on a reachable target, uniformly over them;
// with nothing reachable the roll is the usual one and says so; with the
// option off nothing changes. The same for a roll that deals by difficulty,
// alone and with the reachable targets' rule.
#include "core/game.h"
#include "core/random.h"
#include "solver/rating.h"
#include "solver/reachable.h"
#include "tests/core/privatesettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Hears the targets the roll shows, one for each of its steps.
class TargetRecorder : public GameListener
{
public:
    std::vector<int32_t> targets;

    void changed(const GameView &v) override
    {
        if (v.target && (v.targetRolling || rolling_))
            targets.push_back(*v.target);
        rolling_ = v.targetRolling;
    }

private:
    bool rolling_ = false;
};

// The round says that no target of the range could be reached.
bool NoReachableTarget(const Game &game)
{
    return game.view().status.kind == StatusLine::Kind::NoReachableTarget;
}

// A game with a counting seed source, so every run deals and rolls alike.
struct SeededGame
{
    explicit SeededGame(const GameSettings &settings) : game(settings, random, time)
    {
        game.setListener(&heard);
    }

    // Picks tiles holding these values, rolls to the end and stops; returns
    // the final target.
    int32_t Round(const std::vector<int32_t> &values)
    {
        for (int32_t v : values) {
            int tile = 0;
            while (tile < kTileCount && !(game.tileOnBoard(tile) && game.tileNumber(tile) == v))
                ++tile;
            EXPECT_LT(tile, kTileCount) << "no tile left with " << v;
            game.pickTile(tile);
        }
        EXPECT_TRUE(game.start());
        heard.targets.clear();
        time.advance(kTargetRollSteps * Game::kRollStepMs);
        EXPECT_EQ(heard.targets.size(), std::size_t{kTargetRollSteps});
        EXPECT_TRUE(game.stop());
        return heard.targets.empty() ? 0 : heard.targets.back();
    }

    uint64_t seed = 7;
    RandomGenerator random{[this] { return seed++; }};
    ManualTimeSource time;
    Game game;
    TargetRecorder heard;
};

GameSettings Options(bool reachableOnly, bool foundOnly, int16_t lowest = 101, int16_t highest = 999)
{
    GameSettings s;
    s.reachableTargetsOnly = reachableOnly;
    s.foundTargetsOnly = foundOnly;
    s.lowestTarget = lowest;
    s.highestTarget = highest;
    return s;
}

// The first deal of seed 7 has these on tiles 0 to 5.
const std::vector<int32_t> kFirstSix{10, 9, 8, 6, 5, 2};

// The fifty targets of the first roll of seed 7 with those six numbers, as
// the roll has always drawn them.
const std::vector<int32_t> kUsualRoll{641, 922, 340, 647, 133, 778, 513, 915, 382, 438, 225, 931, 431,
                                      208, 927, 643, 907, 541, 298, 900, 612, 735, 832, 156, 350, 469,
                                      303, 413, 254, 752, 394, 377, 298, 722, 142, 643, 570, 310, 928,
                                      459, 256, 731, 965, 463, 561, 351, 373, 254, 410, 340};

TEST(SolvableDealsRoll, WithTheOptionOffTheRollIsTheUsualOne)
{
    // The second switch alone does nothing.
    for (bool foundOnly : {false, true}) {
        SeededGame g(Options(false, foundOnly));
        g.Round(kFirstSix);
        EXPECT_EQ(g.heard.targets, kUsualRoll) << "found only " << foundOnly;
        EXPECT_FALSE(NoReachableTarget(g.game));
    }
}

TEST(SolvableDealsRoll, OnlyTheLastStepIsDrawnFromTheReachableTargets)
{
    for (bool foundOnly : {false, true}) {
        SeededGame g(Options(true, foundOnly));
        const int32_t last = g.Round(kFirstSix);
        EXPECT_TRUE(std::equal(kUsualRoll.begin(), kUsualRoll.end() - 1, g.heard.targets.begin()))
            << "the animation draws as usual";
        const std::vector<int32_t> reachable = solver::ReachableTargets(
            kFirstSix, 101, 999, foundOnly ? solver::TargetSearch::TwoShape : solver::TargetSearch::Complete);
        EXPECT_TRUE(std::binary_search(reachable.begin(), reachable.end(), last)) << last;
        EXPECT_FALSE(NoReachableTarget(g.game));
    }
}

// The 0.1% point of the chi-square distribution (Wilson and Hilferty).
double ChiSquareLimit(int degrees)
{
    const double d = degrees;
    const double z = 3.09;
    return d * std::pow(1.0 - 2.0 / (9.0 * d) + z * std::sqrt(2.0 / (9.0 * d)), 3);
}

TEST(SolvableDealsRoll, FinalTargetsAreReachableAndUniform)
{
    // Small numbers over 101 to 200: about half the range is reachable, and
    // the game's own search finds a few fewer than the complete one.
    const std::vector<int32_t> numbers{4, 3, 3, 2, 2, 1};
    const int rounds = 3000;
    for (bool foundOnly : {false, true}) {
        const std::vector<int32_t> reachable = solver::ReachableTargets(
            numbers, 101, 200, foundOnly ? solver::TargetSearch::TwoShape : solver::TargetSearch::Complete);
        ASSERT_GT(reachable.size(), 20u);
        ASSERT_LT(reachable.size(), 100u);

        SeededGame g(Options(true, foundOnly, 101, 200));
        std::map<int32_t, int> seen;
        for (int k = 0; k < rounds; ++k) {
            const int32_t last = g.Round(numbers);
            ASSERT_TRUE(std::binary_search(reachable.begin(), reachable.end(), last))
                << last << " round " << k;
            ++seen[last];
            ASSERT_TRUE(g.game.playAgain());
        }
        // Uniform over the reachable targets: the chi-square statistic stays
        // below its 0.1% point.
        const double expected = double(rounds) / double(reachable.size());
        double chiSquare = 0;
        for (int32_t t : reachable) {
            const double d = seen[t] - expected;
            chiSquare += d * d / expected;
        }
        EXPECT_EQ(seen.size(), reachable.size()) << "every reachable target comes up";
        EXPECT_LT(chiSquare, ChiSquareLimit(int(reachable.size()) - 1)) << "found only " << foundOnly;
    }
}

TEST(SolvableDealsRoll, WithNothingReachableTheRollIsTheUsualOneAndSaysSo)
{
    // 1, 1, 2, 2, 3 and 3 make nothing above 81.
    const std::vector<int32_t> numbers{1, 1, 2, 2, 3, 3};
    for (bool foundOnly : {false, true}) {
        SeededGame usual(Options(false, false));
        SeededGame g(Options(true, foundOnly));
        for (int round = 0; round < 3; ++round) {
            g.Round(numbers);
            usual.Round(numbers);
            EXPECT_EQ(g.heard.targets, usual.heard.targets) << "round " << round;
            EXPECT_TRUE(NoReachableTarget(g.game));
            EXPECT_FALSE(NoReachableTarget(usual.game));
            ASSERT_TRUE(g.game.playAgain());
            ASSERT_TRUE(usual.game.playAgain());
            EXPECT_FALSE(NoReachableTarget(g.game)) << "a new deal clears it";
        }
    }
}

GameSettings OfDifficulty(solver::Difficulty difficulty, bool reachableOnly = false, int16_t lowest = 101,
                          int16_t highest = 999)
{
    GameSettings s = Options(reachableOnly, false, lowest, highest);
    s.targetDifficulty = difficulty;
    return s;
}

StatusLine::Kind Status(const Game &game)
{
    return game.view().status.kind;
}

TEST(DifficultyRoll, TheLastStepLandsOnATargetOfTheDifficultyAskedFor)
{
    for (int step = 1; step <= solver::kDifficultySteps; ++step) {
        const auto difficulty = static_cast<solver::Difficulty>(step);
        for (bool reachableOnly : {false, true}) {
            SeededGame g(OfDifficulty(difficulty, reachableOnly));
            const int32_t last = g.Round(kFirstSix);
            EXPECT_TRUE(std::equal(kUsualRoll.begin(), kUsualRoll.end() - 1, g.heard.targets.begin()))
                << "the animation draws as usual";
            const solver::GameRating rating = solver::RateGame(kFirstSix, last);
            EXPECT_EQ(rating.difficulty, difficulty) << last;
            EXPECT_TRUE(rating.measures.reachable || !reachableOnly) << last;
            EXPECT_EQ(Status(g.game), StatusLine::Kind::Hidden) << step;
        }
    }
}

TEST(DifficultyRoll, WithNoTargetOfThatDifficultyTheRollSaysSo)
{
    // Nothing from 101 to 999 can be reached with these: every game is fiendish.
    const std::vector<int32_t> small{1, 1, 2, 2, 3, 3};
    SeededGame usual(Options(false, false));
    SeededGame gentle(OfDifficulty(solver::Difficulty::Gentle));
    usual.Round(small);
    gentle.Round(small);
    EXPECT_EQ(gentle.heard.targets, usual.heard.targets) << "the usual roll";
    EXPECT_EQ(gentle.game.view().status, (StatusLine{StatusLine::Kind::NoTargetOfDifficulty, 0, 0, 101, 999,
                                                     solver::Difficulty::Gentle}));
    ASSERT_TRUE(gentle.game.playAgain());
    EXPECT_EQ(Status(gentle.game), StatusLine::Kind::Hidden) << "a new deal clears it";

    // Asked for reachable targets too, that none can be reached says more.
    SeededGame both(OfDifficulty(solver::Difficulty::Gentle, true));
    both.Round(small);
    EXPECT_EQ(both.heard.targets, usual.heard.targets);
    EXPECT_EQ(Status(both.game), StatusLine::Kind::NoReachableTarget);

    // From 170 to 180, 100 and 75 and the small numbers reach every target
    // in a few ways: nothing there is fiendish, but the rule of reachable
    // targets still holds.
    const std::vector<int32_t> easy{100, 75, 10, 5, 3, 1};
    SeededGame reachable(OfDifficulty(solver::Difficulty::Fiendish, true, 170, 180));
    const int32_t last = reachable.Round(easy);
    EXPECT_TRUE(solver::RateGame(easy, last).measures.reachable) << last;
    EXPECT_EQ(reachable.game.view().status, (StatusLine{StatusLine::Kind::NoTargetOfDifficulty, 0, 0, 170,
                                                        180, solver::Difficulty::Fiendish}));
}

// Today's game and a code keep their own targets, whatever is asked for.
TEST(DifficultyRoll, ACodeKeepsItsTarget)
{
    SeededGame g(OfDifficulty(solver::Difficulty::Fiendish, true));
    ASSERT_TRUE(g.game.playCode({100, 75, 50, 25, 10, 9}, 175));
    ASSERT_TRUE(g.game.start());
    g.time.advance(kTargetRollSteps * Game::kRollStepMs);
    EXPECT_EQ(g.game.target(), 175);
    EXPECT_EQ(Status(g.game), StatusLine::Kind::Hidden);
}

TEST(SolvableDealsSettings, TheDifficultyAskedForIsAStepOrAny)
{
    const struct
    {
        const char *stored;
        std::optional<solver::Difficulty> difficulty;
    } cases[] = {
        {"", std::nullopt},
        {"\"TargetDifficulty\" = number:0\n", std::nullopt},
        {"\"TargetDifficulty\" = number:1\n", solver::Difficulty::Gentle},
        {"\"TargetDifficulty\" = number:5\n", solver::Difficulty::Fiendish},
        {"\"TargetDifficulty\" = text:\" 3 \"\n", solver::Difficulty::Tricky},
        {"\"TargetDifficulty\" = number:6\n", std::nullopt},
        {"\"TargetDifficulty\" = number:-1\n", std::nullopt},
        {"\"TargetDifficulty\" = text:\"hard\"\n", std::nullopt},
    };
    PrivateSettings settings;
    for (const auto &c : cases) {
        settings.write(std::string("[Software\\Velmaro\\Tarrowin]\n") + c.stored);
        EXPECT_EQ(Settings().load().targetDifficulty, c.difficulty) << c.stored;
    }
    GameSettings tricky;
    tricky.targetDifficulty = solver::Difficulty::Tricky;
    Settings().store(tricky);
    EXPECT_NE(settings.read().find("\"TargetDifficulty\" = number:3\n"), std::string::npos)
        << settings.read();
    EXPECT_EQ(Settings().load(), tricky);
}

TEST(SolvableDealsSettings, StoredSwitchesAreOnWhenANonZeroNumber)
{
    const struct
    {
        const char *stored;
        bool reachableOnly, foundOnly;
    } cases[] = {
        {"", false, false},
        {"\"ReachableTargetsOnly\" = number:1\n", true, false},
        {"\"ReachableTargetsOnly\" = number:1\n\"FoundTargetsOnly\" = number:1\n", true, true},
        {"\"ReachableTargetsOnly\" = number:0\n\"FoundTargetsOnly\" = number:7\n", false, true},
        // Unreadable, not a number, or beyond 16 bits: off.
        {"\"ReachableTargetsOnly\" = text:\"abc\"\n\"FoundTargetsOnly\" = number:70000\n", false, false},
        {"\"ReachableTargetsOnly\" = garbage\n", false, false},
    };
    PrivateSettings settings;
    for (const auto &c : cases) {
        settings.write(std::string("[Software\\Velmaro\\Tarrowin]\n") + c.stored);
        const GameSettings s = Settings().load();
        EXPECT_EQ(s.reachableTargetsOnly, c.reachableOnly) << c.stored;
        EXPECT_EQ(s.foundTargetsOnly, c.foundOnly) << c.stored;
    }
}

} // namespace
