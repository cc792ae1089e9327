// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The census: for every board the game can deal and every target it can
// draw, whether the game's two-shape search (solver.h) and the complete
// search (complete.h) reach the target. Each board is worked out once for
// all of its targets: the values its numbers reach are computed, not
// searched for target by target.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace solver {

inline constexpr int32_t kFirstTarget = 101;
inline constexpr int32_t kLastTarget = 999;
inline constexpr int kTargetCount = kLastTarget - kFirstTarget + 1;

using Board = std::array<int32_t, 6>;        // six tiles, largest first
using TargetSet = std::bitset<kTargetCount>; // bit t - kFirstTarget for target t

// Every distinct board: each multiset of six tiles from 1 to 10 twice and
// 25, 50, 75 and 100 once, largest tiles first, in a fixed order.
std::vector<Board> AllBoards();

// How many of 25, 50, 75 and 100 the board holds.
int LargeTiles(const Board &board);

// The targets for which the game's search lists at least one answer.
TargetSet TwoShapeTargets(const Board &board);

// The targets for which the complete search lists at least one answer.
TargetSet CompleteTargets(const Board &board);

struct BoardCounts
{
    Board board;
    int twoShape = 0; // targets the game's search reaches
    int complete = 0; // targets the complete search reaches
};

// Counts for every board, on `threads` threads (at least 1). progress, when
// given, is called on the calling thread now and then with the number of
// boards done, and once at the end.
std::vector<BoardCounts> RunCensus(const std::vector<Board> &boards, int threads,
                                   const std::function<void(std::size_t done)> &progress = {});

} // namespace solver
