// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/reach.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace solver {

std::array<unsigned, 64> Representatives(std::span<const int32_t> numbers)
{
    // Capped at six so that each mask stays below 64, the size of result; numbers past the sixth
    // are ignored.
    const int count = static_cast<int>(std::min<std::size_t>(numbers.size(), 6));
    std::array<unsigned, 64> result{};
    for (unsigned mask = 0; mask < (1u << count); ++mask) {
        unsigned representative = 0;
        for (int k = 0; k < count; ++k) {
            if ((mask >> k & 1) == 0) {
                continue;
            }
            // The first copy of numbers[k] not yet taken.
            for (int j = 0; j < count; ++j) {
                // A free copy is always found at j <= k: the copies already taken number no more
                // than the equal numbers before k. This is what keeps a representative from
                // exceeding its mask.
                if (numbers[j] == numbers[k] && (representative >> j & 1) == 0) {
                    representative |= 1u << j;
                    break;
                }
            }
        }
        result[mask] = representative;
    }
    return result;
}

ReachTable::ReachTable(std::span<const int32_t> numbers)
{
    // Checked before anything is stored, since numbers_ has six slots and the masks six bits.
    if (numbers.empty() || numbers.size() > 6) {
        throw std::invalid_argument("ReachTable needs one to six numbers");
    }
    count_ = static_cast<int>(numbers.size());
    for (int k = 0; k < count_; ++k) {
        if (numbers[k] < 1) {
            throw std::invalid_argument("ReachTable needs numbers of at least 1");
        }
        numbers_[k] = numbers[k];
    }

    representative_ = Representatives(numbers);

    // A representative is never above its subset, so counting up builds
    // every part before the subsets made from it.
    for (unsigned mask = 1; mask < Whole(); ++mask) {
        // Values() looks a subset up through its representative, so a table under any other mask
        // would never be read.
        if (representative_[mask] != mask) {
            continue;
        }
        ValueSet &set = sets_[mask];
        if (std::has_single_bit(mask)) {
            set.Reset(1);
            set.Add(numbers_[std::countr_zero(mask)], kAsAny);
            continue;
        }
        std::size_t expected = 0;
        ForEachSplit(mask, [&](unsigned left, unsigned right) {
            // An estimate, not a bound: for {2, 3} it comes to 2, while the operations give 5, 1
            // and 6.
            expected += Values(left).Size() * Values(right).Size() * 2;
        });
        set.Reset(expected);
        // Both parts are smaller than mask, so their tables are finished, and neither is the set
        // being filled while they are read.
        ForEachSplit(mask, [&](unsigned left, unsigned right) {
            for (const ValueSet::Entry &a : Values(left).Entries()) {
                for (const ValueSet::Entry &b : Values(right).Entries()) {
                    // One value can arrive under different flags: 2+2 gives 4 as kAsFactor, then
                    // 2x2 gives 4 as kAsTerm.
                    ForEachResult(a.value, b.value, [&](int64_t v, uint8_t flag) { set.Add(v, flag); });
                }
            }
        });
    }
}

} // namespace solver
