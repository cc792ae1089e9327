// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One arithmetic step of the answer search: which operations are allowed on
// two values, what they give and how the result is written.
//
// Every value the search works with is at least 1, so 0 marks an operation
// that is not allowed. Subtraction and division never give a value below 1:
// they take the smaller operand from (or into) the larger, and division must
// be exact. Nothing is multiplied or divided by 1, since that only repeats a
// value already seen.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace solver {

// Operator codes, in the order the search tries them.
inline constexpr int kAdd = 1;
inline constexpr int kSubtract = 2;
inline constexpr int kMultiply = 3;
inline constexpr int kDivide = 4;

// The value of one operation and whether its text puts the right operand
// first (a smaller left operand under subtraction or division).
struct Outcome
{
    int32_t value; // 0: not allowed
    bool reversed;
};

// a and b are at least 1. A sum or product that does not fit in 32 bits is
// not allowed either: numbers outside the board's range could produce one,
// and a wrapped value would be a wrong answer.
template <int Op> inline Outcome Combine(int32_t a, int32_t b)
{
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    if constexpr (Op == kAdd) {
        const int64_t sum = int64_t{a} + b;
        return {sum <= kLargest ? static_cast<int32_t>(sum) : 0, false};
    } else if constexpr (Op == kSubtract) {
        return a > b ? Outcome{a - b, false} : Outcome{b - a, true};
    } else if constexpr (Op == kMultiply) {
        if (a == 1 || b == 1) {
            return {0, false};
        }
        const int64_t product = int64_t{a} * b;
        return {product <= kLargest ? static_cast<int32_t>(product) : 0, false};
    } else {
        static_assert(Op == kDivide);
        // a divisible by 1 rules the division out entirely; the reversed
        // form is only tried when a does not divide by b.
        if (a >= b) {
            return {b != 1 && a % b == 0 ? a / b : 0, false};
        }
        return {a != 1 && b % a == 0 ? b / a : 0, true};
    }
}

inline Outcome Combine(int32_t a, int32_t b, int op)
{
    switch (op) {
    case kAdd:
        return Combine<kAdd>(a, b);
    case kSubtract:
        return Combine<kSubtract>(a, b);
    case kMultiply:
        return Combine<kMultiply>(a, b);
    case kDivide:
        return Combine<kDivide>(a, b);
    default:
        return {0, false};
    }
}

// The number of operators allowed on (a, b), a and b at least 1: the rules
// of Combine in a form without branches, for the last chain level, where
// results are only counted and compared.
inline int AllowedCount(int32_t a, int32_t b)
{
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    const int32_t low = a < b ? a : b;
    const int32_t high = a < b ? b : a;
    const bool factor = low != 1;
    return (int64_t{a} + b <= kLargest) + (a != b) + (factor & (int64_t{a} * b <= kLargest)) +
           (factor & (high % low == 0));
}

// False when no operator can take a and b to target; true when one might.
// Multiplications stand in for the divisions, so it is cheap enough to
// decide whether the exact operators need trying at all.
inline bool MayReach(int32_t a, int32_t b, int64_t target)
{
    const int64_t l = a;
    const int64_t r = b;
    return (l + r == target) | (l - r == target) | (r - l == target) | (l * r == target) | (l == target * r) |
           (r == target * l);
}

// The sign written for an operator: + - x /.
inline char OperatorSign(int op)
{
    constexpr char kSigns[] = {'?', '+', '-', 'x', '/'};
    return kSigns[op >= kAdd && op <= kDivide ? op : 0];
}

// "(" left op right ")", or "(" right op left ")" when reversed; the
// multiplication sign is the letter x and there are no spaces.
std::string OperationText(std::string_view left, std::string_view right, int op, bool reversed);

// An operation with its texts: the value (0 when not allowed) and the text
// of the result. When the operation is not allowed the text is leftText
// unchanged. An empty rightText stands for the decimal form of b.
struct Operation
{
    int32_t value;
    std::string text;
};
Operation ApplyOperation(int32_t a, int32_t b, int op, std::string_view leftText, std::string_view rightText);

} // namespace solver
