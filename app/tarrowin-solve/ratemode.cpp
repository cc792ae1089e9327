// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-solve/ratemode.h"

#include <span>

#include "solver/rating.h"

namespace solvecli {

// Rates the game through the solver and joins the verdict, measures and difficulty into one
// string, a labelled line for each figure.
std::string RatingLines(const Game &game)
{
    // The span covers exactly six values from the start of game.numbers, so at least six must be
    // there.
    const solver::GameRating rating = solver::RateGame(std::span(game.numbers.data(), 6), game.target);
    const solver::GameMeasures &m = rating.measures;
    std::string nearest;
    // The separator is added only once nearest holds text: 99 and 101 give "99 and 101", a lone
    // 100 gives "100".
    for (int64_t v : m.nearest) {
        nearest += (nearest.empty() ? "" : " and ") + std::to_string(v);
    }
    return std::string("reachable: ") + (m.reachable ? "yes" : "no") + "\n" + "nearest: " + nearest + "\n" +
           "fewest numbers: " + std::to_string(m.fewestNumbers) + "\n" +
           "answers: " + std::to_string(m.answers) + "\n" + "difficulty: " + std::to_string(rating.Step()) +
           " of " + std::to_string(solver::kDifficultySteps) + " (" +
           std::string(solver::DifficultyName(rating.difficulty)) + ")\n" +
           "harder than: " + std::to_string(rating.harderThanPercent) + " %\n";
}

} // namespace solvecli
