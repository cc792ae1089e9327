// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How hard a game is (solver/rating.h), as the player reads it in every
// window that names it: the steps of the scale by their names in the
// player's language, as a name of their own ("Gentle": the settings'
// choice, the history's column) and as a word within a sentence ("gentle"),
// and the sentence that gives a game's step with its share of easier games.

#include "solver/rating.h"

#include <QString>

// The step's name, as a name of its own ("Gentle", "Fiendish").
QString DifficultyText(solver::Difficulty difficulty);
// The same for a step as the record keeps it (1 to 5); empty for any other.
QString DifficultyText(int step);

// A step, 1 (gentle) to 5 (fiendish), as a word within a sentence; empty
// for anything else.
QString DifficultyWord(int step);

// "harder than 47 % of all games" ("among the easiest of all games" when
// none is easier).
QString HarderThanText(int percent);

// "Difficulty: tricky, harder than 45 % of all games." (or "..., among the
// easiest of all games.")
QString DifficultySentence(int step, int harderThanPercent);
