// SPDX-License-Identifier: GPL-3.0-or-later
// Today's game: fixed games of fixed dates, a year of days dealt as a board
// deals with a reachable target and the documented share of large numbers,
// the normal deals' generator left alone; and the calendar dates beneath.
#include "core/daily.h"
#include "core/gamecode.h"
#include "core/random.h"
#include "solver/complete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using Numbers = std::array<int32_t, 6>;

// The table pins the whole chain from date to numbers, target and code, so a change to the
// generator's steps, the deal or the code format shows up here. It covers a leap day, ends of
// years and both ends of the accepted range, years 1 and 9999.
TEST(DailyGame, FixedDatesGiveTheirGamesForever)
{
    struct Case
    {
        CalendarDate date;
        Numbers numbers;
        int32_t target;
        const char *code;
    };
    // Every player on these dates got these games: they never change.
    const Case cases[] = {
        {{1970, 1, 1}, {75, 25, 5, 4, 2, 1}, 649, "TW-KEJP9X"},
        {{2000, 2, 29}, {100, 10, 8, 7, 6, 4}, 758, "TW-S23QMA"},
        {{2024, 12, 31}, {100, 10, 10, 7, 2, 1}, 228, "TW-SJA4RT"},
        {{2025, 1, 1}, {100, 8, 5, 4, 2, 1}, 609, "TW-Q7UB2X"},
        {{2025, 6, 1}, {25, 10, 9, 6, 3, 1}, 529, "TW-AY645B"},
        {{2025, 6, 2}, {75, 10, 10, 8, 5, 4}, 405, "TW-K868DD"},
        {{2026, 3, 15}, {25, 10, 8, 6, 3, 2}, 319, "TW-AQZ8NT"},
        {{2038, 1, 19}, {100, 10, 10, 9, 3, 2}, 768, "TW-SPS7CM"},
        {{1, 1, 1}, {25, 6, 6, 5, 5, 1}, 461, "TW-8MC6MR"},
        {{9999, 12, 31}, {100, 10, 10, 8, 7, 1}, 352, "TW-SNHDSS"},
    };
    for (const Case &c : cases) {
        const DailyGame game = DailyGameFor(c.date);
        EXPECT_EQ(game.date, c.date);
        EXPECT_EQ(game.numbers, c.numbers) << FormatCalendarDate(c.date);
        EXPECT_EQ(game.target, c.target) << FormatCalendarDate(c.date);
        EXPECT_EQ(game.code, c.code) << FormatCalendarDate(c.date);
    }
}

// The board: 1 to 10 twice each, 25, 50, 75 and 100 once each.
int Held(int32_t n)
{
    // For example 10 gives 2, 75 gives 1, and 11 gives 0, so a number the board does not have
    // fails with a single copy.
    return n >= 1 && n <= 10 ? 2 : n == 25 || n == 50 || n == 75 || n == 100 ? 1 : 0;
}

TEST(DailyGame, AYearOfDaysIsDealtAsABoardDealsWithReachableTargets)
{
    std::map<int, int> largeCounts;
    std::set<Numbers> boards;
    // Stepping by day number crosses the ends of months without any calendar arithmetic in the
    // test.
    const int64_t first = DayNumber({2025, 1, 1});
    for (int64_t day = first; day < first + 365; ++day) {
        const CalendarDate date = DateOfDayNumber(day);
        const DailyGame game = DailyGameFor(date);
        const std::string when = FormatCalendarDate(date);
        // Equal neighbours are allowed, as in 10, 10. The fixed order also makes equal hands equal
        // arrays, which the set of boards below relies on.
        EXPECT_TRUE(std::is_sorted(game.numbers.begin(), game.numbers.end(), std::greater<>())) << when;
        // Counts the copies of each number in the hand: a second 75 would give 2, more than the 1
        // the board holds.
        for (int32_t n : game.numbers)
            EXPECT_LE(std::count(game.numbers.begin(), game.numbers.end(), n), Held(n)) << when << ": " << n;
        const auto large =
            std::count_if(game.numbers.begin(), game.numbers.end(), [](int32_t n) { return n > 10; });
        EXPECT_GE(large, 1) << when;
        EXPECT_LE(large, 4) << when;
        ++largeCounts[static_cast<int>(large)];
        boards.insert(game.numbers);

        EXPECT_GE(game.target, 101) << when;
        EXPECT_LE(game.target, 999) << when;
        // The full search decides whether a target can be reached, independently of how the daily
        // game found it.
        EXPECT_FALSE(solver::SolveComplete(game.numbers, game.target).answers.empty())
            << when << ": " << game.target << " is not reached";
        EXPECT_EQ(game.code, MakeGameCode(game.numbers, game.target)) << when;
        // A second call for the same date has to agree, so no state may carry over from one call
        // to the next.
        EXPECT_EQ(DailyGameFor(date), game) << when;
    }
    // One to four large numbers in 8, 7, 3 and 2 of 20 days: Pearson's
    // chi-squared with 3 degrees of freedom stays below 16.27, which a fair
    // draw passes 999 times in 1000.
    const double expected[] = {0, 365 * 0.40, 365 * 0.35, 365 * 0.15, 365 * 0.10};
    // Slot 0 of the expected counts is a filler, so that the index is the number of large numbers.
    // The shares give 146, 127.75, 54.75 and 36.5 days, 365 together.
    double chi2 = 0;
    for (int large = 1; large <= 4; ++large) {
        // A count of 150 against the expected 146 would add 16 / 146, about 0.11. A count that
        // never came up reads as 0 from the map.
        const double gap = largeCounts[large] - expected[large];
        chi2 += gap * gap / expected[large];
    }
    // The dates are fixed, so the sum is the same on each run and the test cannot fail by chance.
    EXPECT_LT(chi2, 16.27) << largeCounts[1] << " " << largeCounts[2] << " " << largeCounts[3] << " "
                           << largeCounts[4];
    EXPECT_GT(boards.size(), 300u); // days seldom repeat one another's numbers (335 of 365)
}

TEST(DailyGame, LeavesTheDealtGamesGeneratorAlone)
{
    // A copy, taken before the daily games are made: it goes on as the program's generator would
    // if nobody touched it. Eight equal values in a row then show that no number was drawn from it
    // and that it was not seeded again.
    RandomGenerator before = ProgramRandom();
    DailyGameFor({2025, 6, 1});
    DailyGameFor({2025, 6, 2});
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(ProgramRandom().Next(), before.Next());
}

TEST(DailyGame, OnlyRealDatesHaveAGame)
{
    // A leap day in a common year, months 13 and 0, a 31st of April, and the years just outside 1
    // to 9999. The refusal is an exception, not an empty game.
    const CalendarDate notDates[] = {{2025, 2, 29}, {2025, 13, 1}, {2025, 0, 1},
                                     {2025, 4, 31}, {0, 1, 1},     {10000, 1, 1}};
    for (const CalendarDate &date : notDates)
        EXPECT_THROW(DailyGameFor(date), std::invalid_argument) << date.year << "-" << date.month;
}

TEST(CalendarDates, ReadOnlyRealDatesWrittenInFull)
{
    // Year, month and day need four, two and two digits with dashes between and nothing around
    // them. 1900 has no leap day, being divisible by 100 but not by 400, while 2000 has one.
    const std::pair<const char *, std::optional<CalendarDate>> cases[] = {
        {"2025-06-01", CalendarDate{2025, 6, 1}},
        {"2024-02-29", CalendarDate{2024, 2, 29}},
        {"2000-02-29", CalendarDate{2000, 2, 29}},
        {"0001-01-01", CalendarDate{1, 1, 1}},
        {"9999-12-31", CalendarDate{9999, 12, 31}},
        {"2025-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"2025-04-31", std::nullopt},
        {"2025-13-01", std::nullopt},
        {"2025-00-10", std::nullopt},
        {"2025-01-00", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2025-6-1", std::nullopt},
        {"2025-06-01 ", std::nullopt},
        {" 2025-06-01", std::nullopt},
        {"2025/06/01", std::nullopt},
        {"20250601", std::nullopt},
        {"2025-06-0a", std::nullopt},
        {"+025-06-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[text, date] : cases) {
        EXPECT_EQ(ParseCalendarDate(text), date) << text;
        // What was read must be written back as the same text, leading zeros of "0001-01-01"
        // included.
        if (date) {
            EXPECT_EQ(FormatCalendarDate(*date), text);
        }
    }
}

TEST(CalendarDates, DayNumbersCountFromNewYear1970)
{
    // To check 2000-03-01 by hand: 30 years of 365 days are 10950, seven leap days from 1972 to
    // 1996 make 10957, and January and February 2000 add 60, giving 11017.
    const std::pair<CalendarDate, int64_t> cases[] = {
        {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1}, {{2000, 3, 1}, 11017},
        {{2025, 6, 1}, 20240}, {{1, 1, 1}, -719162}, {{9999, 12, 31}, 2932896},
    };
    for (const auto &[date, number] : cases) {
        // Both directions are checked, also below zero, where a division rounding toward zero
        // would be a day off.
        EXPECT_EQ(DayNumber(date), number) << FormatCalendarDate(date);
        EXPECT_EQ(DateOfDayNumber(number), date) << number;
    }
}

TEST(CalendarDates, TheUtcDateTurnsAtMidnightUtc)
{
    using namespace std::chrono;
    // The last second before midnight still belongs to 1 June, and midnight itself opens 2 June.
    const sys_seconds midnight = sys_days{2025y / June / 2};
    EXPECT_EQ(UtcDate(midnight - 1s), (CalendarDate{2025, 6, 1}));
    EXPECT_EQ(UtcDate(midnight), (CalendarDate{2025, 6, 2}));
    // One millisecond before the epoch has to round down to day -1. Cutting toward zero would give
    // 1 January 1970.
    EXPECT_EQ(UtcDate(sys_days{1970y / January / 1} - 1ms), (CalendarDate{1969, 12, 31}));
    // The real clock gives no fixed answer, so only a real date that is not before 2025 is asked
    // for.
    const CalendarDate today = TodayUtc();
    EXPECT_TRUE(IsRealDate(today));
    EXPECT_GE(today, (CalendarDate{2025, 1, 1}));
}

} // namespace
