// SPDX-License-Identifier: GPL-3.0-or-later
// The deal, the pick rule, the sort and the target roll's values.
#include "core/board.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> RowValues(const Board &tags, int first, int count)
{
    std::vector<int> values;
    for (int i = first; i < first + count; ++i)
        values.push_back(tags[i]);
    std::sort(values.begin(), values.end());
    return values;
}

TEST(RandomGenerator, QuickReseedsFromTheClockNeverRepeat)
{
    RandomGenerator random;
    // The first two values after each reseed: 64 bits, so that 2000 seeds
    // that differ give 2000 different pairs (two of 2000 single 32-bit
    // values are alike about once in 2000 runs).
    std::set<std::pair<double, double>> firsts;
    for (int i = 0; i < 2000; ++i) {
        random.Randomize();
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r * 10, 10.0);
        ASSERT_LT(r, 1.0);
        firsts.insert({r, random.Next()});
    }
    EXPECT_EQ(firsts.size(), 2000u);
}

TEST(DealBoard, EveryDealHoldsEachNumberOncePerRow)
{
    uint64_t seed = 1;
    RandomGenerator random([&seed] { return seed++; });
    const std::vector<int> smalls{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> larges{25, 50, 75, 100};
    // How often each tile got each number: every row must be a uniform
    // permutation, so each count is near deals / row length.
    std::map<std::pair<int, int>, int> seen;
    constexpr int kDeals = 20000;
    Board tags;
    for (int deal = 0; deal < kDeals; ++deal) {
        DealBoard(tags, random);
        ASSERT_EQ(RowValues(tags, 0, 10), smalls) << "deal " << deal;
        ASSERT_EQ(RowValues(tags, 10, 10), smalls) << "deal " << deal;
        ASSERT_EQ(RowValues(tags, 20, 4), larges) << "deal " << deal;
        for (int tile = 0; tile < kTileCount; ++tile)
            ++seen[{tile, tags[tile]}];
    }
    for (const auto &[tileValue, count] : seen) {
        const double expected = tileValue.first < kFirstLargeTile ? kDeals / 10.0 : kDeals / 4.0;
        EXPECT_NEAR(count, expected, expected * 0.12)
            << "tile " << tileValue.first << " value " << tileValue.second;
    }
    EXPECT_EQ(seen.size(), 20u * 10 + 4 * 4);
}

TEST(DealBoard, ReseedsBeforeEachSmallRow)
{
    // With a seed source that always gives the same seed, re-seeding before
    // the second row makes it repeat the first.
    RandomGenerator random([] { return uint64_t{42}; });
    Board tags;
    DealBoard(tags, random);
    EXPECT_TRUE(std::equal(tags.begin(), tags.begin() + 10, tags.begin() + 10));
}

// Picks by tile value: small numbers by the tile of the first row holding
// them (the second row for a repeat), large numbers from the large row.
struct PickCase
{
    std::vector<int> picks;
    std::vector<int> slotsBeforeSort; // slot 0 to 5
    std::vector<int32_t> sorted;      // ChosenNumbers after the sort
};

// Test names and failure messages show the picks, not the case's bytes.
std::string PicksText(const PickCase &c, const char *separator)
{
    std::string text;
    for (int value : c.picks) {
        text += (text.empty() ? "" : separator) + std::to_string(value);
    }
    return text;
}

void PrintTo(const PickCase &c, std::ostream *os)
{
    *os << "picks " << PicksText(c, " ");
}

class PickRule : public ::testing::TestWithParam<PickCase>
{
};

TEST_P(PickRule, FillsSmallsFromTheRightAndLargesFromTheLeft)
{
    const PickCase &c = GetParam();
    std::array<bool, kSlotCount> free;
    free.fill(true);
    std::vector<int> slots(kSlotCount, 0);
    std::vector<int32_t> chosen{0};
    std::set<int> smallsTaken;
    for (int value : c.picks) {
        int tile = value > 10 ? kFirstLargeTile + value / 25 - 1 : value - 1;
        if (value <= 10 && !smallsTaken.insert(value).second)
            tile += 10;
        const std::optional<int> slot = SlotForPick(tile, free);
        ASSERT_TRUE(slot);
        free[*slot] = false;
        slots[*slot] = value;
        chosen.push_back(value);
    }
    EXPECT_EQ(slots, c.slotsBeforeSort);
    SortLargestFirst(chosen);
    EXPECT_EQ(chosen, c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Games, PickRule,
    ::testing::Values(PickCase{{7, 100, 3, 25, 10, 5}, {100, 25, 5, 10, 3, 7}, {100, 25, 10, 7, 5, 3, 0}},
                      PickCase{{50, 1, 75, 2, 100, 8}, {50, 75, 100, 8, 2, 1}, {100, 75, 50, 8, 2, 1, 0}},
                      PickCase{{7, 7, 1, 2, 3, 4}, {4, 3, 2, 1, 7, 7}, {7, 7, 4, 3, 2, 1, 0}},
                      PickCase{{25, 50, 75, 100, 1, 2}, {25, 50, 75, 100, 2, 1}, {100, 75, 50, 25, 2, 1, 0}}),
    [](const ::testing::TestParamInfo<PickCase> &info) { return "Picks_" + PicksText(info.param, "_"); });

TEST(PickRule, NoSlotWhenAllAreTaken)
{
    std::array<bool, kSlotCount> free{};
    EXPECT_FALSE(SlotForPick(3, free));
    EXPECT_FALSE(SlotForPick(21, free));
}

TEST(SortLargestFirst, SortsSignedValuesLargestFirst)
{
    std::vector<int32_t> list{3, -7, 0, 2147483647, -2147483647 - 1, 3};
    SortLargestFirst(list);
    EXPECT_EQ(list, (std::vector<int32_t>{2147483647, 3, 3, 0, -7, -2147483647 - 1}));
    std::vector<int32_t> empty;
    SortLargestFirst(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(TargetFromRandom, CoversTheRangeBothEndsIncluded)
{
    const double below1 = 1.0 - 0x1.0p-32; // the generator's largest value
    struct Case
    {
        double r;
        int16_t highest, lowest, want;
    } cases[] = {
        {0.0, 999, 101, 101}, {below1, 999, 101, 999}, {0.5, 999, 101, 550},
        {0.0, 500, 500, 500}, {below1, 500, 500, 500}, // one value only
        {0.0, 400, 500, 500}, {below1, 400, 500, 401}, // highest below lowest
    };
    for (const Case &c : cases)
        EXPECT_EQ(TargetFromRandom(c.r, c.highest, c.lowest), c.want)
            << "r " << c.r << " highest " << c.highest << " lowest " << c.lowest;
}

} // namespace
