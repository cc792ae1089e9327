// SPDX-License-Identifier: GPL-3.0-or-later
// The working by steps: steps taken and refused by the game's rules, undo
// and clear, the value nearest the target among those left, and one answer
// written both ways (its text's steps, and the steps' text back).
#include "solver/working.h"

#include <gtest/gtest.h>

namespace {

using solver::AnswerFault;
using solver::Working;

constexpr std::array<int32_t, 6> kNumbers{100, 50, 8, 7, 5, 2};
constexpr int N = solver::kDealtCount; // the id of the first step's result

TEST(Working, StepsAreTakenOrRefusedByTheRules)
{
    struct Case
    {
        int left;
        char op;
        int right;
        AnswerFault refused; // None: taken
        int64_t value;
    };
    const Case cases[] = {
        {0, 'x', 2, AnswerFault::None, 800},                                                    // 100 x 8
        {N, '+', 1, AnswerFault::None, 850},                                                    // 800 + 50
        {3, '-', 4, AnswerFault::None, 2},                                                      // 7 - 5
        {5, '-', N + 2, AnswerFault::BelowOne, 0},                                              // 2 - 2
        {N + 1, '/', N + 2, AnswerFault::None, 425}, {5, '/', N + 3, AnswerFault::NotWhole, 0}, // 2 / 425
    };
    Working w(kNumbers);
    for (const Case &c : cases) {
        const std::size_t before = w.steps().size();
        const std::optional<solver::AnswerCheck> refusal = w.add(c.left, c.op, c.right);
        if (c.refused == AnswerFault::None) {
            ASSERT_FALSE(refusal) << c.left << c.op << c.right;
            EXPECT_EQ(w.steps().back().value, c.value);
            EXPECT_EQ(w.value(N + int(before)), c.value);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->fault, c.refused);
            EXPECT_EQ(refusal->values.left, w.value(c.left));
            EXPECT_EQ(refusal->values.right, w.value(c.right));
            EXPECT_EQ(w.steps().size(), before) << "a refused step changes nothing";
        }
    }
    EXPECT_TRUE(w.used(0));
    EXPECT_TRUE(w.used(N + 1));
    EXPECT_FALSE(w.used(N + 3));
    EXPECT_FALSE(w.canTake(0, '+', 5)) << "100 is used";
    EXPECT_FALSE(w.canTake(5, '+', 5)) << "one value twice";
    EXPECT_FALSE(w.canTake(5, '%', N + 3));
    EXPECT_THROW(w.add(0, '+', 5), std::invalid_argument);

    Working big({999999, 999999, 999999, 999999, 999999, 999999});
    ASSERT_FALSE(big.add(0, 'x', 1));
    EXPECT_EQ(big.add(N, 'x', 2)->fault, AnswerFault::TooLarge) << "above the largest value a step may reach";

    EXPECT_TRUE(w.undo());
    EXPECT_EQ(w.steps().size(), 3u);
    EXPECT_FALSE(w.used(N + 1)) << "undone, its values are free again";
    w.clear();
    EXPECT_TRUE(w.steps().empty());
    EXPECT_FALSE(w.undo());
}

// Several results not yet combined: the one nearest the target is the
// answer the working holds (a number left over counts too).
TEST(Working, TheNearestValueLeftIsTheWorkingsAnswer)
{
    Working w(kNumbers);
    ASSERT_FALSE(w.add(0, 'x', 2)); // 800
    ASSERT_FALSE(w.add(3, '-', 4)); // 2
    EXPECT_EQ(w.openResults(), 2);
    EXPECT_EQ(w.closest(836), N) << "800, 36 away";
    EXPECT_EQ(w.closest(53), 1) << "50 is left";
    EXPECT_EQ(w.closest(4), N + 1) << "2 and 5 are as near: the result first";
    ASSERT_FALSE(w.add(N, '+', 1));         // 850
    ASSERT_FALSE(w.add(N + 2, '-', N + 1)); // 848
    EXPECT_EQ(w.openResults(), 1);
    EXPECT_EQ(w.closest(848), N + 3);
    EXPECT_EQ(w.expression(N + 3), "100 x 8 + 50 - (7 - 5)");
}

// A valid text's operations are its steps, in the order they are worked
// out, and the steps write a text that reads back as the same steps.
TEST(Working, TextAndStepsAreOneAnswer)
{
    const struct
    {
        const char *typed;
        const char *written;
        std::size_t steps;
    } cases[] = {
        {"100x8+50-(7-5)", "100 x 8 + 50 - (7 - 5)", 4},
        {"(100 + 50) / (7 - 5)", "(100 + 50) / (7 - 5)", 3},
        {"100 - 50 - 8", "100 - 50 - 8", 2},
        {"100 - (50 - 8)", "100 - (50 - 8)", 2},
        {"100 / 50 * 8", "100 / 50 x 8", 2},
        {"2 x (7 + 5) x 8", "2 x (7 + 5) x 8", 3},
    };
    for (const auto &c : cases) {
        const std::optional<Working> w = Working::FromAnswer(c.typed, kNumbers);
        ASSERT_TRUE(w) << c.typed;
        ASSERT_EQ(w->steps().size(), c.steps) << c.typed;
        const int last = w->values() - 1;
        EXPECT_EQ(w->expression(last), c.written) << c.typed;
        EXPECT_EQ(w->value(last), solver::CheckAnswer(c.typed, kNumbers, 1).score.value) << c.typed;
        const std::optional<Working> again = Working::FromAnswer(w->expression(last), kNumbers);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->steps(), w->steps()) << c.typed;
    }
    // The steps name the slots the check gives the numbers: a number dealt
    // twice takes the next one.
    const std::optional<Working> twice = Working::FromAnswer("10 x 10", {100, 75, 10, 10, 3, 1});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->steps()[0], (solver::WorkingStep{2, 'x', 3, 100}));
    EXPECT_FALSE(Working::FromAnswer("100 +", kNumbers));
    EXPECT_FALSE(Working::FromAnswer("7 - 8", kNumbers)) << "8 - ... breaks a rule";
    ASSERT_TRUE(Working::FromAnswer("100", kNumbers));
    EXPECT_TRUE(Working::FromAnswer("100", kNumbers)->steps().empty());
}

} // namespace
