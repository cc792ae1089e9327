// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/daily.h"

#include "core/gamecode.h"
#include "solver/reachable.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The rule's generator (see daily.h). Everything here is integer arithmetic
// of our own, so every compiler and standard library gives the same games.
class DailyGenerator
{
public:
    explicit DailyGenerator(uint64_t seed) : state_(seed) {}

    uint64_t Next()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Equally likely values from 0 to n - 1 (n >= 1): the values at the top
    // of the 64-bit range that would favour the low results are drawn again.
    uint64_t Below(uint64_t n)
    {
        const uint64_t surplus = (0 - n) % n; // 2^64 mod n
        for (;;) {
            const uint64_t x = Next();
            if (surplus == 0 || x < 0 - surplus)
                return x % n;
        }
    }

private:
    uint64_t state_;
};

int LargeCount(DailyGenerator &generator)
{
    const uint64_t r = generator.Below(20);
    return r < 8 ? 1 : r < 15 ? 2 : r < 18 ? 3 : 4;
}

// Takes `count` tiles from `tiles`, as a hand takes them from a board.
void Take(std::vector<int32_t> &tiles, int count, DailyGenerator &generator, std::vector<int32_t> &into)
{
    for (int k = 0; k < count; ++k) {
        const auto at = static_cast<std::ptrdiff_t>(generator.Below(tiles.size()));
        into.push_back(tiles[static_cast<std::size_t>(at)]);
        tiles.erase(tiles.begin() + at);
    }
}

} // namespace

DailyGame DailyGameFor(const CalendarDate &date)
{
    if (!IsRealDate(date))
        throw std::invalid_argument("DailyGameFor needs a real date of years 1 to 9999");
    DailyGenerator generator(static_cast<uint64_t>(date.year) * 10000 +
                             static_cast<uint64_t>(date.month) * 100 + static_cast<uint64_t>(date.day));
    DailyGame game;
    game.date = date;
    for (;;) {
        const int large = LargeCount(generator);
        std::vector<int32_t> largeTiles = {25, 50, 75, 100};
        std::vector<int32_t> smallTiles;
        for (int32_t n = 1; n <= 10; ++n)
            smallTiles.insert(smallTiles.end(), {n, n});
        std::vector<int32_t> dealt;
        Take(largeTiles, large, generator, dealt);
        Take(smallTiles, 6 - large, generator, dealt);
        std::sort(dealt.begin(), dealt.end(), std::greater<>());
        std::copy(dealt.begin(), dealt.end(), game.numbers.begin());

        const std::vector<int32_t> targets =
            solver::ReachableTargets(game.numbers, 101, 999, solver::TargetSearch::Complete);
        if (targets.empty())
            continue;
        game.target = targets[static_cast<std::size_t>(generator.Below(targets.size()))];
        break;
    }
    game.code = *MakeGameCode(game.numbers, game.target);
    return game;
}
