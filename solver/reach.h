// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every value each subset of up to six numbers reaches, by any expression in
// which each number is used at most once and every intermediate result is a
// positive whole number. This is what the complete search (complete.h) and
// the census (census.h) are built on.
//
// Two rules keep the tables small without losing a value: nothing is
// multiplied or divided by 1 (the value is already reachable without it), and
// subsets holding the same numbers (a board deals each small number twice)
// share one table.

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "solver/valueset.h"

namespace solver {

// The flags kept with each value: how the value can be made at the top.
inline constexpr uint8_t kAsTerm = 1;   // a single number, or a product or quotient
inline constexpr uint8_t kAsFactor = 2; // a single number, or a sum or difference
inline constexpr uint8_t kAsAny = kAsTerm | kAsFactor;

// Results above this are not allowed, so no arithmetic can overflow. Six
// board tiles multiply to under a billion; only numbers far beyond a board's
// come near it.
inline constexpr int64_t kLargestValue = INT64_MAX / 4;

// Calls f(result, flag) for each operation allowed on a and b (both at least
// 1): a + b, the larger minus the smaller when they differ, a x b when
// neither is 1, and the larger over the smaller when that divides exactly
// and the smaller is not 1.
template <typename F> inline void ForEachResult(int64_t a, int64_t b, F &&f)
{
    const int64_t low = a < b ? a : b;
    const int64_t high = a < b ? b : a;
    if (a + b <= kLargestValue) {
        f(a + b, kAsFactor);
    }
    if (high != low) {
        f(high - low, kAsFactor);
    }
    if (low != 1) {
        int64_t product = 0;
        if (!__builtin_mul_overflow(a, b, &product) && product <= kLargestValue) {
            f(product, kAsTerm);
        }
        if (high % low == 0) {
            f(high / low, kAsTerm);
        }
    }
}

// For every subset of numbers (as a bit mask over their indexes), the subset
// holding the same numbers from the first copies of each: for {10, 10, 3},
// {0, 2} and {1, 2} are both represented by {0, 2}. A representative is
// never above its subset.
std::array<unsigned, 64> Representatives(std::span<const int32_t> numbers);

// Calls f(left, right) once for each way of splitting mask into two
// non-empty parts, up to parts that hold the same numbers (by their
// representatives).
template <typename F> void ForEachSplit(const std::array<unsigned, 64> &representative, unsigned mask, F &&f)
{
    const unsigned low = mask & -mask;
    std::array<uint16_t, 32> seen{};
    int seenCount = 0;
    for (unsigned left = (mask - 1) & mask; left != 0; left = (left - 1) & mask) {
        if ((left & low) == 0) {
            continue;
        }
        const unsigned right = mask ^ left;
        const auto key = static_cast<uint16_t>(representative[left] << 6 | representative[right]);
        bool repeated = false;
        for (int k = 0; k < seenCount && !repeated; ++k) {
            repeated = seen[k] == key;
        }
        if (repeated) {
            continue;
        }
        seen[seenCount++] = key;
        f(left, right);
    }
}

class ReachTable
{
public:
    // One to six numbers, each at least 1 and at most kLargestValue;
    // anything else throws std::invalid_argument.
    explicit ReachTable(std::span<const int32_t> numbers);

    int Count() const { return count_; }
    unsigned Whole() const { return (1u << count_) - 1; }
    int32_t Number(int index) const { return numbers_[index]; }

    // The subset holding the same numbers as mask that shares its table.
    unsigned Representative(unsigned mask) const { return representative_[mask]; }

    // The values of a subset other than the whole set, which is never
    // stored: callers want it for one target or one range at a time.
    const ValueSet &Values(unsigned mask) const { return sets_[representative_[mask]]; }

    // Calls f(left, right) once for each way of splitting mask into two
    // non-empty parts, up to parts holding the same numbers.
    template <typename F> void ForEachSplit(unsigned mask, F &&f) const
    {
        solver::ForEachSplit(representative_, mask, f);
    }

    // Calls f(value) for every result of a last operation over the whole set
    // (a value may come more than once).
    template <typename F> void ForEachWholeValue(F &&f) const
    {
        ForEachSplit(Whole(), [&](unsigned left, unsigned right) {
            for (const ValueSet::Entry &a : Values(left).Entries()) {
                for (const ValueSet::Entry &b : Values(right).Entries()) {
                    ForEachResult(a.value, b.value, [&](int64_t v, uint8_t) { f(v); });
                }
            }
        });
    }

private:
    int count_ = 0;
    std::array<int32_t, 6> numbers_{};
    std::array<unsigned, 64> representative_{};
    std::array<ValueSet, 64> sets_;
};

} // namespace solver
