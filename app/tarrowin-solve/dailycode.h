// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarrowin-solve --code and --daily: a game from its game code, and the
// numbers, target and code of a day's daily game.

#include "app/tarrowin-solve/gameline.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvecli {

// The game a code holds; on failure nothing, with the reason in error.
std::optional<Game> GameFromCode(std::string_view code, std::string &error);

// The lines that show a game: "Numbers: 100 75 6 5 3 1" and "Target: 523".
std::string GameLines(const Game &game);

struct DailyOutput
{
    int status = 0;  // 0: printed; 2: the date is no date
    std::string out; // for standard output
    std::string err; // the reason, for standard error, without the program's name
};

// The daily game of date ("YYYY-MM-DD"), or of today's UTC date when date
// is nothing: its date, numbers, target and code, a line each.
DailyOutput RunDaily(std::optional<std::string_view> date);

} // namespace solvecli
