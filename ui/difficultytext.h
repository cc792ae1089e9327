// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scale of difficulty (solver/rating.h) in the player's language, for
// every window that names a game's difficulty.

#include "solver/rating.h"

#include <QString>

// The step's name, as a name of its own ("Gentle", "Fiendish"): the
// settings' choice, the history's column, quoted in a sentence.
QString DifficultyText(solver::Difficulty difficulty);
// The same for a step as the record keeps it (1 to 5); empty for any other.
QString DifficultyText(int step);

// "harder than 47 % of all games".
QString HarderThanText(int percent);
