// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/working.h"

#include <cstdlib>
#include <stdexcept>

namespace solver {

namespace {

// Keeps a list of steps over six numbers and answers questions about it by id: an id below
// kDealtCount indexes the numbers, a higher one the steps. No marks of use are stored; used()
// scans the operands of the steps, so dropping a step frees both its operands. add() appends only
// what canTake() and WorkStep() let through, so the operands of a step it takes have lower ids
// than its result, and expression() can recurse down to dealt numbers.
bool IsOperator(char op)
{
    return op == '+' || op == '-' || op == 'x' || op == '/';
}

} // namespace

std::optional<Working> Working::FromAnswer(std::string_view text, const std::array<int32_t, 6> &numbers)
{
    std::optional<std::vector<AnswerOperation>> operations = OperationsOf(text, numbers);
    if (!operations)
        return std::nullopt;
    Working working(numbers);
    working.steps_ = std::move(*operations);
    return working;
}

int64_t Working::value(int id) const
{
    if (id < kDealtCount)
        return numbers_[static_cast<std::size_t>(id)];
    // No range check: id must lie in 0 to values() - 1, which add() has canTake() test first.
    return steps_[static_cast<std::size_t>(id - kDealtCount)].value;
}

bool Working::used(int id) const
{
    for (const WorkingStep &step : steps_)
        if (step.left == id || step.right == id)
            return true;
    return false;
}

bool Working::canTake(int left, char op, int right) const
{
    const auto known = [this](int id) { return id >= 0 && id < values(); };
    return known(left) && known(right) && left != right && !used(left) && !used(right) && IsOperator(op);
}

std::optional<AnswerCheck> Working::add(int left, char op, int right)
{
    if (!canTake(left, op, right))
        throw std::invalid_argument("Working::add: a step that cannot be taken");
    StepOutcome step = WorkStep(value(left), op, value(right), OperatorSign(op));
    if (step.fault != AnswerFault::None) {
        AnswerCheck refused;
        refused.fault = step.fault;
        refused.values = std::move(step.values);
        return refused;
    }
    steps_.push_back({left, op, right, step.value});
    return std::nullopt;
}

bool Working::undo()
{
    if (steps_.empty())
        return false;
    // Only the last step can go, as a later one might use its result and ids follow positions in
    // the list.
    steps_.pop_back();
    return true;
}

int Working::closest(int64_t target) const
{
    int best = -1;
    int64_t bestDistance = 0;
    for (int id = values() - 1; id >= 0; --id) {
        if (used(id))
            continue;
        const int64_t distance = std::llabs(value(id) - target);
        // Ids run downwards and only a strictly smaller distance replaces the best, so with target
        // 100, 102 at id 7 keeps its place against 98 at id 2.
        if (best < 0 || distance < bestDistance) {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

int Working::openResults() const
{
    int open = 0;
    for (int id = kDealtCount; id < values(); ++id)
        open += !used(id);
    return open;
}

std::string Working::expression(int id) const
{
    if (id < kDealtCount)
        return std::to_string(value(id));
    const WorkingStep &step = steps_[static_cast<std::size_t>(id - kDealtCount)];
    // An operand in brackets where the checker would otherwise work the
    // step in another order: a lower rank on the left, no higher on the
    // right (operations of one rank go left to right).
    const auto operand = [&](int of, bool right) {
        std::string text = expression(of);
        if (of >= kDealtCount) {
            const int rank = OperatorRank(steps_[static_cast<std::size_t>(of - kDealtCount)].op);
            // Equal rank needs brackets on the right only: 10 - (7 - 5) keeps them, while (10 - 7)
            // - 5 becomes 10 - 7 - 5.
            if (right ? rank <= OperatorRank(step.op) : rank < OperatorRank(step.op))
                text = "(" + text + ")";
        }
        return text;
    };
    return operand(step.left, false) + " " + step.op + " " + operand(step.right, true);
}

} // namespace solver
