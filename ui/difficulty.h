// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How hard a game is, as the player reads it: the steps of the scale by
// their names in the player's language ("gentle" to "fiendish"), and the
// sentence that gives a game's step with its percentile.

#include <QString>

// A step of the scale, 1 (gentle) to 5 (fiendish), as a word; empty for
// anything else.
QString DifficultyWord(int step);

// "Difficulty: tricky, harder than 45 % of all games."
QString DifficultySentence(int step, int harderThanPercent);
