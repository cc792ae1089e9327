// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled calibration table: every game of the census once, in the
// scale's order, and its sample boards as its tool works them out today.

#include <gtest/gtest.h>

#include <string>

#include "solver/census.h"
#include "solver/rating.h"
#include "solver/ratingtable.h"
#include "tests/support/runprogram.h"

namespace {

using solver::RatingKey;
using solver::RatingRow;

// The rows in the scale's order, each key once and of a game the census
// holds: targets from 101 to 999 need two numbers at least.
int64_t CheckedGames(std::span<const RatingRow> rows)
{
    int64_t games = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const RatingKey &key = rows[k].key;
        if (key.fewestNumbers > 0) {
            EXPECT_TRUE(key.fewestNumbers >= 2 && key.fewestNumbers <= 6 && key.answers >= 1 &&
                        key.distance == 0)
                << "row " << k;
        } else {
            EXPECT_TRUE(key.answers == 0 && key.distance >= 1) << "row " << k;
        }
        EXPECT_GE(rows[k].games, 1) << "row " << k;
        if (k > 0) {
            EXPECT_TRUE(solver::Easier(rows[k - 1].key, key)) << "row " << k;
        }
        games += rows[k].games;
    }
    return games;
}

TEST(RatingTable, HoldsEveryGameOfTheCensusOnceInOrder)
{
    const std::span<const RatingRow> census = solver::CensusRatingRows();
    EXPECT_EQ(CheckedGames(census), 13243 * solver::kTargetCount);
    EXPECT_EQ(13243 * solver::kTargetCount, 11905457);

    ASSERT_FALSE(solver::SampleBoards().empty());
    for (const solver::SampleBoard &sample : solver::SampleBoards()) {
        EXPECT_EQ(CheckedGames(sample.rows), solver::kTargetCount);
        // A board's games are among the census's.
        for (const RatingRow &row : sample.rows) {
            const auto in = std::find_if(census.begin(), census.end(),
                                         [&](const RatingRow &c) { return c.key == row.key; });
            ASSERT_NE(in, census.end());
            EXPECT_GE(in->games, row.games);
        }
    }
}

// The table's tool run afresh on the sample boards alone must give the rows
// the table holds for them: otherwise what rates the games has changed
// since the table was made, and it must be rebuilt (docs/rating.md).
TEST(RatingTable, SampleBoardsAreWhatItsToolMakesToday)
{
    std::string compiled;
    for (const solver::SampleBoard &sample : solver::SampleBoards()) {
        compiled += "board";
        for (int32_t n : sample.board) {
            compiled += " " + std::to_string(n);
        }
        compiled += "\n";
        for (const RatingRow &row : sample.rows) {
            compiled += std::to_string(row.key.fewestNumbers) + " " + std::to_string(row.key.answers) + " " +
                        std::to_string(row.key.distance) + " " + std::to_string(row.games) + "\n";
        }
    }
    const ProgramResult fresh = RunProgram(TARROWIN_RATING_TABLE_PATH, {"--samples"});
    EXPECT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.err, "");
    EXPECT_EQ(fresh.out, compiled);
}

} // namespace
