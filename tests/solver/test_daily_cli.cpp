// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-solve --daily and --code: a day's game with its code, a game
// taken from its code and solved as the numbers would be, and a clear
// refusal of dates and codes that are none.

#include "core/daily.h"
#include "tests/support/runprogram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// Runs the command and hands back its exit status and both output streams. The tests compare the
// output whole where it is fixed, and by a part where the rest is not their concern. One day's
// game, with code TW-AY645B, links them: the first test pins it by date, the next solves it from
// its code, and the refusals are mostly small changes to that code.
ProgramResult RunSolve(const std::vector<std::string> &args)
{
    return RunProgram(TARROWIN_SOLVE_PATH, args);
}

// A fixed date must give this exact game, so a change in how games are drawn or coded shows up
// here. Without a date the command must give the game of the current day.
TEST(DailyCommand, PrintsTheGameOfADayAndOfToday)
{
    const ProgramResult r = RunSolve({"--daily", "2025-06-01"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Date: 2025-06-01\n"
                     "Numbers: 25 10 9 6 3 1\n"
                     "Target: 529\n"
                     "Code: TW-AY645B\n");
    EXPECT_EQ(r.err, "");

    // Today's, in UTC; the day may turn while the command runs.
    const CalendarDate before = TodayUtc();
    const ProgramResult today = RunSolve({"--daily"});
    const CalendarDate after = TodayUtc();
    EXPECT_EQ(today.status, 0);
    // Builds the expected text in the layout pinned above, from the library's own game for the
    // date.
    auto lines = [](const DailyGame &g) {
        return "Date: " + FormatCalendarDate(g.date) + "\nNumbers: " + std::to_string(g.numbers[0]) + " " +
               std::to_string(g.numbers[1]) + " " + std::to_string(g.numbers[2]) + " " +
               std::to_string(g.numbers[3]) + " " + std::to_string(g.numbers[4]) + " " +
               std::to_string(g.numbers[5]) + "\nTarget: " + std::to_string(g.target) + "\nCode: " + g.code +
               "\n";
    };
    // A run that crosses midnight may print either day's game, so both are accepted; on other runs
    // the two texts are the same.
    EXPECT_THAT(today.out, ::testing::AnyOf(lines(DailyGameFor(before)), lines(DailyGameFor(after))));
}

// Each game is run twice, once by code and once by numbers. Status and errors must be equal, and
// the coded output must be the plain output with the two game lines in front.
TEST(CodeCommand, ShowsTheGameOfACodeAndSolvesItAsItsNumbers)
{
    const std::string game = "Numbers: 25 10 9 6 3 1\nTarget: 529\n";
    struct Case
    {
        std::vector<std::string> withCode;
        std::vector<std::string> withNumbers;
    };
    // Case, spaces and a missing hyphen do not matter in a code, nor does the place of --code. The
    // third answer makes 25x21+6 = 531, 2 away from 529. The last uses a 7 that was not dealt, so
    // the comparison covers a refused answer too.
    const Case cases[] = {
        {{"--code", "TW-AY645B"}, {"25", "10", "9", "6", "3", "1", "529"}},
        {{"--full", "--code", "tw ay64 5b"}, {"--full", "1", "3", "6", "9", "10", "25", "529"}},
        {{"--code", "TWAY645B", "--check", "25x(10+9+3-1)+6"},
         {"--check", "25x(10+9+3-1)+6", "25", "10", "9", "6", "3", "1", "529"}},
        {{"--check", "25x(10+9+3-1)+7", "--full", "--code", "TW-AY645B"},
         {"--check", "25x(10+9+3-1)+7", "--full", "25", "10", "9", "6", "3", "1", "529"}},
    };
    for (const Case &c : cases) {
        const ProgramResult coded = RunSolve(c.withCode);
        const ProgramResult plain = RunSolve(c.withNumbers);
        EXPECT_EQ(coded.status, plain.status) << c.withCode.back();
        EXPECT_EQ(coded.out, game + plain.out) << c.withCode.back();
        EXPECT_EQ(coded.err, plain.err) << c.withCode.back();
    }
    // A manual setup's large target takes a long code.
    const ProgramResult large = RunSolve({"--code", "TW-JPUWQEPCKD", "--full"});
    EXPECT_EQ(large.status, 0);
    // Just the start is compared, because what follows is the result of the search. Even the
    // product of all six numbers, 937500000, stays below this target.
    EXPECT_THAT(large.out, ::testing::StartsWith("Numbers: 100 75 50 25 10 10\nTarget: 999999999\n"));
}

// Each refusal gives status 2, an empty standard output, and both the reason and the usage on
// standard error.
TEST(DailyAndCodeCommands, TurnDownDatesAndCodesThatAreNone)
{
    struct Case
    {
        std::vector<std::string> args;
        const char *message;
    };
    // 2025 is not a leap year, so February 29 is refused. One changed character (AY645C) and two
    // swapped ones (YA645B) must both be caught. The place of a bad character counts from the
    // start of the code as typed, TW- included, which makes the O in TW-AY6O5B character 7.
    const Case cases[] = {
        {{"--daily", "2025-02-29"},
         "--daily date is \"2025-02-29\"; it must be a real date written YYYY-MM-DD"},
        {{"--daily", "2025-6-1"}, "--daily date is \"2025-6-1\"; it must be a real date"},
        {{"--daily", "tomorrow"}, "--daily date is \"tomorrow\""},
        {{"--daily", "2025-06-01", "2025-06-02"}, "--daily takes at most one date"},
        {{"--code"}, "--code needs a game code"},
        {{"--code", ""}, "--code \"\": no code was given"},
        {{"--code", "AY645B"}, "--code \"AY645B\": a game code starts with TW-"},
        {{"--code", "TW-AY645C"}, "--code \"TW-AY645C\": the code does not check out"},
        {{"--code", "TW-YA645B"}, "--code \"TW-YA645B\": the code does not check out"},
        {{"--code", "TW-AY64"},
         "--code \"TW-AY64\": the code is too short: 4 characters after TW-, where a code has 6 or 10"},
        {{"--code", "TW-AY645BB"}, "--code \"TW-AY645BB\": the code has 7 characters after TW-"},
        {{"--code", "TW-AY645BB22222"}, "--code \"TW-AY645BB22222\": the code is too long: 12 characters"},
        {{"--code", "TW-AY6O5B"}, "--code \"TW-AY6O5B\": character 7, 'O', is not one a game code uses"},
        {{"--code", "TW-AY645B", "25", "10", "9", "6", "3", "1", "529"},
         "--code takes the place of the six numbers and the target"},
        {{"--code", "TW-AY645B", "--code", "TW-AY645B"}, "--code is given twice"},
        {{"--census", "--code", "TW-AY645B"}, "--census takes no game"},
    };
    for (const Case &c : cases) {
        const ProgramResult r = RunSolve(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        // Some expected messages stop early, so they are searched for as a part, with the
        // program's name directly in front.
        EXPECT_THAT(r.err, HasSubstr(std::string("tarrowin-solve: ") + c.message));
        EXPECT_THAT(r.err, HasSubstr("Usage: tarrowin-solve"));
    }
}

// Help that was asked for goes to standard output with status 0, unlike the usage shown after a
// refusal.
TEST(DailyAndCodeCommands, AreInTheUsage)
{
    const ProgramResult r = RunSolve({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("tarrowin-solve [--full] [--check ANSWER] --code CODE\n"));
    EXPECT_THAT(r.out, HasSubstr("tarrowin-solve --daily [YYYY-MM-DD]\n"));
}

} // namespace
