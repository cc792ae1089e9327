// SPDX-License-Identifier: GPL-3.0-or-later
// The reachable targets of a range: the same answer as running the two
// searches target by target, inside the census's range, across its edges
// and beyond a board's numbers.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "solver/census.h"
#include "solver/complete.h"
#include "solver/reachable.h"
#include "solver/solver.h"

namespace {

using solver::TargetSearch;

// The slow model the tests compare against: one full search for each target, keeping those with at
// least one answer. The result is in rising order without repeats, so a comparison with it checks
// order as well as content.
std::vector<int32_t> TargetByTarget(const std::array<int32_t, 6> &numbers, int32_t lowest, int32_t highest,
                                    TargetSearch search)
{
    std::array<int32_t, 6> sorted = numbers;
    // Largest first, the order in which the census writes its boards; the cases may give their
    // numbers in any order.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<int32_t> found;
    // Starts at 1 at the lowest, because SolveComplete throws for a target of 0. If highest is
    // below 1 the loop does not run and the result is empty.
    for (int32_t t = std::max(lowest, 1); t <= highest; ++t) {
        bool reached = false;
        if (search == TargetSearch::Complete) {
            reached = !solver::SolveComplete(sorted, t).answers.empty();
        } else {
            // A new solver and host for each target, so the count holds the answers of that target
            // alone.
            solver::Solver gameSearch;
            solver::HeadlessHost host;
            gameSearch.SolveTarget(sorted, t, host);
            reached = host.AnswerCount() > 0;
        }
        if (reached) {
            found.push_back(t);
        }
    }
    return found;
}

TEST(ReachableTargets, AgreeWithTheSearchesTargetByTarget)
{
    const struct
    {
        std::array<int32_t, 6> numbers; // any order
        int16_t lowest, highest;
    } cases[] = {
        {{4, 3, 3, 2, 2, 1}, 70, 130},           // across the census's lower edge
        {{2, 9, 1, 8, 6, 8}, 985, 1015},         // across its upper edge, numbers unsorted
        {{100, 75, 50, 25, 10, 10}, 5000, 5040}, // far above it
        {{4, 3, 3, 2, 2, 1}, 101, 200},          // inside it
        {{1, 1, 1, 1, 1, 1}, -5, 12},            // below 1 nothing counts
        {{300, 2, 1, 1, 1, 1}, 280, 320},        // numbers no board deals
    };
    // Both searches run on each range, since they can differ in what they reach.
    for (const auto &c : cases) {
        for (TargetSearch search : {TargetSearch::Complete, TargetSearch::TwoShape}) {
            EXPECT_EQ(solver::ReachableTargets(c.numbers, c.lowest, c.highest, search),
                      TargetByTarget(c.numbers, c.lowest, c.highest, search))
                << c.numbers[0] << ".. " << c.lowest << " to " << c.highest << " search " << int(search);
        }
    }
}

// Compares how many targets are reached, not which ones: the size of the list against the number
// of bits set in the census's set.
TEST(ReachableTargets, WholeTargetRangeMatchesTheCensus)
{
    const solver::Board board{50, 25, 10, 7, 7, 4};
    const auto count = [&](TargetSearch search) {
        return solver::ReachableTargets(board, solver::kFirstTarget, solver::kLastTarget, search).size();
    };
    EXPECT_EQ(count(TargetSearch::Complete), solver::CompleteTargets(board).count());
    EXPECT_EQ(count(TargetSearch::TwoShape), solver::TwoShapeTargets(board).count());
}

// Six ones make at most (1+1+1)x(1+1+1) = 9, far below 101. In the inverted range both ends can be
// made, 6 as the sum of all ones and 7 as (1+1+1)x(1+1)+1, so it is the order of the ends that
// leaves the result empty.
TEST(ReachableTargets, EmptyWhenNothingInTheRangeIsReached)
{
    const std::array<int32_t, 6> ones{1, 1, 1, 1, 1, 1};
    for (TargetSearch search : {TargetSearch::Complete, TargetSearch::TwoShape}) {
        EXPECT_TRUE(solver::ReachableTargets(ones, 101, 999, search).empty());
        EXPECT_TRUE(solver::ReachableTargets(ones, 7, 6, search).empty()) << "an inverted range";
        EXPECT_TRUE(solver::ReachableTargets(ones, -9, 0, search).empty());
    }
    // The range 1 to 9 is valid here, so the exceptions come from the numbers: a zero among them,
    // then five instead of six.
    const std::array<int32_t, 6> withZero{1, 1, 1, 1, 1, 0};
    EXPECT_THROW(solver::ReachableTargets(withZero, 1, 9, TargetSearch::Complete), std::invalid_argument);
    EXPECT_THROW(solver::ReachableTargets(std::span(ones).first(5), 1, 9, TargetSearch::Complete),
                 std::invalid_argument);
}

} // namespace
