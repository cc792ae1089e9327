// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's own answer: the text is read as an expression over the six
// dealt numbers and checked against the game's rules; a valid answer gets
// its value, its distance from the target and its points.
//
// What a text may hold: whole numbers, + and -, x (also written * or ×),
// / (also written ÷), brackets and blanks (spaces, tabs); × and ÷ are read as
// UTF-8. x and / are worked before + and -; operations of the same rank go
// left to right, so 100-10-3 is 87 and 100/10/2 is 5.
//
// The rules: each dealt number is used at most once, and a number dealt
// twice may be used twice; every step's result is a whole number of at least
// 1, so a subtraction stays above 0 and every division is exact.
//
// When a text breaks several rules, the one reported is, in this order:
//   1. a text that is empty or longer than kLongestAnswer characters;
//   2. the first fault in reading it, from the left (a character that has no
//      place in an answer, a missing number or operator, a bracket too many
//      or one not closed, a number too large to be dealt);
//   3. the first number, from the left, that is not dealt or is used more
//      often than dealt;
//   4. the first step that breaks a rule, in the order the steps are worked
//      out: the innermost first, left to right.
// A text over kLongestAnswer characters is refused before it is read, no
// step is worked past kLargestAnswerValue, and neither the reading nor the
// working out recurses, so any text is safe to check.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/complete.h"

namespace solver {

// The longest answer, in characters (code points; an invalid byte counts as
// one). The answer entry takes no more.
inline constexpr std::size_t kLongestAnswer = 200;

// No step of an answer may go above this; a larger result is refused, so no
// arithmetic overflows. The products of every real board are far below it.
inline constexpr int64_t kLargestAnswerValue = 1'000'000'000'000'000;

enum class AnswerFault {
    None,
    Empty,            // nothing but blanks
    TooLong,          // more than kLongestAnswer characters
    UnknownCharacter, // not a digit, operator, bracket or blank
    NumberTooLarge,   // larger than any number that can be dealt
    MissingNumber,    // before or after an operator, or after an opening bracket
    MissingOperator,  // between two numbers, brackets or a number and a bracket
    TooManyClosing,   // a closing bracket without its opening one
    Unclosed,         // an opening bracket never closed
    NotDealt,         // a number that is not one of the six
    UsedTooOften,     // a number used more times than it is dealt
    NotWhole,         // a division with a remainder
    BelowOne,         // a subtraction that reaches 0 or below
    TooLarge,         // a step's result above kLargestAnswerValue
};

// A stretch of the text, in characters from 0: where a fault is.
struct AnswerPlace
{
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const AnswerPlace &) const = default;
};

struct Score
{
    int64_t value = 0;
    int64_t distance = 0; // from the target
    int points = 0;
    bool operator==(const Score &) const = default;
};

// What a fault's message names, as values, so that the window can word it
// in the player's language; AnswerCheck::Message() words it in English.
struct FaultValues
{
    // What the message is about, as typed (a number of more than 12 digits by
    // its first 12 and "..."): the character of UnknownCharacter (empty for
    // one that cannot be shown as it is: anything but printable ASCII), the
    // number of NumberTooLarge, NotDealt and UsedTooOften, the number,
    // operator or bracket that a number is missing before or after, and the
    // first of the two that an operator is missing between.
    std::string named;
    // MissingOperator: the second of the two.
    std::string next;
    // MissingNumber: the number is missing before `named`, at the start,
    // rather than after it.
    bool before = false;
    // NotWhole, BelowOne and TooLarge: the step, its operator as typed.
    int64_t left = 0;
    std::string op;
    int64_t right = 0;
    // TooLong: the most characters an answer may have; Unclosed: how many
    // brackets are not closed; TooLarge: the largest value a step may reach.
    int64_t count = 0;

    bool operator==(const FaultValues &) const = default;
};

struct AnswerCheck
{
    AnswerFault fault = AnswerFault::None;
    FaultValues values; // what the message names
    AnswerPlace place;  // where the fault is: a number, an operation, a character
    Score score;        // of a valid answer
    // The dealt numbers (in the order given) that the text's numbers take,
    // left to right, each the first free one of its value: what an entry
    // shows as used. Filled as far as the text reads, even when it breaks a
    // rule, so that an answer being built shows its numbers.
    std::array<bool, 6> used{};

    bool Valid() const { return fault == AnswerFault::None; }
    bool operator==(const AnswerCheck &) const = default;
    // The broken rule and its place in English, as tarrowin-solve --check
    // prints it ("75 / 2 is not a whole number"); empty when valid.
    std::string Message() const;
};

// Checks an answer to a game. numbers: the six dealt numbers, each from 1 to
// 2147483647, in any order; target at least 1. Anything else throws
// std::invalid_argument; every text is accepted.
AnswerCheck CheckAnswer(std::string_view text, const std::array<int32_t, 6> &numbers, int32_t target);

// One operation of an answer as it is worked out. An operand is one of the
// dealt numbers, by its place among them (0 to 5), or the result of an
// earlier operation (kDealtCount plus that operation's index).
inline constexpr int kDealtCount = 6;
struct AnswerOperation
{
    int left = 0;
    char op = '+'; // '+', '-', 'x' or '/'
    int right = 0;
    int64_t value = 0;
    bool operator==(const AnswerOperation &) const = default;
};

// The rank of an operator in the order an answer is worked out: x and /
// (2) before + and - (1).
int OperatorRank(char op);
// The sign an operator is shown with, as a player reads it (UTF-8): +, the
// minus sign, × and ÷.
const char *OperatorSign(char op);

// One step of two values (each from 1 to kLargestAnswerValue) under the
// game's rules: its result, or the rule it breaks (BelowOne, NotWhole or
// TooLarge) with the values its message names, the operator shown as
// `shownOp`. The checker works every operation of an answer out with it,
// and the working every step.
struct StepOutcome
{
    int64_t value = 0;
    AnswerFault fault = AnswerFault::None;
    FaultValues values; // of a fault
};
StepOutcome WorkStep(int64_t left, char op, int64_t right, std::string_view shownOp);

// The operations of a valid answer in the order they are worked out (the
// innermost first, left to right), its numbers taking the dealt ones as the
// check does (each the first free one of its value); nothing for a text that
// is not a valid answer. A valid answer of one number has none.
std::optional<std::vector<AnswerOperation>> OperationsOf(std::string_view text,
                                                         const std::array<int32_t, 6> &numbers);

// Points by distance from the target: 10 for the target itself, 7 for 1 to 5
// away, 5 for 6 to 10 away, 0 beyond.
int PointsFor(int64_t distance);

Score ScoreFor(int64_t value, int64_t target);

// "You reached 223 exactly: 10 points", "You reached 225, 2 away: 7 points":
// the result in English, as tarrowin-solve --check prints it.
std::string ResultLine(const Score &score);

// What the complete search can do for a game, in one line of English, as
// tarrowin-solve --check --full prints it (the window words the values itself):
// "The target can be reached exactly: (25+2)x8" with one answer of the
// fewest numbers, or, when nothing reaches it, "Nothing reaches 968; the
// nearest is 81 (887 away): (((2+1)x(2+1))x3)x3", or with two values equally
// near, "Nothing reaches 68; the nearest are 64 and 72 (4 away): A and B".
std::string BestPossibleLine(const CompleteResult &result, int64_t target);

// Runs the complete search and describes its result. It touches nothing
// shared, so it may run on any thread. The arguments are those of
// SolveComplete, which throws std::invalid_argument for others.
std::string BestPossible(std::span<const int32_t> numbers, int64_t target);

} // namespace solver
