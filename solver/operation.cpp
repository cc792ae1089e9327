// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/operation.h"

namespace solver {

std::string OperationText(std::string_view left, std::string_view right, int op, bool reversed)
{
    const std::string_view first = reversed ? right : left;
    const std::string_view second = reversed ? left : right;
    std::string text;
    // The 3 covers the two brackets and the one-character sign, so the appends below fit without
    // growing the string.
    text.reserve(first.size() + second.size() + 3);
    text += '(';
    text += first;
    text += OperatorSign(op);
    text += second;
    text += ')';
    return text;
}

Operation ApplyOperation(int32_t a, int32_t b, int op, std::string_view leftText, std::string_view rightText)
{
    const Outcome o = Combine(a, b, op);
    if (o.value == 0) {
        return {0, std::string(leftText)};
    }
    const std::string right = rightText.empty() ? std::to_string(b) : std::string(rightText);
    // With a = 3, b = 10 and kSubtract, Combine gives 7 with reversed set, so the text becomes
    // (10-3) and not (3-10).
    return {o.value, OperationText(leftText, right, op, o.reversed)};
}

} // namespace solver
