// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Today's game: six numbers and a target that are the same for every player
// on the same calendar day (the date in UTC), worked out from the date alone.
//
// The rule, which must never change (a date gives the same game in every
// version that keeps it):
//
// 1. A generator of 64-bit values (splitmix64) starts from the date written
//    as the number YYYYMMDD (2025-06-01 is 20250601). Each value: add
//    0x9E3779B97F4A7C15 to the state, then z = state,
//    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9, z = (z ^ (z >> 27)) *
//    0x94D049BB133111EB, value = z ^ (z >> 31), all modulo 2^64.
// 2. A draw below n takes values until one is below 2^64 - (2^64 mod n)
//    and gives that value mod n, so each of the n results is equally likely.
// 3. The number of large numbers: a draw below 20; below 8 gives one large
//    number, below 15 two, below 18 three, otherwise four (weights 8, 7, 3
//    and 2 in 20: 40%, 35%, 15% and 10%).
// 4. The large numbers are dealt from the row 25, 50, 75, 100 and the small
//    ones from the 20 small tiles 1, 1, 2, 2, ..., 10, 10 (each number
//    twice), as tiles are taken from a board: each time a draw below the
//    number of tiles left picks the tile at that place of the list, in the
//    order written here, which then leaves the list. First all the large
//    numbers, then the small ones. The six numbers are sorted largest first.
// 5. The targets from 101 to 999 that the complete search reaches with the
//    six numbers are listed in increasing order (solver/reachable.h); a draw
//    below their count picks the target at that place. Should none be
//    reachable, steps 3 to 5 are taken again with the generator as it is.
//
// The game's own generator (core/random.h) is never used or re-seeded here,
// so a daily game leaves the dealt games' sequence as it was.

#include "base/calendardate.h"

#include <array>
#include <cstdint>
#include <string>

struct DailyGame
{
    CalendarDate date;
    std::array<int32_t, 6> numbers{}; // largest first
    int32_t target = 0;               // 101 to 999, reached by the complete search
    std::string code;                 // the round's game code (core/gamecode.h)

    bool operator==(const DailyGame &) const = default;
};

// The game of a real date (anything else throws std::invalid_argument).
// Takes well under a millisecond, so the window may call it on its own
// thread.
DailyGame DailyGameFor(const CalendarDate &date);
