// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's working: the answer built step by step, as a player of this
// puzzle works it out on paper ("100 x 8 = 800, 800 + 50 = 850"). The six
// dealt numbers and the result of every step are the values to use, each
// once; a step takes two of them and an operator, and its result is a new
// value to use. A step the game's rules forbid (a result below 1, a
// division with a remainder, a result too large) is refused and changes
// nothing.
//
// Values are named by an id: 0 to 5 for the dealt numbers (their places in
// the slots), kDealtCount + k for the result of step k.
//
// The working and the answer's text are one answer written two ways: a
// valid text's operations are its steps (OperationsOf), and a value's steps
// write its text, with the brackets the checker needs to work them out in
// the same way ("100 x 8 + 50", "10 x (7 - 5)").

#include "solver/answercheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

using WorkingStep = AnswerOperation;

class Working
{
public:
    explicit Working(const std::array<int32_t, 6> &numbers = {}) : numbers_(numbers) {}

    // The steps of a valid answer's text; nothing for a text that is not one.
    static std::optional<Working> FromAnswer(std::string_view text, const std::array<int32_t, 6> &numbers);

    const std::array<int32_t, 6> &numbers() const { return numbers_; }
    const std::vector<WorkingStep> &steps() const { return steps_; }
    // Every id there is: the six numbers and the steps' results.
    int values() const { return kDealtCount + static_cast<int>(steps_.size()); }
    int64_t value(int id) const;
    // A step has taken it.
    bool used(int id) const;

    // Whether `left op right` may be taken: both values there, unused and
    // not the same one, op one of '+', '-', 'x' and '/'.
    bool canTake(int left, char op, int right) const;
    // Takes the step `left op right` (which canTake must allow; anything
    // else throws std::invalid_argument). Nothing when it was made; the rule
    // it breaks (BelowOne, NotWhole or TooLarge, with the step's values and
    // its operator's sign) when the game's rules forbid it, and then
    // nothing changes.
    std::optional<AnswerCheck> add(int left, char op, int right);
    // Takes back the last step; false when there is none.
    bool undo();
    void clear() { steps_.clear(); }

    // The value not yet used that is nearest the target: of two equally
    // near, the one worked out last (a result before a dealt number).
    int closest(int64_t target) const;
    // How many steps' results are not yet used.
    int openResults() const;

    // A value's text as the entry writes it: operators with a blank either
    // side, x and /, and the brackets that keep the steps as they are.
    std::string expression(int id) const;

private:
    std::array<int32_t, 6> numbers_;
    std::vector<WorkingStep> steps_;
};

} // namespace solver
