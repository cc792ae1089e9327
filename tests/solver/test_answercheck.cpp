// SPDX-License-Identifier: GPL-3.0-or-later
// The player's answer: how texts read, which rule a broken one reports and
// where, the score bands, the best-possible line, agreement with the complete
// search on dealt games, and random texts against a small model of the rules.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/answercheck.h"
#include "solver/complete.h"
#include "tests/solver/deal.h"

namespace {

using solver::AnswerCheck;
using solver::AnswerFault;
using solver::AnswerPlace;
using solver::CheckAnswer;

using Numbers = std::array<int32_t, 6>;
// The value 10 is dealt twice and the other four once, and the tables below lean on that: 10+10 is
// legal, while 3+3 or a third 10 is used too often. Changing a number here changes expected
// values, messages and places throughout.
const Numbers kBoard = {100, 75, 10, 10, 3, 2};
// The target has no say in whether a text is valid, only in its score. It can be reached as
// (100+10)x2+3, which the score test below uses.
constexpr int32_t kTarget = 223;

TEST(AnswerCheck, ValidTextsAndTheirValues)
{
    struct Case
    {
        std::string text;
        int64_t value;
    };
    // Where grouping matters, the wrong grouping would give another value or a broken step.
    // 2+100/10x3+75 is worked as 10, then 30, then 2+30+75 = 107; 75x2/10 must become 150 first,
    // because 2/10 is not whole.
    const Case cases[] = {
        {"100", 100},
        {"100+75", 175},
        {"100 + 75 x 2", 250}, // x before +
        {"(100+75)x2", 350},
        {"100-10-3", 87}, // left to right, not 100-(10-3)
        {"100-(10-3)", 93},
        {"100-75+3", 28}, // not 100-(75+3)
        {"100/10/2", 5},  // not 100/(10/2)
        {"100/(10/2)", 20},
        {"100/10x3", 30}, // not 100/(10x3)
        {"75x2/10", 15},
        {"2+100/10x3+75", 107},
        {"((((75))))", 75},
        {"\t75 *2 ", 150},
        {"075+3", 78}, // a leading zero changes nothing
        {"((100+75-3)x(10/2))+10", 870},
        {"2x3x10x10x75x100", 4500000},
    };
    for (const Case &c : cases) {
        const AnswerCheck r = CheckAnswer(c.text, kBoard, kTarget);
        EXPECT_TRUE(r.Valid()) << c.text << ": " << r.Message();
        EXPECT_EQ(r.score.value, c.value) << c.text;
        EXPECT_EQ(r.Message(), "") << c.text;
    }
}

TEST(AnswerCheck, EveryOperatorSpelling)
{
    struct Case
    {
        std::string text;
        int64_t value;
    };
    // The mixed text stays whole at every step from left to right: 150, 50, 500, 50, 5000.
    const Case cases[] = {
        {"75+3", 78},
        {"75-3", 72},
        {"75x2", 150},
        {"75*2", 150},
        {"75\u00d72", 150},
        {"75/3", 25},
        {"75\u00f73", 25},
        // Mixed in one answer, with blanks around them or not.
        {"75 \u00d7 2 \u00f7 3 * 10 / 10 x 100", 5000},
    };
    for (const Case &c : cases) {
        const AnswerCheck r = CheckAnswer(c.text, kBoard, kTarget);
        EXPECT_TRUE(r.Valid()) << c.text << ": " << r.Message();
        EXPECT_EQ(r.score.value, c.value) << c.text;
    }
    // A broken step names its operator as it was typed.
    EXPECT_EQ(CheckAnswer("75\u00f72", kBoard, kTarget).Message(), "75 \u00f7 2 is not a whole number");
    // The product is 105000, which 7 divides exactly, so the undealt 7 is the one rule this text
    // breaks.
    EXPECT_EQ(CheckAnswer("(100+75)*3*10*10*2/7", kBoard, kTarget).Message(), "7 is not one of the numbers");
}

// Each kind of fault with its message and place (characters from 0).
TEST(AnswerCheck, BrokenRulesNameTheirPlace)
{
    struct Case
    {
        std::string text;
        AnswerFault fault;
        std::string message;
        AnswerPlace place;
    };
    // The tail shared by the unknown character messages. In front of it stands the character in
    // quotes for a and X, but "this character" for control characters, stray bytes and anything
    // outside ASCII.
    const std::string notAPart = " is not a number, an operator or a bracket";
    // A place is the first character and a count. For a broken step it spans both operands with
    // the brackets around the step, so 75 / 2 inside "100 + (75 / 2)" gives 6 and 8. For unclosed
    // brackets it is the outermost one. A number over 2147483647 is a reading fault, one up to it
    // merely not dealt. The text with a zero byte is built with its length, as a plain literal
    // would end at that byte.
    const Case cases[] = {
        {"", AnswerFault::Empty, "the answer is empty", {0, 0}},
        {"  \t ", AnswerFault::Empty, "the answer is empty", {0, 0}},
        {"7+3", AnswerFault::NotDealt, "7 is not one of the numbers", {0, 1}},
        {"3+0", AnswerFault::NotDealt, "0 is not one of the numbers", {2, 1}},
        {"3+2147483647", AnswerFault::NotDealt, "2147483647 is not one of the numbers", {2, 10}},
        {"3+2147483648",
         AnswerFault::NumberTooLarge,
         "2147483648 is too large to be one of the numbers",
         {2, 10}},
        {"1234567890123456789012",
         AnswerFault::NumberTooLarge,
         "123456789012... is too large to be one of the numbers",
         {0, 22}},
        {"3+3", AnswerFault::UsedTooOften, "3 is used more times than it is dealt", {2, 1}},
        {"3+10+10+10", AnswerFault::UsedTooOften, "10 is used more times than it is dealt", {8, 2}},
        {"75/2", AnswerFault::NotWhole, "75 / 2 is not a whole number", {0, 4}},
        {"(100+75)/2", AnswerFault::NotWhole, "175 / 2 is not a whole number", {0, 10}},
        {"100 + (75 / 2)", AnswerFault::NotWhole, "75 / 2 is not a whole number", {6, 8}},
        {"10 - 75", AnswerFault::BelowOne, "10 - 75 goes below 1", {0, 7}},
        {"10-10", AnswerFault::BelowOne, "10 - 10 goes below 1", {0, 5}},
        {"3+100/10x2-75", AnswerFault::BelowOne, "23 - 75 goes below 1", {0, 13}},
        {"3 +", AnswerFault::MissingNumber, "a number is missing after +", {2, 1}},
        {"3 + x 2", AnswerFault::MissingNumber, "a number is missing after +", {2, 1}},
        {"(3 - ) + 2", AnswerFault::MissingNumber, "a number is missing after -", {3, 1}},
        {"x 3", AnswerFault::MissingNumber, "a number is missing before x", {0, 1}},
        {"\u00f73", AnswerFault::MissingNumber, "a number is missing before \u00f7", {0, 1}},
        {"3 \u00d7", AnswerFault::MissingNumber, "a number is missing after \u00d7", {2, 1}},
        {"(+3)", AnswerFault::MissingNumber, "a number is missing after (", {0, 1}},
        {"2x()", AnswerFault::MissingNumber, "a number is missing after (", {2, 1}},
        {"3 2", AnswerFault::MissingOperator, "an operator is missing between 3 and 2", {0, 3}},
        {"3 (2)", AnswerFault::MissingOperator, "an operator is missing between 3 and (", {0, 3}},
        {"(3)(2)", AnswerFault::MissingOperator, "an operator is missing between ) and (", {2, 2}},
        {"(3)10", AnswerFault::MissingOperator, "an operator is missing between ) and 10", {2, 3}},
        {"3)", AnswerFault::TooManyClosing, "too many closing brackets", {1, 1}},
        {"(3))+2", AnswerFault::TooManyClosing, "too many closing brackets", {3, 1}},
        {")", AnswerFault::TooManyClosing, "too many closing brackets", {0, 1}},
        {"((3)+2", AnswerFault::Unclosed, "a bracket is not closed", {0, 1}},
        {"3x(2+(10", AnswerFault::Unclosed, "2 brackets are not closed", {2, 1}},
        {"3 + a", AnswerFault::UnknownCharacter, "'a'" + notAPart, {4, 1}},
        {"3X2", AnswerFault::UnknownCharacter, "'X'" + notAPart, {1, 1}},
        {"3 \u2212 2", AnswerFault::UnknownCharacter, "this character" + notAPart, {2, 1}},
        {"\u00e9+3", AnswerFault::UnknownCharacter, "this character" + notAPart, {0, 1}},
        {"3\xff", AnswerFault::UnknownCharacter, "this character" + notAPart, {1, 1}},
        {"\xc3", AnswerFault::UnknownCharacter, "this character" + notAPart, {0, 1}},
        {"3\n", AnswerFault::UnknownCharacter, "this character" + notAPart, {1, 1}},
        {std::string("3\0", 2), AnswerFault::UnknownCharacter, "this character" + notAPart, {1, 1}},
        // Places count characters: x and the divide sign are one each.
        {"\u00d7\u00f7 3 +", AnswerFault::MissingNumber, "a number is missing before \u00d7", {0, 1}},
        {"75\u00d72\u00f73 - 100", AnswerFault::BelowOne, "50 - 100 goes below 1", {0, 12}},
    };
    for (const Case &c : cases) {
        const AnswerCheck r = CheckAnswer(c.text, kBoard, kTarget);
        EXPECT_EQ(r.fault, c.fault) << c.text;
        EXPECT_EQ(r.Message(), c.message) << c.text;
        EXPECT_EQ(r.place, c.place) << c.text << ": " << r.place.first << "+" << r.place.count;
        EXPECT_FALSE(r.Valid()) << c.text;
    }
}

// A text that breaks several rules reports the first in reading, then in
// the numbers, then in the steps as they are worked out.
TEST(AnswerCheck, WhichOfSeveralBrokenRulesIsReported)
{
    struct Case
    {
        std::string text;
        std::string message;
    };
    // The order of the stages decides, not the position in the text: in "75/2 + 7" the 7 is
    // reported although the broken division stands before it. Among the steps, the left operand is
    // worked out before the right one, so 3-10 comes before 75/2.
    const Case cases[] = {
        {"7 + (3", "a bracket is not closed"},                    // reading before the numbers
        {"75/2 + 7", "7 is not one of the numbers"},              // the numbers before the steps
        {"7 + 3 + 3", "7 is not one of the numbers"},             // the first number from the left
        {"3 + 3 + 7", "3 is used more times than it is dealt"},   //
        {"3 2 a", "an operator is missing between 3 and 2"},      // the first reading fault from the left
        {"3-10 + 75/2", "3 - 10 goes below 1"},                   // the first step worked out
        {"75/2 + (3-10)", "75 / 2 is not a whole number"},        //
        {"10 - 75/2", "75 / 2 is not a whole number"},            // / is worked before -
        {"(10-75)x2 + 100/3", "10 - 75 goes below 1"},            //
        {"2x(3-(10-(100/75)))", "100 / 75 is not a whole number"} // innermost first
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CheckAnswer(c.text, kBoard, kTarget).Message(), c.message) << c.text;
    }
}

// Equal numbers count separately, and each text number takes the first free
// dealt number of its value, also while the answer is unfinished.
TEST(AnswerCheck, EqualNumbersAndTheNumbersUsed)
{
    // Deliberately unsorted, with 10 at positions 0, 2 and 5, so that the expected flags show
    // positions on the board and not ranks by size.
    const Numbers board = {10, 3, 10, 2, 100, 10};
    EXPECT_EQ(CheckAnswer("10+10+10", board, 30).score, (solver::Score{30, 0, 10}));

    // The steps themselves would be fine, giving 20; the fourth 10, at character 9, is the one too
    // many.
    const AnswerCheck four = CheckAnswer("10+10+10-10", board, 20);
    EXPECT_EQ(four.Message(), "10 is used more times than it is dealt");
    EXPECT_EQ(four.place, (AnswerPlace{9, 2}));

    struct Case
    {
        std::string text;
        std::array<bool, 6> used;
    };
    // The flags are filled in for faulty texts too. In "7 + 2 + 2 + 3" the undealt 7 and the
    // second 2 take nothing, which leaves position 3 for the first 2 and position 1 for the 3.
    const Case cases[] = {
        {"", {false, false, false, false, false, false}},
        {"10", {true, false, false, false, false, false}},
        {"10 x (10", {true, false, true, false, false, false}},
        {"2 + 100 - 10 +", {true, false, false, true, true, false}},
        {"7 + 2 + 2 + 3", {false, true, false, true, false, false}},
        {"10+10+10+10", {true, false, true, false, false, true}},
        {"100/3 a 3", {false, true, false, false, true, false}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CheckAnswer(c.text, board, 100).used, c.used) << c.text;
    }
}

// Steps may go up to the bound and no further; beyond it the answer is
// refused without overflowing.
TEST(AnswerCheck, LargeValuesAreBounded)
{
    // A million times a million times a thousand is exactly the bound of 10^15, so adding or
    // taking away 1 tests both sides of it. The two largest 32-bit numbers are there to push
    // products far beyond.
    const Numbers big = {1000000, 1000000, 1000, 1, 2147483647, 2147483647};
    const AnswerCheck top = CheckAnswer("1000000 x 1000000 x 1000", big, 5);
    ASSERT_TRUE(top.Valid()) << top.Message();
    EXPECT_EQ(top.score.value, solver::kLargestAnswerValue);
    // With a target of 5 the distance is nearly 10^15, so it must be held in 64 bits like the
    // value.
    EXPECT_EQ(top.score.distance, solver::kLargestAnswerValue - 5);
    EXPECT_EQ(top.score.points, 0);

    EXPECT_EQ(CheckAnswer("1000000 x 1000000 x 1000 + 1", big, 5).Message(),
              "1000000000000000 + 1 goes above 1000000000000000");
    EXPECT_EQ(CheckAnswer("1000000 x 1000000 x 1000 - 1", big, 5).score.value,
              solver::kLargestAnswerValue - 1);
    // This product is about 4.6 x 10^18, which still fits in 64 signed bits, so here the bound
    // itself must refuse it and not an overflow check.
    EXPECT_EQ(CheckAnswer("2147483647 x 2147483647", big, 5).Message(),
              "2147483647 x 2147483647 goes above 1000000000000000");
    // Products that would overflow 64 bits.
    EXPECT_EQ(CheckAnswer("2147483647 x 2147483647 x 1000000 x 1000000 / 1000", big, 5).fault,
              AnswerFault::TooLarge);
    // Both operands are within the bound, yet their product of about 2 x 10^24 does not fit in 64
    // bits. The message can name the operands but not the result.
    EXPECT_EQ(CheckAnswer("(1000000 x 1000000 x 1000) x (2147483647 x 1)", big, 5).Message(),
              "1000000000000000 x 2147483647 goes above 1000000000000000");
}

TEST(AnswerCheck, LongestTexts)
{
    // The longest valid answers: all six numbers, brackets deep, padded
    // with blanks to the limit.
    std::string deep = "((100+75)x(10+10)-2)/3";
    // Each round adds one pair of brackets, so the 22 characters grow to exactly 200 after 89
    // rounds. The resize below would fill in a last blank if the starting text had an odd length.
    while (deep.size() + 2 <= solver::kLongestAnswer) {
        deep = "(" + deep + ")";
    }
    deep.resize(solver::kLongestAnswer, ' ');
    const AnswerCheck longest = CheckAnswer(deep, kBoard, kTarget);
    EXPECT_TRUE(longest.Valid()) << longest.Message();
    // 175 x 20 is 3500, less 2 is 3498, and a third of that is 1166.
    EXPECT_EQ(longest.score.value, 1166);

    std::string spelled = "75 \u00f7 3 \u00d7 2";
    // The text is 10 characters but 12 bytes, so with 190 blanks in front it has 200 characters in
    // 202 bytes. It passes only if the limit counts characters.
    spelled.insert(0, solver::kLongestAnswer - 10, ' '); // × and ÷ are one character each
    EXPECT_EQ(CheckAnswer(spelled, kBoard, kTarget).score.value, 50);

    // One blank over the limit is enough, even though blanks mean nothing to the answer. The place
    // marks what lies beyond the limit, here the single character at 200.
    const AnswerCheck over = CheckAnswer(deep + " ", kBoard, kTarget);
    EXPECT_EQ(over.fault, AnswerFault::TooLong);
    EXPECT_EQ(over.Message(), "the answer is longer than 200 characters");
    EXPECT_EQ(over.place, (AnswerPlace{200, 1}));
    EXPECT_EQ(CheckAnswer(" " + spelled, kBoard, kTarget).fault, AnswerFault::TooLong);

    // Deep brackets, long numbers and a huge text are refused, not followed.
    EXPECT_EQ(CheckAnswer(std::string(200, '('), kBoard, kTarget).fault, AnswerFault::MissingNumber);
    EXPECT_EQ(CheckAnswer(std::string(100, '(') + std::string(100, ')'), kBoard, kTarget).fault,
              AnswerFault::MissingNumber);
    // 99 pairs around one digit make 199 characters and are read to the end; the next check has
    // 100 pairs, makes 201 and fails on length before brackets matter.
    EXPECT_EQ(CheckAnswer(std::string(99, '(') + "3" + std::string(99, ')'), kBoard, kTarget).score.value, 3);
    EXPECT_EQ(CheckAnswer(std::string(100, '(') + "3" + std::string(100, ')'), kBoard, kTarget).fault,
              AnswerFault::TooLong);
    // The length is within the limit, so the digits are read as one number, which must be refused
    // without its value overflowing on the way.
    EXPECT_EQ(CheckAnswer(std::string(200, '9'), kBoard, kTarget).fault, AnswerFault::NumberTooLarge);
    // About a million opening brackets. The fault must be the length, with a place that covers all
    // characters from 200 on.
    const AnswerCheck huge = CheckAnswer(std::string(1 << 20, '('), kBoard, kTarget);
    EXPECT_EQ(huge.fault, AnswerFault::TooLong);
    EXPECT_EQ(huge.place, (AnswerPlace{200, (1u << 20) - 200}));
}

TEST(AnswerCheck, RefusesGamesThatCannotBeDealt)
{
    // The text is fine in all three calls; it is the game that breaks the precondition that
    // numbers and target are at least 1. That is an error of the caller, so it throws and is not
    // reported as a fault of the answer.
    EXPECT_THROW(CheckAnswer("3", {3, 2, 1, 1, 1, 0}, 5), std::invalid_argument);
    EXPECT_THROW(CheckAnswer("3", {3, 2, 1, 1, 1, -4}, 5), std::invalid_argument);
    EXPECT_THROW(CheckAnswer("3", kBoard, 0), std::invalid_argument);
}

TEST(AnswerScore, PointsByDistanceAndTheResultLine)
{
    struct Case
    {
        int64_t value;
        int points;
        std::string line;
    };
    // The cases sit on both edges of each band, above and below the target: 0 away gives 10
    // points, 1 to 5 gives 7, 6 to 10 gives 5, and 11 or more gives none.
    const Case cases[] = {
        {223, 10, "You reached 223 exactly: 10 points"}, {224, 7, "You reached 224, 1 away: 7 points"},
        {222, 7, "You reached 222, 1 away: 7 points"},   {228, 7, "You reached 228, 5 away: 7 points"},
        {218, 7, "You reached 218, 5 away: 7 points"},   {229, 5, "You reached 229, 6 away: 5 points"},
        {217, 5, "You reached 217, 6 away: 5 points"},   {233, 5, "You reached 233, 10 away: 5 points"},
        {213, 5, "You reached 213, 10 away: 5 points"},  {234, 0, "You reached 234, 11 away: 0 points"},
        {212, 0, "You reached 212, 11 away: 0 points"},  {1, 0, "You reached 1, 222 away: 0 points"},
    };
    for (const Case &c : cases) {
        const solver::Score score = solver::ScoreFor(c.value, kTarget);
        EXPECT_EQ(score.value, c.value);
        EXPECT_EQ(score.distance, c.value > kTarget ? c.value - kTarget : kTarget - c.value);
        EXPECT_EQ(score.points, c.points) << c.value;
        EXPECT_EQ(solver::ResultLine(score), c.line);
    }
    // A score built by hand, since no case above yields a single point; it checks that the line
    // then says "point".
    EXPECT_EQ(solver::ResultLine({12, 3, 1}), "You reached 12, 3 away: 1 point");

    // A checked answer carries its score.
    EXPECT_EQ(CheckAnswer("(100+10)x2+3", kBoard, kTarget).score, (solver::Score{223, 0, 10}));
    EXPECT_EQ(CheckAnswer("(100+10)x2", kBoard, kTarget).score, (solver::Score{220, 3, 7}));
    EXPECT_EQ(CheckAnswer("(100+10+3)x2", kBoard, kTarget).score, (solver::Score{226, 3, 7}));
    EXPECT_EQ(CheckAnswer("(100+3)x2", kBoard, kTarget).score, (solver::Score{206, 17, 0}));
}

TEST(BestPossible, ExactNearestAndTiedNearest)
{
    // This overload takes a list of any length, here three numbers instead of a full board.
    EXPECT_EQ(solver::BestPossible(std::vector<int32_t>{6, 3, 2}, 9),
              "The target can be reached exactly: 6+3");
    // Small numbers keep the reachable values low, so a target such as 968 is far out of reach.
    // The best is 3x3x3x3 = 81, with two of the threes made from 2+1.
    const Numbers small = {3, 3, 2, 2, 1, 1};
    const std::string nearest = solver::BestPossible(small, 968);
    EXPECT_EQ(nearest, "Nothing reaches 968; the nearest is 81 (887 away): (((2+1)x(2+1))x3)x3");
    // 64 and 72 both lie 4 from 68, so both are named, the smaller first, each with its own
    // expression.
    EXPECT_EQ(solver::BestPossible(small, 68),
              "Nothing reaches 68; the nearest are 64 and 72 (4 away): (((3+1)x(3+1))x2)x2 and "
              "((((2+1)+1)x3)x3)x2");
    // Its expression checks as the player's answer would.
    EXPECT_EQ(CheckAnswer("(((2+1)x(2+1))x3)x3", small, 968).score, (solver::Score{81, 887, 0}));
    EXPECT_THROW(solver::BestPossible(std::vector<int32_t>{3, 0}, 9), std::invalid_argument);
}

// Every answer the complete search lists for dealt games, and every nearest
// expression it gives, checks as valid with its value.
TEST(AnswerCheck, AcceptsEveryAnswerOfTheCompleteSearch)
{
    // These counters guard against a hollow pass: if the search returned empty lists, the loops
    // below would check nothing and still succeed.
    int answers = 0;
    int nearest = 0;
    for (const deal::DealtGame &game : deal::DealGames(250, 11)) {
        const solver::CompleteResult r = solver::SolveComplete(game.numbers, game.target);
        for (const std::string &answer : r.answers) {
            const AnswerCheck check = CheckAnswer(answer, game.numbers, game.target);
            ASSERT_TRUE(check.Valid()) << answer << ": " << check.Message();
            // A listed answer must hit the target, so its whole score is known beforehand. For the
            // nearest values further down only the value is given, and that is what gets compared.
            ASSERT_EQ(check.score, (solver::Score{game.target, 0, 10})) << answer;
            ++answers;
        }
        for (const solver::NearestValue &v : r.nearest) {
            const AnswerCheck check = CheckAnswer(v.text, game.numbers, game.target);
            ASSERT_TRUE(check.Valid()) << v.text << ": " << check.Message();
            ASSERT_EQ(check.score.value, v.value) << v.text;
            ++nearest;
        }
    }
    EXPECT_GT(answers, 2000);
    EXPECT_GT(nearest, 0);
}

// A small model of the rules, written another way: a recursive reading of
// the grammar, then the numbers, then every step in exact 128-bit
// arithmetic. It says which group of rules a text breaks first.
namespace model {

// The three failing groups stand in the order Judge tests them. The values also serve as indexes
// into the four counters of the random test, so a new group needs a counter there.
enum class Outcome { Valid, Reading, Numbers, Steps };

// Value refuses a result above 10^15 after each step, so no operand exceeds that and no product
// exceeds 10^30, while 128 signed bits hold about 1.7 x 10^38. The keyword keeps pedantic builds
// from warning about a type outside the standard.
__extension__ typedef __int128 Wide; // no step of six numbers up to 2^31 overflows it

// A node is either a number, with op 0 and no children, or a step with both children set.
// Spellings are already folded here: op is one of +, -, x and /.
struct Expr
{
    char op = 0; // 0: a number
    Wide number = 0;
    std::unique_ptr<Expr> left, right;
};

// Reads by recursive descent: a sum is a chain of products, a product a chain of factors, and a
// factor a number or a bracketed sum. A null tree at any level means a reading fault and is passed
// straight up. The position is not reset, so a Reader serves for one call of Whole.
class Reader
{
public:
    explicit Reader(const std::string &text) : text_(text) {}

    std::unique_ptr<Expr> Whole()
    {
        // Sum stops at the first thing it cannot use, so leftovers must be checked here: for "3)"
        // it returns a tree for 3 with the position at 1 of 2, and the text is refused.
        auto e = Sum();
        Blanks();
        return e && at_ == text_.size() ? std::move(e) : nullptr;
    }
    // In reading order from the left. The list is complete only once Whole has returned a tree,
    // since a failed reading leaves it cut short.
    const std::vector<Wide> &Numbers() const { return numbers_; }

private:
    void Blanks()
    {
        // Space and tab are the only blanks; a line break stays unread and so becomes a reading
        // fault, as in the checker.
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
            ++at_;
        }
    }
    // The operator at the reading point among the given ones, read past.
    char Operator(bool product)
    {
        Blanks();
        const std::string_view rest = std::string_view(text_).substr(at_);
        // Spellings are matched as bytes, and the multiply and divide signs take two bytes each in
        // UTF-8. None is the start of another, so their order in the list does not matter.
        const std::vector<std::pair<std::string_view, char>> spellings =
            product ? std::vector<std::pair<std::string_view, char>>{{"x", 'x'},
                                                                     {"*", 'x'},
                                                                     {"\u00d7", 'x'},
                                                                     {"/", '/'},
                                                                     {"\u00f7", '/'}}
                    : std::vector<std::pair<std::string_view, char>>{{"+", '+'}, {"-", '-'}};
        for (const auto &[spelling, op] : spellings) {
            if (rest.starts_with(spelling)) {
                at_ += spelling.size();
                return op;
            }
        }
        // Blanks skipped before finding no operator stay skipped, which is harmless because the
        // callers skip blanks at that point as well.
        return 0;
    }
    std::unique_ptr<Expr> Chain(bool product)
    {
        // One loop serves both levels: with product false the operands are whole products, which
        // is what makes x and / bind tighter than + and -.
        auto left = product ? Factor() : Chain(true);
        while (left) {
            // A product chain ends at + or -, which the sum chain around it then reads; a closing
            // bracket ends both and is left for Factor.
            const char op = Operator(product);
            if (op == 0) {
                break;
            }
            auto right = product ? Factor() : Chain(true);
            // An operator has already been read past, so a missing operand is a fault here and not
            // the end of the chain, as in "3 +".
            if (!right) {
                return nullptr;
            }
            auto node = std::make_unique<Expr>();
            node->op = op;
            // The tree so far becomes the left child of the new step, which gives grouping from
            // the left: 100-75+3 turns into (100-75)+3, so 28 and not 22.
            node->left = std::move(left);
            node->right = std::move(right);
            left = std::move(node);
        }
        return left;
    }
    std::unique_ptr<Expr> Sum() { return Chain(false); }
    std::unique_ptr<Expr> Factor()
    {
        Blanks();
        if (at_ < text_.size() && text_[at_] == '(') {
            ++at_;
            auto inner = Sum();
            Blanks();
            // The end of the text is tested before the character is looked at. An empty pair of
            // brackets fails through the null inner tree.
            if (!inner || at_ == text_.size() || text_[at_] != ')') {
                return nullptr;
            }
            ++at_;
            return inner;
        }
        std::size_t end = at_;
        Wide n = 0;
        // Digits stop being taken once the number passes the 32-bit maximum, so a long run of them
        // cannot overflow. The cast matters because isdigit is undefined for negative values,
        // which bytes above 127 may have as plain char.
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end])) &&
               n <= std::numeric_limits<int32_t>::max()) {
            n = n * 10 + (text_[end++] - '0');
        }
        // Either no digit was found or the number is too large. Both count as reading faults, so
        // 99999999999 lands in the same group as the checker's NumberTooLarge.
        if (end == at_ || n > std::numeric_limits<int32_t>::max()) {
            return nullptr;
        }
        at_ = end;
        numbers_.push_back(n);
        auto e = std::make_unique<Expr>();
        e->number = n;
        return e;
    }

    // A reference and not a copy, so the text must outlive the reader; Judge keeps both in one
    // call.
    const std::string &text_;
    // Counts bytes, unlike the places reported by the checker, and is never compared with them.
    std::size_t at_ = 0;
    std::vector<Wide> numbers_;
};

// The value of a tree whose steps keep the rules.
std::optional<Wide> Value(const Expr &e)
{
    // A number is returned without a range check. That holds because Judge has by then matched
    // every number with a dealt one.
    if (e.op == 0) {
        return e.number;
    }
    const auto a = Value(*e.left);
    const auto b = Value(*e.right);
    if (!a || !b) {
        return std::nullopt;
    }
    Wide v = 0;
    switch (e.op) {
    case '+':
        v = *a + *b;
        break;
    case '-':
        v = *a - *b;
        break;
    case 'x':
        v = *a * *b;
        break;
    default:
        // The divisor cannot be 0: it is either a dealt number, at least 1, or the result of a
        // step that passed the check below.
        if (*a % *b != 0) {
            return std::nullopt;
        }
        v = *a / *b;
    }
    // Checked after each step and not just at the end, so 3-10+75 is refused at -7 although the
    // total would be 68.
    if (v < 1 || v > solver::kLargestAnswerValue) {
        return std::nullopt;
    }
    return v;
}

std::pair<Outcome, int64_t> Judge(const std::string &text, const Numbers &dealt)
{
    Reader reader(text);
    const auto tree = reader.Whole();
    if (!tree) {
        return {Outcome::Reading, 0};
    }
    // A copy from which each number used is struck out, so equal numbers count separately: with
    // two tens dealt, a third finds nothing left.
    std::vector<Wide> left(dealt.begin(), dealt.end());
    for (const Wide n : reader.Numbers()) {
        const auto found = std::find(left.begin(), left.end(), n);
        if (found == left.end()) {
            return {Outcome::Numbers, 0};
        }
        left.erase(found);
    }
    // Must come after the numbers are matched: in "3/0" the 0 has to be refused as not dealt
    // before anything is divided by it.
    const auto value = Value(*tree);
    return value ? std::pair{Outcome::Valid, static_cast<int64_t>(*value)}
                 : std::pair{Outcome::Steps, int64_t{0}};
}

} // namespace model

// Folds the checker's faults into the model's coarser groups. The default takes in all that
// concerns reading, including TooLong, a limit the model does not know, so texts compared through
// this must stay within 200 characters.
model::Outcome GroupOf(AnswerFault fault)
{
    switch (fault) {
    case AnswerFault::None:
        return model::Outcome::Valid;
    case AnswerFault::NotDealt:
    case AnswerFault::UsedTooOften:
        return model::Outcome::Numbers;
    case AnswerFault::NotWhole:
    case AnswerFault::BelowOne:
    case AnswerFault::TooLarge:
        return model::Outcome::Steps;
    default:
        return model::Outcome::Reading;
    }
}

// Random answers: trees over the dealt numbers (sometimes a number too
// many or one not dealt), written with random spellings, brackets and
// blanks, and often damaged afterwards; and texts of random bytes. The
// checker and the model must agree on every one.
TEST(AnswerCheck, RandomTextsAgreeWithAModelOfTheRules)
{
    std::mt19937 random(20240611);
    // Gives 0 to n-1, and n must not be 0. As a condition, pick(3) is true two times out of three.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Besides valid parts there are look-alikes and broken bytes: a real minus sign, lone bytes
    // that are not valid UTF-8, and numbers at and beyond the 32-bit limit.
    const std::vector<std::string> pieces = {
        "0", "1",      "2",      "3",    "7",      "10",   "25",          "+",         "-",
        "x", "*",      "\u00d7", "/",    "\u00f7", "(",    ")",           " ",         "\t",
        "a", "\u00e9", "\u2212", "\xff", "\x80",   "\xc3", "99999999999", "2147483647"};
    // The operator is picked first and its spelling second, so each operator is equally likely
    // however many spellings it has.
    const std::vector<std::string> spell[] = {{"+"}, {"-"}, {"x", "*", "\u00d7"}, {"/", "\u00f7"}};
    std::array<int, 4> seen{};
    const auto games = deal::DealGames(40, 3);
    for (int round = 0; round < 40000; ++round) {
        const deal::DealtGame &game = games[static_cast<std::size_t>(round) % games.size()];
        std::string text;
        if (round % 10 == 0) {
            // At most 119 bytes, and sometimes none, which covers the empty answer.
            const int length = pick(120);
            for (int k = 0; k < length; ++k) {
                text += static_cast<char>(random());
            }
        } else {
            // A random tree over a shuffled pick of the numbers.
            std::vector<std::string> parts;
            std::vector<int32_t> numbers(game.numbers.begin(), game.numbers.end());
            std::shuffle(numbers.begin(), numbers.end(), random);
            const int count = 1 + pick(6);
            for (int k = 0; k < count; ++k) {
                parts.push_back(std::to_string(numbers[static_cast<std::size_t>(k)]));
            }
            // One tree in eight gets an extra number, either a repeat of one in use or a random
            // one from 1 to 120. It may still be legal, for instance when the repeated value was
            // dealt twice, and the model decides that.
            if (pick(8) == 0) {
                parts.push_back(pick(2) ? parts.front() : std::to_string(1 + pick(120)));
            }
            while (parts.size() > 1) {
                // Picks a part that has a right neighbour, so k + 1 always exists. Each round
                // merges the two and leaves one part fewer, until one is left.
                const std::size_t k = static_cast<std::size_t>(pick(static_cast<int>(parts.size()) - 1));
                const auto &ops = spell[pick(4)];
                const std::string blank = pick(3) ? "" : " ";
                const std::string joined = parts[k] + blank +
                                           ops[static_cast<std::size_t>(pick(static_cast<int>(ops.size())))] +
                                           blank + parts[k + 1];
                // Without brackets the text may group differently from the way it was joined: 3+2
                // joined with 10 by x reads 3+2x10, so 23 and not 50. That does no harm, as both
                // sides judge the text alone.
                parts[k] = pick(3) ? "(" + joined + ")" : joined;
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            }
            text = parts.front();
            // The test for an empty text also protects the next line, where pick(0) would divide
            // by zero. Even with seven numbers of ten digits, six joins of five characters and two
            // inserts of eleven, a text has at most 122 characters, well under the limit.
            for (int damage = pick(3) == 0 ? 1 + pick(2) : 0; damage > 0 && !text.empty(); --damage) {
                // A position in bytes, so erasing can cut a two-byte sign in half and leave a
                // stray byte for the checker to refuse.
                const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
                if (pick(2)) {
                    text.erase(at, 1);
                } else {
                    text.insert(at, pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))]);
                }
            }
        }
        const AnswerCheck check = CheckAnswer(text, game.numbers, game.target);
        const auto [outcome, value] = model::Judge(text, game.numbers);
        // Only the group is compared, since the model does not tell which fault within a group
        // comes first.
        ASSERT_EQ(GroupOf(check.fault), outcome) << "\"" << text << "\": " << check.Message();
        ASSERT_EQ(check.Valid(), check.Message().empty()) << text;
        if (outcome == model::Outcome::Valid) {
            // The value comes from the model, so this compares the checker's arithmetic with the
            // 128-bit one.
            ASSERT_EQ(check.score, solver::ScoreFor(value, game.target)) << text;
        }
        ++seen[static_cast<std::size_t>(outcome)];
    }
    // Every group is well represented, so the agreement means something.
    for (const int n : seen) {
        // Each group must make up more than a twentieth of the 40000 texts. A change to the
        // generator that starves one group fails here.
        EXPECT_GT(n, 2000);
    }
}

} // namespace
