// SPDX-License-Identifier: GPL-3.0-or-later
// The complete search: its answers on games worked by hand, the nearest
// value when the target is out of reach, the answers of a brute-force model
// on every value of small games, and agreement with the game's search.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/complete.h"
#include "solver/solver.h"
#include "tests/solver/complete_reference.h"
#include "tests/solver/deal.h"
#include "tests/solver/numbersin.h"

namespace {

using ::testing::ElementsAreArray;

// Each answer reads back, as written, step by step through positive whole
// numbers to the target, and is written in its normal form.
void ExpectWellWritten(const std::vector<std::string> &answers, int64_t target)
{
    for (const std::string &answer : answers) {
        const reference::FormPtr form = reference::Parse(answer);
        ASSERT_NE(form, nullptr) << answer;
        EXPECT_EQ(form->value, target) << answer;
        EXPECT_EQ(reference::AnswerText(*form), answer);
    }
}

TEST(CompleteSearch, HandWorkedGames)
{
    struct Case
    {
        std::vector<int32_t> numbers;
        int64_t target;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        // (6/2)x3, 3x(6/2) and (3x6)/2 are one answer; 6+3 uses fewer numbers.
        {{6, 3, 2}, 9, {"6+3", "(6x2)-3", "(6x3)/2"}},
        // The number itself first; x(3-2) and /(3-2) do nothing.
        {{6, 3, 2}, 6, {"6", "3x2", "(6-3)x2", "(6/2)+3"}},
        // 3+5-5 and 5-(5-3) do nothing; 3x(5/5) multiplies by 1.
        {{5, 5, 3}, 3, {"3"}},
        // 5/5 is a way of making 1 and stays.
        {{5, 5, 2}, 3, {"5-2", "2+(5/5)"}},
        // 2+3+4 in any order and grouping is one answer.
        {{4, 3, 2}, 9, {"(4+3)+2"}},
        // 8-(4-2) is (8+2)-4; (8/4)x2 and 8/(4/2) are (8x2)/4.
        {{8, 4, 2}, 6, {"4+2", "8-2", "(8+2)-4", "(8+4)/2", "8-(4/2)"}},
        {{8, 4, 2}, 4, {"4", "8-4", "8/2", "(8/4)+2", "(8x2)/4", "8/(4-2)"}},
        // The worked example: the game's search finds three of these.
        {{10, 9, 2, 2, 1, 1},
         113,
         {"(((9+2)x10)+2)+1", "(((10+2)+2)x(9-1))+1", "(((10+9)x(2+1))x2)-1", "((10+(2x2))x(9-1))+1"}},
    };
    for (const Case &c : cases) {
        const solver::CompleteResult r = solver::SolveComplete(c.numbers, c.target);
        EXPECT_THAT(r.answers, ElementsAreArray(c.answers)) << "target " << c.target;
        EXPECT_TRUE(r.nearest.empty());
    }
}

TEST(CompleteSearch, UnreachableTargetGivesTheNearestValue)
{
    struct Case
    {
        std::vector<int32_t> numbers;
        int64_t target;
        std::vector<std::pair<int64_t, std::string>> nearest;
    };
    const Case cases[] = {
        // 10 and 1 reach 1, 9, 10 and 11: 5 is as far from 1 as from 9.
        {{10, 1}, 5, {{1, "1"}, {9, "10-1"}}},
        {{10, 1}, 12, {{11, "10+1"}}},
        {{10, 1}, 3, {{1, "1"}}},
        {{7}, 3, {{7, "7"}}},
        // Below everything the board reaches, the largest value.
        {{3, 3, 2, 2, 1, 1}, 999, {{81, "(((2+1)x(2+1))x3)x3"}}},
        // Six numbers together only: one expression, of all six.
        {{100, 75, 50, 25, 10, 10}, 937500001, {{937500000, "((((100x75)x50)x25)x10)x10"}}},
    };
    for (const Case &c : cases) {
        const solver::CompleteResult r = solver::SolveComplete(c.numbers, c.target);
        EXPECT_TRUE(r.answers.empty()) << "target " << c.target;
        std::vector<std::pair<int64_t, std::string>> nearest;
        for (const solver::NearestValue &v : r.nearest) {
            nearest.emplace_back(v.value, v.text);
        }
        EXPECT_EQ(nearest, c.nearest) << "target " << c.target;
    }
}

// Every value of small games, checked against a model that builds every
// tree: the same answers (none twice, none missing, none that the rules
// merge or leave out), fewest numbers first; and for the values in between,
// the same nearest values.
TEST(CompleteSearch, AgreesWithEveryTreeOnSmallGames)
{
    const std::vector<std::vector<int32_t>> games = {
        {6, 4, 3, 2, 1}, {10, 10, 5, 2, 2}, {25, 7, 7, 3, 1}, {100, 75, 50, 4, 3}, {9, 3, 3, 1, 1},
    };
    for (const std::vector<int32_t> &numbers : games) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        const auto model = reference::AllAnswers(numbers);
        for (const auto &[value, texts] : model) {
            const solver::CompleteResult r = solver::SolveComplete(numbers, value);
            const std::set<std::string> listed(r.answers.begin(), r.answers.end());
            ASSERT_EQ(listed.size(), r.answers.size()) << "an answer listed twice for " << value;
            ASSERT_EQ(listed, texts) << "value " << value;
            for (std::size_t k = 1; k < r.answers.size(); ++k) {
                ASSERT_LE(NumbersIn(r.answers[k - 1]), NumbersIn(r.answers[k])) << r.answers[k];
            }
            ExpectWellWritten(r.answers, value);
        }
        // Values the game cannot make: in each of the first gaps between the
        // values it can, both ends and the middle (two middles when a tie is
        // possible), and just past the largest.
        std::vector<int64_t> targets{model.rbegin()->first + 1};
        for (auto it = model.begin(); std::next(it) != model.end() && targets.size() < 600; ++it) {
            const int64_t low = it->first;
            const int64_t high = std::next(it)->first;
            if (high - low > 1) {
                targets.insert(targets.end(), {low + 1, (low + high) / 2, (low + high + 1) / 2, high - 1});
            }
        }
        for (const int64_t target : targets) {
            const auto above = model.upper_bound(target);
            const auto below = above == model.begin() ? model.end() : std::prev(above);
            std::vector<int64_t> expected;
            const int64_t downBy = below == model.end() ? -1 : target - below->first;
            const int64_t upBy = above == model.end() ? -1 : above->first - target;
            if (downBy >= 0 && (upBy < 0 || downBy <= upBy)) {
                expected.push_back(below->first);
            }
            if (upBy >= 0 && (downBy < 0 || upBy <= downBy)) {
                expected.push_back(above->first);
            }
            const solver::CompleteResult r = solver::SolveComplete(numbers, target);
            ASSERT_TRUE(r.answers.empty()) << target;
            std::vector<int64_t> found;
            for (const solver::NearestValue &v : r.nearest) {
                found.push_back(v.value);
                // One of the value's answers, and one of its fewest numbers.
                ASSERT_TRUE(model.at(v.value).contains(v.text)) << v.text;
                ASSERT_EQ(NumbersIn(v.text),
                          NumbersIn(*std::min_element(model.at(v.value).begin(), model.at(v.value).end(),
                                                      [](const std::string &x, const std::string &y) {
                                                          return NumbersIn(x) < NumbersIn(y);
                                                      })));
            }
            ASSERT_EQ(found, expected) << "target " << target;
        }
    }
}

// Every answer the game's search lists is a complete search answer written
// another way, unless a part of it does nothing.
TEST(CompleteSearch, ContainsTheGameSearchAnswers)
{
    int checked = 0;
    for (const deal::DealtGame &game : deal::DealGames(40, 7)) {
        solver::Solver gameSearch;
        solver::HeadlessHost host;
        gameSearch.SolveTarget(game.numbers, game.target, host);
        const solver::CompleteResult r = solver::SolveComplete(game.numbers, game.target);
        const std::set<std::string> complete(r.answers.begin(), r.answers.end());
        EXPECT_EQ(host.AnswerCount() > 0, !r.answers.empty());
        ExpectWellWritten(r.answers, game.target);
        for (const std::string &answer : host.Answers().Entries()) {
            const reference::FormPtr form = reference::Parse(answer);
            ASSERT_NE(form, nullptr) << answer;
            ASSERT_EQ(form->value, game.target) << answer;
            if (!reference::Padded(*form)) {
                EXPECT_TRUE(complete.contains(reference::AnswerText(*form))) << answer;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(CompleteSearch, RefusesWhatItCannotSearch)
{
    EXPECT_THROW(solver::SolveComplete(std::vector<int32_t>{}, 10), std::invalid_argument);
    EXPECT_THROW(solver::SolveComplete(std::vector<int32_t>(7, 2), 10), std::invalid_argument);
    EXPECT_THROW(solver::SolveComplete(std::vector<int32_t>{5, 0}, 10), std::invalid_argument);
    EXPECT_THROW(solver::SolveComplete(std::vector<int32_t>{5, 3}, 0), std::invalid_argument);
}

} // namespace
