// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/reachable.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "solver/census.h"
#include "solver/reach.h"
#include "solver/solver.h"

namespace solver {

namespace {

// The census is written for board tiles: six of them never come near an
// overflow.
bool BoardTiles(const Board &numbers)
{
    return std::all_of(numbers.begin(), numbers.end(), [](int32_t n) { return n <= 100; });
}

// Marks reached[t - lowest] for every target t of [lowest, highest] that the
// complete search reaches, skipping [skipLow, skipHigh].
void MarkCompleteTargets(const Board &numbers, int32_t lowest, int32_t highest, int32_t skipLow,
                         int32_t skipHigh, std::vector<char> &reached)
{
    const ReachTable table(numbers);
    auto mark = [&](int64_t v) {
        // Compared as 64-bit values before the cast, because v can be far larger than any target.
        // A skip range of 1 to 0 skips nothing.
        if (v >= lowest && v <= highest && (v < skipLow || v > skipHigh)) {
            reached[static_cast<std::size_t>(v - lowest)] = 1;
        }
    };
    // Proper subsets count too, as an answer need not use all six numbers. Subsets holding the
    // same numbers share a table, so only the representative's is read.
    for (unsigned mask = 1; mask < table.Whole(); ++mask) {
        if (table.Representative(mask) == mask) {
            for (const ValueSet::Entry &e : table.Values(mask).Entries()) {
                mark(e.value);
            }
        }
    }
    // The table keeps no values for the whole set, so its last operations are run here, after the
    // smaller subsets.
    table.ForEachWholeValue(mark);
}

bool GameSearchFinds(const Board &numbers, int32_t target)
{
    Solver search;
    HeadlessHost host;
    search.SolveTarget(numbers, target, host);
    return host.AnswerCount() > 0;
}

} // namespace

std::vector<int32_t> ReachableTargets(std::span<const int32_t> numbers, int16_t lowest, int16_t highest,
                                      TargetSearch search)
{
    if (numbers.size() != 6 || std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; })) {
        throw std::invalid_argument("ReachableTargets needs six numbers of at least 1");
    }
    Board sorted{};
    std::copy(numbers.begin(), numbers.end(), sorted.begin());
    // Larger numbers first, the order the pair search works in: it tests the leading number of
    // each pair. Sorting also makes the result independent of the caller's order.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());

    const int32_t low = std::max<int32_t>(lowest, 1);
    // Held in 32 bits so that the loop over t can step past a highest of 32767 and end.
    const int32_t high = highest;
    std::vector<int32_t> targets;
    // Must come before reached is sized, since high - low + 1 could be negative here.
    if (high < low) {
        return targets;
    }

    // The part of the range the census covers, if any.
    int32_t censusLow = std::max(low, kFirstTarget);
    int32_t censusHigh = std::min(high, kLastTarget);
    // Either condition turns the census off by setting the empty range 1 to 0. As low is at least
    // 1, no target then falls inside it, and the table below covers the whole range.
    if (!BoardTiles(sorted) || censusLow > censusHigh) {
        censusLow = 1;
        censusHigh = 0;
    }
    TargetSet census;
    if (censusLow <= censusHigh) {
        census = search == TargetSearch::Complete ? CompleteTargets(sorted) : TwoShapeTargets(sorted);
    }

    std::vector<char> reached(static_cast<std::size_t>(high - low + 1), 0);
    // The table is built only when some target lies outside the census part; otherwise the census
    // alone decides.
    if (censusLow != low || censusHigh != high) {
        MarkCompleteTargets(sorted, low, high, censusLow, censusHigh, reached);
    }
    for (int32_t t = low; t <= high; ++t) {
        const std::size_t k = static_cast<std::size_t>(t - low);
        if (t >= censusLow && t <= censusHigh) {
            // MarkCompleteTargets left these entries at 0, so the census sets them alone. Its
            // index 0 is kFirstTarget, not low.
            reached[k] = census[static_cast<std::size_t>(t - kFirstTarget)];
        } else if (reached[k] && search == TargetSearch::TwoShape) {
            // What the game's search finds, the complete search reaches.
            reached[k] = GameSearchFinds(sorted, t);
        }
        if (reached[k]) {
            targets.push_back(t);
        }
    }
    return targets;
}

} // namespace solver
