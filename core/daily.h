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
//
// The calendar-date helpers are inline, so that the record of rounds can
// use them without the search.

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day of the proleptic Gregorian calendar, years 1 to 9999.
struct CalendarDate
{
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to the month's last day

    auto operator<=>(const CalendarDate &) const = default;
};

inline std::chrono::year_month_day ToYearMonthDay(const CalendarDate &date)
{
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

// Whether the date is a real day of years 1 to 9999 (no 30 February).
inline bool IsRealDate(const CalendarDate &date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= 31 && ToYearMonthDay(date).ok();
}

// Days since 1970-01-01 (negative before it). date must be real.
inline int64_t DayNumber(const CalendarDate &date)
{
    return std::chrono::sys_days{ToYearMonthDay(date)}.time_since_epoch().count();
}

// The date of a day number; the inverse of DayNumber.
inline CalendarDate DateOfDayNumber(int64_t dayNumber)
{
    const std::chrono::year_month_day ymd{
        std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(dayNumber)}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// "2025-06-01". date must be real.
inline std::string FormatCalendarDate(const CalendarDate &date)
{
    std::string text = "0000-00-00";
    auto put = [&text](std::size_t at, int value, int digits) {
        for (int k = digits - 1; k >= 0; --k) {
            text[at + static_cast<std::size_t>(k)] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    };
    put(0, date.year, 4);
    put(5, date.month, 2);
    put(8, date.day, 2);
    return text;
}

// Exactly "YYYY-MM-DD" naming a real date; nothing for anything else
// ("2025-6-1", "2025-02-30", blanks).
inline std::optional<CalendarDate> ParseCalendarDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [text](std::size_t at, std::size_t digits) -> int {
        int value = 0;
        for (std::size_t k = at; k < at + digits; ++k) {
            if (text[k] < '0' || text[k] > '9')
                return -1;
            value = value * 10 + (text[k] - '0');
        }
        return value;
    };
    const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!IsRealDate(date))
        return std::nullopt;
    return date;
}

// The UTC date of a moment.
inline CalendarDate UtcDate(std::chrono::system_clock::time_point when)
{
    return DateOfDayNumber(std::chrono::floor<std::chrono::days>(when).time_since_epoch().count());
}

// Today's date in UTC, from the system clock.
inline CalendarDate TodayUtc()
{
    return UtcDate(std::chrono::system_clock::now());
}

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
