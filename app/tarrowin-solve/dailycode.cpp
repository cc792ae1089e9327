// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-solve/dailycode.h"

#include "core/daily.h"
#include "core/gamecode.h"

#include <algorithm>

namespace solvecli {

// Produces games from a game code or a calendar date and the text that shows them. Both ways copy
// the numbers into the front of a Game, whose seventh slot stays 0, and set its target. The daily
// text reuses the lines that a coded game is shown with.
std::optional<Game> GameFromCode(std::string_view code, std::string &error)
{
    const GameCodeReading reading = ReadGameCode(code);
    if (!reading.round) {
        error = "--code \"" + Quoted(code) + "\": " + GameCodeProblemText(reading.problem);
        return std::nullopt;
    }
    Game game;
    std::copy(reading.round->numbers.begin(), reading.round->numbers.end(), game.numbers.begin());
    game.target = reading.round->target;
    return game;
}

std::string GameLines(const Game &game)
{
    std::string out = "Numbers:";
    // Stops before slot 6, which holds no number of the game.
    for (int k = 0; k < 6; ++k)
        out += " " + std::to_string(game.numbers[static_cast<std::size_t>(k)]);
    return out + "\nTarget: " + std::to_string(game.target) + "\n";
}

DailyOutput RunDaily(std::optional<std::string_view> dateText)
{
    std::optional<CalendarDate> date = TodayUtc();
    if (dateText) {
        date = ParseCalendarDate(*dateText);
        if (!date)
            return {2, "",
                    "--daily date is \"" + Quoted(*dateText) +
                        "\"; it must be a real date written YYYY-MM-DD, years 1 to 9999"};
    }
    // Text that is no date has already returned, so a given date replaces today's here.
    const DailyGame daily = DailyGameFor(*date);
    Game game;
    std::copy(daily.numbers.begin(), daily.numbers.end(), game.numbers.begin());
    game.target = daily.target;
    return {0,
            "Date: " + FormatCalendarDate(daily.date) + "\n" + GameLines(game) + "Code: " + daily.code + "\n",
            ""};
}

} // namespace solvecli
