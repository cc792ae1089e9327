// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How hard a game is. The complete search (complete.h) measures it: whether
// the target can be reached, the fewest numbers an answer needs, how many
// distinct answers there are, and otherwise the nearest values and their
// distance. Those place it among all the games a board can deal (the
// census, ratingtable.h): a percentile, "harder than P % of all games", and
// one of five steps read off it. docs/rating.md has the rule and the share
// of games on each step.
//
// Everything here runs the complete search: call it off the interface
// thread. A game takes well under a millisecond on average; a range of
// targets for one set of numbers is worked out in one go, much faster than
// target by target.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "solver/ratingtable.h"

namespace solver {

class CompleteSearch;

// The steps of the scale, easiest first.
enum class Difficulty { Gentle = 1, Fair, Tricky, Hard, Fiendish };

inline constexpr int kDifficultySteps = 5;

// "gentle", "fair", "tricky", "hard", "fiendish": stable names for scripts
// and files. The window words the steps in the player's language itself.
std::string_view DifficultyName(Difficulty difficulty);

// The step a stable name (exactly as DifficultyName writes it) stands for.
std::optional<Difficulty> DifficultyFromName(std::string_view name);

// What the complete search says about one game.
struct GameMeasures
{
    bool reachable = false;
    int fewestNumbers = 0; // numbers in the shortest answer; 0 when not reachable
    int64_t answers = 0;   // distinct answers, as tarrowin-solve --full counts them
    // The target itself when reachable; otherwise the value nearest it, or
    // the one below and the one above, lower first, when equally near.
    std::vector<int64_t> nearest;
    int64_t distance = 0; // between the target and nearest; 0 when reachable

    bool operator==(const GameMeasures &) const = default;
};

struct GameRating
{
    GameMeasures measures;
    Difficulty difficulty = Difficulty::Gentle;
    int harderThanPercent = 0; // 0 to 100: the share of all games strictly easier, rounded down

    int Step() const { return static_cast<int>(difficulty); }
};

// numbers: six numbers, each at least 1, in any order; target at least 1.
// Anything else throws std::invalid_argument.
GameMeasures MeasureGame(std::span<const int32_t> numbers, int64_t target);
GameRating RateGame(std::span<const int32_t> numbers, int64_t target);
// The same from a complete search of a game's six numbers (in any order)
// that has perhaps already solved the game: what it has worked out serves
// again.
GameMeasures MeasureGame(CompleteSearch &search, int64_t target);

// The measures of every target t with max(lowest, 1) <= t <= highest, in
// increasing order of t (none for an empty range). numbers as for RateGame.
std::vector<GameMeasures> MeasureTargets(std::span<const int32_t> numbers, int16_t lowest, int16_t highest);
std::vector<GameRating> RateTargets(std::span<const int32_t> numbers, int16_t lowest, int16_t highest);

// The targets of [lowest, highest] whose game is of the given difficulty,
// in increasing order: for a roll that ends only on such a target.
std::vector<int32_t> TargetsOfDifficulty(std::span<const int32_t> numbers, int16_t lowest, int16_t highest,
                                         Difficulty difficulty);

// The rating of a measured game, by the compiled table.
GameRating Rate(const GameMeasures &measures);

// The key the table orders games by.
RatingKey KeyOf(const GameMeasures &measures);

} // namespace solver
