// SPDX-License-Identifier: GPL-3.0-or-later
// The answer search as a whole: answers, their order and texts, the count,
// the reports, and where a stop request takes effect.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/solver/deal.h"
#include "tests/solver/reference_search.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A host that records what the search shows it and can run a handler inside
// a chosen check point (a yield, as the game window once took them), the way
// a stop asked for meanwhile arrives there.
class RecordingHost : public solver::HeadlessHost
{
public:
    void ShowProgress(int32_t count) override { progress.push_back(count); }
    void CheckPoint() override
    {
        ++yields;
        if (onYield) {
            onYield(yields);
        }
    }
    bool HasAnswer(const std::string &text) const override
    {
        ++lookups;
        return HeadlessHost::HasAnswer(text);
    }
    void AppendAnswer(const std::string &text) override
    {
        appendedTwice = appendedTwice || HeadlessHost::HasAnswer(text);
        HeadlessHost::AppendAnswer(text);
    }

    std::function<void(int yieldNumber)> onYield;
    // What the handler stops, and the token the search is given.
    std::stop_source stop;
    std::stop_token token() const { return stop.get_token(); }
    std::vector<int32_t> progress;
    int yields = 0;
    mutable int lookups = 0;
    bool appendedTwice = false;
};

const std::vector<int32_t> kWorkedNumbers{10, 9, 2, 2, 1, 1, 0};

TEST(Search, WorkedExampleGivesItsThreeAnswersInOrder)
{
    solver::Solver solver;
    RecordingHost host;
    const solver::SearchReport report = solver.SolveTarget(kWorkedNumbers, 113, host);

    EXPECT_THAT(host.Answers().Entries(),
                ElementsAre("(((10+9)x(2+1))x2)-1", "(((9+2)x10)+2)+1", "(((9+2)x10)+1)+2"));
    EXPECT_EQ(solver.CombinationCount(), 77559);
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(solver::ReportText(report), "Searched 77559 combinations: \n3 answers found.");
    ASSERT_FALSE(host.progress.empty());
    EXPECT_EQ(host.progress.back(), 77559);
    EXPECT_EQ(solver::ProgressText(host.progress.back()), "Searching... 77559");
}

// The count does not depend on the target: every combination is counted
// whether or not it hits.
TEST(Search, KnownGamesGiveTheirCountsAndAnswers)
{
    struct Case
    {
        std::vector<int32_t> numbers;
        int32_t target;
        int32_t combinations;
        std::size_t answers;
    };
    const Case cases[] = {
        {{100, 75, 50, 25, 10, 10, 0}, 150, 256887, 1798},
        {kWorkedNumbers, 2000000000, 77559, 0},
    };
    for (const Case &c : cases) {
        solver::Solver solver;
        solver::HeadlessHost host;
        const solver::SearchReport report = solver.SolveTarget(c.numbers, c.target, host);
        EXPECT_EQ(solver.CombinationCount(), c.combinations) << c.target;
        EXPECT_EQ(host.AnswerCount(), c.answers) << c.target;
        EXPECT_EQ(solver::ReportText(report), "Searched " + std::to_string(c.combinations) +
                                                  " combinations: \n" + std::to_string(c.answers) +
                                                  " answers found.");
    }
}

TEST(Search, AnExpressionFoundAgainIsListedOnce)
{
    solver::Solver solver;
    RecordingHost host;
    solver.SolveTarget(kWorkedNumbers, 113, host);
    EXPECT_EQ(host.AnswerCount(), 3u);
    EXPECT_GT(host.lookups, 3) << "the worked example finds its first answer through two second pairs";
    EXPECT_FALSE(host.appendedTwice);
}

// A three-pair answer always joins two bracketed parts, like (4x3)x(2+1); a
// chain never does, its right operand being a plain number.
TEST(Search, ThreePairShapeNeedsAFirstPairAboveThree)
{
    struct Case
    {
        std::vector<int32_t> numbers;
        bool threePairAnswers;
    };
    const Case cases[] = {
        {{3, 3, 2, 2, 1, 1, 0}, false}, // (3x3)x(2+2) would be one
        {{4, 3, 2, 2, 1, 1, 0}, true},  // (4x3)x(2+1) is one
    };
    for (const Case &c : cases) {
        solver::Solver solver;
        solver::HeadlessHost host;
        solver.SolveTarget(c.numbers, 36, host);
        const std::vector<std::string> &answers = host.Answers().Entries();
        EXPECT_FALSE(answers.empty());
        const bool joined = std::any_of(answers.begin(), answers.end(), [](const std::string &a) {
            return a.find(")x(") != std::string::npos || a.find(")+(") != std::string::npos ||
                   a.find(")-(") != std::string::npos || a.find(")/(") != std::string::npos;
        });
        EXPECT_EQ(joined, c.threePairAnswers) << c.numbers[0];
    }
    solver::Solver solver;
    solver::HeadlessHost host;
    solver.SolveTarget(std::vector<int32_t>{4, 3, 2, 2, 1, 1, 0}, 36, host);
    EXPECT_TRUE(host.Answers().Contains("(4x3)x(2+1)"));
}

// Stops worked out by hand.
//
// 3 3 2 2 1 1: no first pair leads above 3, so there are only chains. Yield 1
// is SearchPairs(0); the first arrangement's level 1 (3+3, 3x3, 3/3) counts
// 3 and yields (2); level 2 joins r1 = 2 to 6, 9 and 1 (8 4 12 3, 11 7 18,
// 3 1) and counts 9 more: 12, finding (3x3)x2 = 18. A stop in yield 3 leaves
// the other first pairs of slot 0 nothing to do; SearchPairs(1) yields once
// more and returns without going on to slot 2.
//
// 10 9 2 2 1 1: first pair (10, 9) leads the three-pair shape; yield 2 is
// SearchSecondPairs(0), yield 3 follows the first combined entry of the split
// (10,9)(2,2)(1,1), after 12 counts. Stopped there, the splits (10,9)(2,1)(2,1)
// (twice, for the two 1s) still run their combined level, which has
// (10+9)x(2+1) = 57, and their first combined entry (10+9)+(2+1) = 22, whose
// step C gives 22x(2+1) = 66: 12 counts each, 36 in all, the second split
// finding nothing new. Then SearchSecondPairs(1), SearchSecondPairs(0) for
// the four other first pairs of 10, and SearchPairs(1) yield once each: 11.
TEST(Search, StopTakesEffectAtTheNextCheckPoint)
{
    struct Case
    {
        std::vector<int32_t> numbers;
        int32_t target;
        int32_t count;
        std::vector<std::string> answers;
        std::vector<int32_t> progress;
        int yields;
    };
    const Case cases[] = {
        {{3, 3, 2, 2, 1, 1, 0}, 18, 12, {"(3x3)x2"}, {3, 12}, 4},
        {kWorkedNumbers, 57, 36, {"(10+9)x(2+1)"}, {12, 24, 36}, 11},
        {kWorkedNumbers, 66, 36, {"((10+9)+(2+1))x(2+1)"}, {12, 24, 36}, 11},
    };
    for (const Case &c : cases) {
        solver::Solver solver;
        RecordingHost host;
        host.onYield = [&](int n) {
            if (n == 3) {
                host.stop.request_stop();
            }
        };
        const solver::SearchReport report = solver.SolveTarget(c.numbers, c.target, host, host.token());
        EXPECT_FALSE(report.finished);
        EXPECT_EQ(solver::ReportText(report),
                  "Search Stopped at combination " + std::to_string(c.count) + "\n1 answers found.");
        EXPECT_THAT(host.Answers().Entries(), ElementsAreArray(c.answers)) << c.target;
        EXPECT_THAT(host.progress, ElementsAreArray(c.progress)) << c.target;
        EXPECT_EQ(host.yields, c.yields) << c.target;
    }
}

TEST(Search, StopInTheFirstYieldSearchesNothing)
{
    solver::Solver solver;
    RecordingHost host;
    host.onYield = [&](int) { host.stop.request_stop(); };
    const solver::SearchReport report = solver.SolveTarget(kWorkedNumbers, 113, host, host.token());
    EXPECT_EQ(solver::ReportText(report), "Search Stopped at combination 0\n0 answers found.");
    EXPECT_THAT(host.progress, IsEmpty());
}

// The player stops once an answer is listed, then asks again: the new search
// counts from 0 and lists only what is not listed yet.
TEST(Search, RestartAfterAStopKeepsEarlierAnswers)
{
    solver::Solver solver;
    RecordingHost host;
    host.onYield = [&](int) {
        if (host.AnswerCount() > 0) {
            host.stop.request_stop();
        }
    };
    const solver::SearchReport stopped = solver.SolveTarget(kWorkedNumbers, 113, host, host.token());
    EXPECT_FALSE(stopped.finished);
    EXPECT_THAT(host.Answers().Entries(), ElementsAre("(((10+9)x(2+1))x2)-1"));
    EXPECT_THAT(solver::ReportText(stopped), ::testing::EndsWith("\n1 answers found."));

    host.onYield = nullptr;
    solver.ResetCombinationCount();
    const solver::SearchReport finished = solver.SolveTarget(kWorkedNumbers, 113, host);
    EXPECT_EQ(solver::ReportText(finished), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_THAT(host.Answers().Entries(),
                ElementsAre("(((10+9)x(2+1))x2)-1", "(((9+2)x10)+2)+1", "(((9+2)x10)+1)+2"));
    EXPECT_FALSE(host.appendedTwice);
}

// A handler run inside a yield may deal a new game, replacing the numbers the
// search was started with; the search goes on with the ones it was given.
TEST(Search, NumbersChangedDuringAYieldDoNotReachTheSearch)
{
    std::vector<int32_t> chosen = kWorkedNumbers;
    solver::Solver solver;
    RecordingHost host;
    host.onYield = [&](int n) {
        if (n == 2) {
            chosen.assign(1, 0);
            chosen.shrink_to_fit();
        }
    };
    solver.SolveTarget(chosen, 113, host);
    EXPECT_EQ(solver.CombinationCount(), 77559);
    EXPECT_EQ(host.AnswerCount(), 3u);
}

TEST(Search, RefusesNumbersItCannotSearch)
{
    solver::Solver solver;
    solver::HeadlessHost host;
    EXPECT_THROW(solver.SolveTarget(std::vector<int32_t>{0}, 113, host), std::invalid_argument);
    EXPECT_THROW(solver.SolveTarget(std::vector<int32_t>{10, 9, 2, 2, 1, 0, 0}, 113, host),
                 std::invalid_argument);
}

// Against the plain model: answers, count, every progress display and every
// yield must agree, for board games and for numbers a board cannot deal:
// three or four equal numbers, sums and products beyond 32 bits, and a number
// twice the target, which can take an intermediate value that already is the
// target back to it (300 - 150), something only the unextended rule stops.
struct Game
{
    std::array<int32_t, 6> numbers;
    int32_t target;
};

std::vector<Game> BoardGames(int count, unsigned seed)
{
    std::vector<Game> games;
    for (const deal::DealtGame &d : deal::DealGames(count, seed)) {
        games.push_back(Game{d.numbers, d.target});
    }
    return games;
}

struct Run
{
    std::vector<std::string> answers;
    int32_t count;
    bool stopped;
    int yields;
    std::vector<int32_t> progress;
};

Run Solve(const Game &game, int stopAtYield)
{
    solver::Solver solver;
    RecordingHost host;
    host.onYield = [&](int n) {
        if (n == stopAtYield) {
            host.stop.request_stop();
        }
    };
    const solver::SearchReport report = solver.SolveTarget(game.numbers, game.target, host, host.token());
    return {host.Answers().Entries(), solver.CombinationCount(), !report.finished, host.yields,
            host.progress};
}

void ExpectSameAsModel(const Game &game, int stopAtYield)
{
    const Run run = Solve(game, stopAtYield);
    const reference::Trace model = reference::Run(game.numbers, game.target, stopAtYield);
    const std::string which = ::testing::PrintToString(game.numbers) + " -> " + std::to_string(game.target) +
                              ", stop at yield " + std::to_string(stopAtYield);
    EXPECT_EQ(run.answers, model.answers) << which;
    EXPECT_EQ(run.count, model.combinations) << which;
    EXPECT_EQ(run.stopped, model.stopped) << which;
    EXPECT_EQ(run.yields, model.yields) << which;
    EXPECT_EQ(run.progress, model.progress) << which;
}

TEST(Search, AgreesWithThePlainModel)
{
    std::vector<Game> games = BoardGames(24, 7);
    games.insert(games.end(), {
                                  {{7, 7, 7, 3, 2, 1}, 150},
                                  {{9, 5, 5, 5, 5, 2}, 77},
                                  {{6, 6, 6, 6, 6, 6}, 222},
                                  {{1, 1, 1, 1, 1, 1}, 4},
                                  {{9999, 9999, 9998, 9000, 7, 2}, 2147483647},
                                  {{9999, 9998, 9997, 9996, 9995, 9994}, 999800010},
                                  {{300, 100, 40, 10, 5, 5}, 150},
                              });
    for (const Game &game : games) {
        ExpectSameAsModel(game, 0);
    }
}

TEST(Search, StopsAgreeWithThePlainModel)
{
    const std::vector<Game> games = {
        {{10, 9, 2, 2, 1, 1}, 113}, {{100, 75, 50, 25, 10, 10}, 150}, BoardGames(1, 11)[0]};
    for (const Game &game : games) {
        const int yields = Solve(game, 0).yields;
        for (const int stopAt : {1, 2, 3, 4, 7, 20, 100, 333, yields / 2, yields - 1, yields}) {
            ExpectSameAsModel(game, stopAt);
        }
    }
}

} // namespace
