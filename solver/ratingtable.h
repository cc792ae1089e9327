// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calibration of the difficulty scale (rating.h): how many of all the
// games a board can deal (census.h: every board, every target from 101 to
// 999) have each rating key. ratingtable.cpp is written by
// tarrowin-rating-table and committed; it changes only when it is rebuilt
// on purpose (docs/rating.md), because a game's difficulty and percentile
// are read off it.

#include <cstdint>
#include <span>

#include "solver/census.h"

namespace solver {

// What orders games by difficulty. A reachable game has fewestNumbers and
// answers of at least 1 and distance 0; a game no answer reaches has
// fewestNumbers and answers 0 and the distance of its nearest value.
struct RatingKey
{
    int32_t fewestNumbers = 0;
    int32_t answers = 0;
    int32_t distance = 0;
    bool operator==(const RatingKey &) const = default;
};

// Strictly easier: every reachable game is easier than every game that is
// not; among reachable ones, fewer numbers needed is easier, and with as
// many, more answers is easier; among the others, a nearer value is easier.
bool Easier(const RatingKey &a, const RatingKey &b);

struct RatingRow
{
    RatingKey key;
    int32_t games = 0;
};

// Every key found in the census with its number of games, easiest first,
// each key once.
std::span<const RatingRow> CensusRatingRows();

// A few boards whose rows (their 899 games alone, easiest first) are kept
// beside the census's, so that a run of the tool on them alone shows
// whether the table still is what the tool makes.
struct SampleBoard
{
    Board board;
    std::span<const RatingRow> rows;
};
std::span<const SampleBoard> SampleBoards();

} // namespace solver
