// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A day of the calendar, and the few things the game does with one: check
// it, count days, write and read it as "2025-06-01", and today's date in
// UTC. Inline, so that every floor may use it without linking anything.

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
