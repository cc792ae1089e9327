// SPDX-License-Identifier: GPL-3.0-or-later
// The census: the boards it covers, and per-board counts that agree with
// the two searches run game by game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "solver/census.h"
#include "solver/complete.h"
#include "solver/solver.h"

namespace {

TEST(Census, CoversEveryDistinctBoardOnce)
{
    // Every six of the board's 24 tiles, by choosing positions.
    std::vector<int32_t> tiles;
    for (int round = 0; round < 2; ++round) {
        for (int n = 1; n <= 10; ++n) {
            tiles.push_back(n);
        }
    }
    tiles.insert(tiles.end(), {25, 50, 75, 100});
    std::set<solver::Board> expected;
    std::vector<bool> chosen(tiles.size(), false);
    std::fill(chosen.begin(), chosen.begin() + 6, true);
    do {
        solver::Board b{};
        int k = 0;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (chosen[i]) {
                b[k++] = tiles[i];
            }
        }
        std::sort(b.begin(), b.end(), std::greater<>());
        expected.insert(b);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));

    const std::vector<solver::Board> boards = solver::AllBoards();
    EXPECT_EQ(boards.size(), expected.size());
    EXPECT_EQ(std::set<solver::Board>(boards.begin(), boards.end()), expected);
}

// A sample of boards: four large tiles, none, equal numbers, ones; every
// target against a search of that one game.
TEST(Census, BoardCountsAgreeWithGameByGameSearches)
{
    const std::vector<solver::Board> sample = {
        {100, 75, 50, 25, 10, 10},
        {50, 25, 10, 7, 7, 4},
        {9, 8, 8, 6, 2, 1},
        {75, 6, 3, 2, 1, 1},
    };
    for (const solver::Board &board : sample) {
        const solver::TargetSet twoShape = solver::TwoShapeTargets(board);
        const solver::TargetSet complete = solver::CompleteTargets(board);
        for (int32_t target = solver::kFirstTarget; target <= solver::kLastTarget; ++target) {
            solver::Solver gameSearch;
            solver::HeadlessHost host;
            gameSearch.SolveTarget(board, target, host);
            const std::size_t bit = static_cast<std::size_t>(target - solver::kFirstTarget);
            ASSERT_EQ(twoShape[bit], host.AnswerCount() > 0) << board[0] << ".. target " << target;
            ASSERT_EQ(complete[bit], !solver::SolveComplete(board, target).answers.empty())
                << board[0] << ".. target " << target;
        }
        // What the complete search reaches includes what the game's does.
        EXPECT_EQ((twoShape & ~complete).count(), 0u);
    }
}

TEST(Census, ThreadsGiveTheSameCountsInBoardOrder)
{
    std::vector<solver::Board> boards = solver::AllBoards();
    boards.resize(40);
    std::vector<std::size_t> progress;
    const auto counts = solver::RunCensus(boards, 3, [&](std::size_t done) { progress.push_back(done); });
    ASSERT_EQ(counts.size(), boards.size());
    for (std::size_t k = 0; k < boards.size(); ++k) {
        EXPECT_EQ(counts[k].board, boards[k]);
        EXPECT_EQ(counts[k].twoShape, static_cast<int>(solver::TwoShapeTargets(boards[k]).count()));
        EXPECT_EQ(counts[k].complete, static_cast<int>(solver::CompleteTargets(boards[k]).count()));
    }
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), boards.size());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

} // namespace
