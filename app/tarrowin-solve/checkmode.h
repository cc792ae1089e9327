// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarrowin-solve --check: a player's answer to a game, checked and scored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace solvecli {

struct CheckOutput
{
    int status = 0;  // 0: a valid answer; 1: it breaks a rule
    std::string out; // for standard output
    std::string err; // for standard error, without the program's name: the broken rule and its place
};

// The result line of a valid answer, or the broken rule; with full, also
// the line that says what the best possible answer is.
CheckOutput RunCheck(std::string_view answer, const std::array<int32_t, 6> &numbers, int32_t target,
                     bool full);

} // namespace solvecli
