// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second, deliberately plain model of the answer search for the tests to
// compare with: the running text of every operation is built as it goes,
// lists grow one entry at a time and answers are looked up by a linear scan.
// It is slow, and has none of the shortcuts of the real search (stored
// operator codes instead of texts, the last chain level never stored, the
// count kept aside between check points), which is what it is there to check.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

struct Trace
{
    std::vector<std::string> answers; // the answer list afterwards
    int32_t combinations = 0;
    bool stopped = false;
    int yields = 0;
    std::vector<int32_t> progress; // the count at every progress display
};

// Runs one search on numbers (largest first) for target. A stop is requested
// during yield number stopAtYield (counting from 1; 0: never). The answer
// list starts as `listed`.
Trace Run(const std::array<int32_t, 6> &numbers, int32_t target, int stopAtYield = 0,
          std::vector<std::string> listed = {});

} // namespace reference
