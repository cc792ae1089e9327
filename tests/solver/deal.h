// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dealt games for the tests and the benchmarks, from a fixed seed, so every
// run sees the same games.

#include "core/board.h"
#include "core/random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace deal {

struct DealtGame
{
    std::array<int32_t, 6> numbers; // largest first
    int32_t target;
};

// Boards dealt by the game's own deal (DealBoard), six different tiles
// picked at random from each, and a target rolled from 101 to 999 as the
// game rolls it. The generator's re-seeds draw from a counter that starts at
// `seed`, so the games are the same on every run.
inline std::vector<DealtGame> DealGames(int count, uint64_t seed = 20240611)
{
    RandomGenerator random([seed]() mutable { return seed++; });
    std::vector<DealtGame> games;
    games.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int g = 0; g < count; ++g) {
        Board tags;
        DealBoard(tags, random);
        std::array<int, kTileCount> tiles{};
        std::iota(tiles.begin(), tiles.end(), 0);
        DealtGame game{};
        for (int pick = 0; pick < 6; ++pick) {
            const int left = kTileCount - pick;
            const int chosen = pick + static_cast<int>(random.Next() * left);
            std::swap(tiles[static_cast<size_t>(pick)], tiles[static_cast<size_t>(chosen)]);
            game.numbers[static_cast<size_t>(pick)] =
                tags[static_cast<size_t>(tiles[static_cast<size_t>(pick)])];
        }
        std::sort(game.numbers.begin(), game.numbers.end(), std::greater<>());
        random.Randomize();
        game.target = TargetFromRandom(random.Next(), 999, 101);
        games.push_back(game);
    }
    return games;
}

} // namespace deal
