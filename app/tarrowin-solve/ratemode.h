// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarrowin-solve --rate: how hard a game is, one "name: value" line each,
// for scripts to read.

#include <string>

#include "app/tarrowin-solve/gameline.h"

namespace solvecli {

// The six lines of the game's rating, each ending in a line feed.
std::string RatingLines(const Game &game);

} // namespace solvecli
