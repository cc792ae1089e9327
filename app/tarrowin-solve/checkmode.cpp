// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-solve/checkmode.h"

#include "solver/answercheck.h"

namespace solvecli {

namespace {

// " (character 5)" or " (characters 5 to 9)", counted from 1.
std::string PlaceText(const solver::AnswerPlace &place)
{
    if (place.count == 1) {
        return " (character " + std::to_string(place.first + 1) + ")";
    }
    return " (characters " + std::to_string(place.first + 1) + " to " +
           std::to_string(place.first + place.count) + ")";
}

} // namespace

CheckOutput RunCheck(std::string_view answer, const std::array<int32_t, 6> &numbers, int32_t target,
                     bool full)
{
    const solver::AnswerCheck check = solver::CheckAnswer(answer, numbers, target);
    CheckOutput output;
    if (check.Valid()) {
        output.out = solver::ResultLine(check.score) + "\n";
    } else {
        output.status = 1;
        output.err = check.Message();
        // The length says where a text too long goes wrong; an empty one has no place.
        if (check.fault != solver::AnswerFault::TooLong && check.place.count > 0) {
            output.err += PlaceText(check.place);
        }
    }
    if (full) {
        output.out += solver::BestPossible(numbers, target) + "\n";
    }
    return output;
}

} // namespace solvecli
