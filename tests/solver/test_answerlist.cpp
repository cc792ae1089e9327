// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "solver/answerlist.h"

namespace {

// Appends near-identical texts to one list and checks that just an exact repeat is refused, so a
// capital X or a trailing space makes another text. Clear must also forget earlier texts, so one
// can be appended again.
TEST(AnswerList, KeepsFirstFoundOrderAndEachTextOnce)
{
    solver::AnswerList list;
    EXPECT_TRUE(list.Append("(9+2)x10"));
    EXPECT_TRUE(list.Append("2x3"));
    EXPECT_FALSE(list.Append("(9+2)x10"));
    EXPECT_TRUE(list.Append("2X3")); // exact comparison: another text
    EXPECT_TRUE(list.Append("2x3 "));
    EXPECT_THAT(list.Entries(), ::testing::ElementsAre("(9+2)x10", "2x3", "2X3", "2x3 "));
    EXPECT_TRUE(list.Contains("2x3"));
    EXPECT_FALSE(list.Contains("2x"));

    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_FALSE(list.Contains("2x3"));
    EXPECT_TRUE(list.Append("2x3"));
}

} // namespace
