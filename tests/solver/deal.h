#pragma once

// Dealt games for the tests and the benchmarks, from a fixed seed, so every
// run sees the same games. Kept in one place so a deal from the game itself
// can replace it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace deal {

struct DealtGame
{
    std::array<int32_t, 6> numbers; // largest first
    int32_t target;
};

// Six different tiles of a board holding 1 to 10 twice and 25, 50, 75, 100
// once, and a target from 101 to 999.
inline std::vector<DealtGame> DealGames(int count, uint32_t seed = 20240611)
{
    std::mt19937 rng(seed);
    std::vector<int32_t> board;
    for (int round = 0; round < 2; ++round) {
        for (int n = 1; n <= 10; ++n) {
            board.push_back(n);
        }
    }
    board.insert(board.end(), {25, 50, 75, 100});
    std::vector<DealtGame> games;
    for (int g = 0; g < count; ++g) {
        std::shuffle(board.begin(), board.end(), rng);
        DealtGame game{};
        std::copy_n(board.begin(), 6, game.numbers.begin());
        std::sort(game.numbers.begin(), game.numbers.end(), std::greater<>());
        game.target = std::uniform_int_distribution<int32_t>(101, 999)(rng);
        games.push_back(game);
    }
    return games;
}

} // namespace deal
