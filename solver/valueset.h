// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A set of positive values with a few flag bits each, for the per-subset
// tables of the complete search and the census. Values are kept in a plain
// list in the order added, so walking them is a walk over contiguous memory;
// lookups and repeats go through an open-addressing table of indexes into
// that list, so a subset of thousands of values is never sorted.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

class ValueSet
{
public:
    struct Entry
    {
        int64_t value;
        uint8_t flags;
    };

    // Empties the set and sizes the table for about `expected` values.
    void Reset(std::size_t expected)
    {
        entries_.clear();
        entries_.reserve(expected);
        std::size_t capacity = 16;
        while (capacity < 2 * expected) {
            capacity *= 2;
        }
        slots_.assign(capacity, 0);
        SetMask();
    }

    // Adds value (at least 1) with flags, or adds flags to a value present.
    void Add(int64_t value, uint8_t flags)
    {
        std::size_t slot = Slot(value);
        while (uint32_t index = slots_[slot]) {
            Entry &e = entries_[index - 1];
            if (e.value == value) {
                e.flags |= flags;
                return;
            }
            slot = (slot + 1) & mask_;
        }
        entries_.push_back({value, flags});
        slots_[slot] = static_cast<uint32_t>(entries_.size());
        if (2 * entries_.size() > slots_.size()) [[unlikely]] {
            Grow();
        }
    }

    // The flags of value; 0 when it is not in the set.
    uint8_t Flags(int64_t value) const
    {
        std::size_t slot = Slot(value);
        while (uint32_t index = slots_[slot]) {
            const Entry &e = entries_[index - 1];
            if (e.value == value) {
                return e.flags;
            }
            slot = (slot + 1) & mask_;
        }
        return 0;
    }

    const std::vector<Entry> &Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }

private:
    std::size_t Slot(int64_t value) const
    {
        // Fibonacci hashing: the top bits of the product are the well mixed ones.
        return static_cast<std::size_t>((static_cast<uint64_t>(value) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void SetMask()
    {
        mask_ = slots_.size() - 1;
        shift_ = 64;
        for (std::size_t c = slots_.size(); c > 1; c /= 2) {
            --shift_;
        }
    }

    [[gnu::noinline]] void Grow()
    {
        slots_.assign(slots_.size() * 2, 0);
        SetMask();
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            std::size_t slot = Slot(entries_[k].value);
            while (slots_[slot] != 0) {
                slot = (slot + 1) & mask_;
            }
            slots_[slot] = static_cast<uint32_t>(k + 1);
        }
    }

    std::vector<Entry> entries_;
    std::vector<uint32_t> slots_ = std::vector<uint32_t>(16, 0);
    std::size_t mask_ = 15;
    int shift_ = 60;
};

} // namespace solver
