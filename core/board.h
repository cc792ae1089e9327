// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board of 24 face-down tiles and the six number slots. Tiles 0 to 9 and
// 10 to 19 are the two rows of small numbers (1 to 10 each), tiles 20 to 23
// the row of large numbers (25, 50, 75, 100).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class RandomGenerator;

inline constexpr int kTileCount = 24;
inline constexpr int kFirstLargeTile = 20;
inline constexpr int kTilesPerRow = 10;
inline constexpr int kSlotCount = 6;

// The number under each tile.
using Board = std::array<int32_t, kTileCount>;

// Deals a new board.
// Each row is a uniform permutation; the generator is re-seeded before each
// small row. Showing the tiles and clearing the slots is the caller's job.
void DealBoard(Board &board, RandomGenerator &random);

// The slot a pick of tile `tile` fills, given which slots are free: small
// tiles take the rightmost free slot, large tiles the leftmost. None when no
// slot is free.
std::optional<int> SlotForPick(int tile, const std::array<bool, kSlotCount> &slotFree);

// Sorts largest first in place; equal elements are never exchanged.
void SortLargestFirst(std::vector<int32_t> &list);

// One value of the target roll from r in [0, 1). The span (highest - lowest
// + 1) is taken as a 16-bit integer, so highest below lowest gives the
// integers from highest + 1 up to lowest.
int16_t TargetFromRandom(double r, int16_t highest, int16_t lowest);

// The number of rolling values the target roll shows, 10 ms apart.
inline constexpr int kTargetRollSteps = 50;
inline constexpr int kTargetRollPauseMs = 10;
