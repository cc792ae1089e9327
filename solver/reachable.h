// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The targets of a range that six numbers can make, for a target roll that
// only draws those: every target the complete search (complete.h) lists an
// answer for, or only those the game's two-shape search (solver.h) does.
//
// Board tiles over the census's targets (census.h) are worked out for all
// targets at once, in well under a millisecond. Any other target (below or
// above that range, or numbers larger than a board's) is checked on its
// own: the complete search's values come from one table of everything the
// numbers make, and each target those reach is then searched with the
// game's search when that is asked for (about half a millisecond each).

#include <cstdint>
#include <span>
#include <vector>

namespace solver {

enum class TargetSearch {
    Complete, // the complete search reaches the target
    TwoShape, // the game's own search lists an answer for it
};

// The targets t with lowest <= t <= highest that `search` reaches with
// `numbers`, in increasing order. numbers: six numbers, each at least 1, in
// any order; anything else throws std::invalid_argument. Targets below 1 are
// never reached; an empty range gives none.
std::vector<int32_t> ReachableTargets(std::span<const int32_t> numbers, int16_t lowest, int16_t highest,
                                      TargetSearch search);

} // namespace solver
