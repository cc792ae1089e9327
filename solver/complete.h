// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The complete search: every expression over any subset of the numbers, of
// any shape, that reaches the target, each listed once. It is independent of
// the game's search (solver.h), which tries two shapes on purpose and must
// keep doing so.
//
// What counts as one answer. Expressions are read as trees of sums and
// products: a sum is a collection of added and subtracted terms, a product a
// collection of multiplied and divided factors. Two expressions are the same
// answer when these collections are the same, so these never make a second
// answer:
//   - the order of the operands of + and x:       3+4 = 4+3
//   - regrouping a chain of + and -:               (9-3)+2 = (9+2)-3 = 9-(3-2)
//   - regrouping a chain of x and /:               (12/6)x3 = (12x3)/6 = 12/(6/3)
// Equal numbers are interchangeable (a board deals each small number twice).
// Every intermediate result of the listed text is a positive whole number:
// a subtraction stays above 0 and a division is exact.
//
// What is never an answer, because a part of it does nothing and the answer
// without that part is listed with fewer numbers:
//   - a factor equal to 1 (x1, /1, x(3-2));
//   - a sum in which some added terms and some subtracted terms have the same
//     total (x+5-5, x+2+3-5), and a product in which some multiplied factors
//     and some divided factors have the same product, other factors besides
//     (((yx6)/2)/3). 5/5 on its own is kept: it is a way of making 1.
//
// How an answer is written: every operation in brackets, as the game writes
// them, with the outermost pair dropped. A sum lists its added terms, larger
// first, then its subtracted terms, larger first, left to right: ((a+b)+c)-d.
// A product likewise: ((axb)xc)/d. Terms of equal value are ordered by their
// text. Written this way, each intermediate result is at least the final one
// of its chain, so it is a positive whole number.
//
// Answers come fewest numbers first, and in text order within the same count.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace solver {

struct NearestValue
{
    int64_t value;
    std::string text; // one expression for it, of the fewest numbers
};

struct CompleteResult
{
    std::vector<std::string> answers;
    // Only when there is no answer: the reachable value nearest the target,
    // or the one below and the one above when both are equally near, the
    // smaller first.
    std::vector<NearestValue> nearest;
};

// The fewest numbers an answer uses and how many answers there are, as
// SolveComplete lists them, without writing the list out.
struct AnswerCount
{
    int fewestNumbers = 0; // 0 when there is no answer
    int64_t answers = 0;
};

class ReachTable;

// The complete search on one set of numbers for any number of targets: the
// table of what the numbers reach is made once, and the parts of answers
// worked out for one target are kept for the next, so a range of targets
// costs far less than as many searches of their own. Not for two threads
// at once.
class CompleteSearch
{
public:
    // numbers: one to six numbers, each at least 1; anything else throws
    // std::invalid_argument.
    explicit CompleteSearch(std::span<const int32_t> numbers);
    ~CompleteSearch();
    CompleteSearch(const CompleteSearch &) = delete;
    CompleteSearch &operator=(const CompleteSearch &) = delete;

    // Each takes a target of at least 1 and throws std::invalid_argument
    // for another.
    CompleteResult Solve(int64_t target);
    AnswerCount Count(int64_t target);
    // The values other than the target nearest to it: Solve's `nearest`
    // when no answer reaches the target, without the expressions.
    std::vector<int64_t> NearestValues(int64_t target);

    // What every subset of the numbers reaches.
    const ReachTable &Table() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The nearest of the value below the target and the one above it (0: none),
// or both, the smaller first, when they are equally near.
std::vector<int64_t> NearestOf(int64_t target, int64_t below, int64_t above);

// One target's search: CompleteSearch(numbers).Solve(target), the target
// checked first.
CompleteResult SolveComplete(std::span<const int32_t> numbers, int64_t target);

} // namespace solver
