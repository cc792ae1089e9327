// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The difficulty of recorded rounds, as the complete search rates their
// games (solver/rating.h). The game adds it to each round it records; the
// rounds recorded before the record kept it get it here when the record is
// read for the statistics and the history of rounds.

#include "records/roundrecord.h"
#include "solver/rating.h"

#include <atomic>
#include <optional>
#include <vector>

// A rating as the record keeps it.
records::RoundDifficulty RecordedDifficulty(const solver::GameRating &rating);

// The difficulty of a round's game; none for numbers or a target the
// complete search does not take (a record edited by hand).
std::optional<records::RoundDifficulty> RoundGameDifficulty(const records::RoundRecord &round);

// Fills in the difficulty of every round that has none. A full record
// (4 MiB, some 15000 rounds) takes about half a second on four cores, so
// call it off the window's thread. Games are rated on several threads, and each game once
// per run of the program: what was worked out is kept for the next reading.
// `stop`, when set, ends the work early; the rounds not yet rated keep no
// difficulty then. Returns whether every round that could be rated was.
bool CompleteDifficulties(std::vector<records::RoundRecord> &rounds, const std::atomic<bool> *stop = nullptr);
