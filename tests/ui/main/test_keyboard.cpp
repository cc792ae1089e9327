// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's keyboard goes, read from the game's view.
#include "core/random.h"
#include "ui/main/keyboard.h"

#include <gtest/gtest.h>

// The keyboard's way: after a pick, to the tile nearest the picked one if
// that had it; along the rows and between them by the arrows; back after a
// dialog to what had it while it is still there.
TEST(Keyboard, GoesWhereTheViewSays)
{
    uint64_t seed = 7;
    RandomGenerator random{[&seed] { return seed++; }};
    ManualTimeSource time;
    Game game{GameSettings{}, random, time};
    using To = Focus::To;
    ASSERT_TRUE(game.pickTile(4));
    const GameView &v = game.view();
    EXPECT_EQ(FocusAfterPick(v, 4, Focus{To::Tile, 4}), (Focus{To::Tile, 5}));
    EXPECT_EQ(FocusAfterPick(v, 4, Focus{To::Tile, 9}), (Focus{To::Tile, 9})) << "a picked tile elsewhere";
    EXPECT_EQ(TileToward(v, 3, Direction::Right), 5) << "over the picked tile";
    EXPECT_EQ(TileToward(v, 0, Direction::Left), -1);
    EXPECT_EQ(TileToward(v, 14, Direction::Up), 3) << "the nearest left in the row above";
    EXPECT_EQ(TileToward(v, 17, Direction::Down), 23) << "the large row's nearest";
    EXPECT_EQ(FocusAfterDialog(v, Focus{To::Tile, 4}), (Focus{To::Tile, 5})) << "a tile gone meanwhile";
    EXPECT_EQ(FocusAfterDialog(v, Focus{To::Tile, 7}), (Focus{To::Tile, 7}));
    EXPECT_EQ(FocusAfterDialog(v, Focus{To::Start}), (Focus{To::Tile, 0})) << "START is not offered yet";
    EXPECT_EQ(FocusAfterDialog(v, Focus{}), (Focus{To::Tile, 0}));
}
