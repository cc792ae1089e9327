// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

#include "core/random.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Draws the digits of `digits` without replacement, one per tile from
// `first`, the last tile getting the one digit left; each tile's number is
// the digit's value times `scale`, a 0 digit standing for 10.
void DealRow(Board &board, int first, int count, std::string digits, int scale, RandomGenerator &random)
{
    auto number = [scale](char digit) { return (digit == '0' ? 10 : digit - '0') * scale; };
    for (int i = first; i < first + count - 1; ++i) {
        const auto p =
            static_cast<std::size_t>(std::floor(random.Next() * static_cast<double>(digits.size())));
        board[i] = number(digits[p]);
        digits.erase(p, 1);
    }
    board[first + count - 1] = number(digits[0]);
}

} // namespace

void DealBoard(Board &board, RandomGenerator &random)
{
    random.Randomize();
    DealRow(board, 0, 10, "1234567890", 1, random);
    random.Randomize();
    DealRow(board, 10, 10, "1234567890", 1, random);
    DealRow(board, kFirstLargeTile, 4, "1234", 25, random);
}

std::optional<int> SlotForPick(int tile, const std::array<bool, kSlotCount> &slotFree)
{
    if (tile < kFirstLargeTile) {
        for (int slot = kSlotCount - 1; slot >= 0; --slot)
            if (slotFree[slot])
                return slot;
    } else {
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (slotFree[slot])
                return slot;
    }
    return std::nullopt;
}

void SortLargestFirst(std::vector<int32_t> &list)
{
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[i] < list[j])
                std::swap(list[i], list[j]);
}

int16_t TargetFromRandom(double r, int16_t highest, int16_t lowest)
{
    const auto span = static_cast<int16_t>(highest - lowest + 1);
    return static_cast<int16_t>(std::floor(r * span + lowest));
}
