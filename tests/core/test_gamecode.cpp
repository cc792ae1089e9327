// SPDX-License-Identifier: GPL-3.0-or-later
// Game codes: made by the rule the header states (checked against a
// reading of that rule written here), read back as the same round for
// dealt, daily and manual rounds, forgiving of case, blanks and dashes, and
// refusing every mistyped, truncated and overlong code with its reason.
#include "core/daily.h"
#include "core/gamecode.h"
#include "solver/census.h"
#include "tests/solver/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Kind = GameCodeProblem::Kind;
using Numbers = std::array<int32_t, 6>;

// A character's place in this string is the digit it stands for in base 31, so '2' is 0 and 'Z' is
// 30. Reordering it would change the reference codes. The 31 characters make the base a prime,
// which the check digit relies on.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The rule of the header, step by step, from the census's boards.
struct ReferenceCodes
{
    // Once constructed, each entry has its numbers largest first and the entries ascend
    // lexicographically, so an index here is a board number: {3, 3, 2, 2, 1, 1} is 0 and {100, 75,
    // 50, 25, 10, 10} is 13242.
    std::vector<Numbers> boards;

    // The numbers inside the boards are sorted before the list itself, because the order of the
    // list compares boards number by number and would come out differently on unsorted ones.
    ReferenceCodes() : boards(solver::AllBoards())
    {
        for (Numbers &b : boards)
            std::sort(b.begin(), b.end(), std::greater<>());
        std::sort(boards.begin(), boards.end());
    }

    // Takes the numbers in any order, since it sorts its own copy to match the stored form before
    // the binary search. A set that is no board fails the expectation, but the function still
    // returns the position where it would have been inserted.
    int64_t BoardNumber(Numbers numbers) const
    {
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
        const auto at = std::lower_bound(boards.begin(), boards.end(), numbers);
        EXPECT_TRUE(at != boards.end() && *at == numbers);
        return at - boards.begin();
    }

    // The code of a value in 5 or 9 digits.
    static std::string Code(uint64_t value, bool isShort)
    {
        // A short code carries 5 value digits and a long one 9; the check digit comes on top,
        // which gives 6 or 10 characters after the prefix.
        std::vector<int> digits(isShort ? 5 : 9);
        // Fills from the last place backwards, so the most significant digit ends up first and
        // small values get leading zeros. Value 27119716 gives 29, 11, 10, 9, 17, which spells
        // YDCBK.
        for (size_t k = digits.size(); k-- > 0; value /= 31)
            digits[k] = static_cast<int>(value % 31);
        EXPECT_EQ(value, 0u) << "more digits than the code holds";
        int sum = 0;
        for (size_t k = 0; k < digits.size(); ++k)
            sum += static_cast<int>(k + 1) * digits[k];
        int check = 0;
        // Finds the check digit that makes the weighted sum a multiple of 31, with weights 1, 2, 3
        // and so on from the left. For YDCBK the sum is 29 + 22 + 30 + 36 + 85 = 202, and check 18
        // ('M') adds 6 * 18 = 108 to make 310. The loop ends below 31 because neither weight, 6 or
        // 10, shares a factor with 31.
        while ((sum + static_cast<int>(digits.size() + 1) * check) % 31 != 0)
            ++check;
        digits.push_back(check);
        std::string code = "TW-";
        for (int d : digits)
            code += kAlphabet[static_cast<size_t>(d)];
        return code;
    }

    // Packs board and target into one value: a target up to 2048 takes the low 11 bits as target -
    // 1, a larger one the low 30 bits as target - 2049. Board 13242 with target 101 becomes 13242
    // * 2048 + 100 = 27119716. The target must be at least 1, or the unsigned subtraction wraps
    // into the board part.
    std::string Code(const Numbers &numbers, int64_t target) const
    {
        const auto board = static_cast<uint64_t>(BoardNumber(numbers));
        if (target <= 2048)
            return Code(board * 2048 + static_cast<uint64_t>(target - 1), true);
        return Code((board << 30) + static_cast<uint64_t>(target - 2049), false);
    }
};

// The board list is built and sorted once, on the first call, and then shared by the tests that
// ask for it.
const ReferenceCodes &Reference()
{
    static const ReferenceCodes reference;
    return reference;
}

Numbers Sorted(Numbers n)
{
    std::sort(n.begin(), n.end(), std::greater<>());
    return n;
}

// Makes the code and reads it back: the same round, numbers largest first.
std::string RoundTrip(const Numbers &numbers, int64_t target)
{
    const std::optional<std::string> code = MakeGameCode(numbers, target);
    EXPECT_TRUE(code) << target;
    // A failed EXPECT does not stop the function, so this return keeps the empty optional from
    // being dereferenced below.
    if (!code)
        return "";
    const GameCodeReading read = ReadGameCode(*code);
    EXPECT_TRUE(read.round) << *code << ": " << GameCodeProblemText(read.problem);
    if (read.round) {
        EXPECT_EQ(read.round->numbers, Sorted(numbers)) << *code;
        EXPECT_EQ(read.round->target, target) << *code;
    }
    return *code;
}

// Compares fixed strings with both the library and the reference, so a change that altered both in
// the same way would still be noticed. Targets 2048 and 2049 on one board pin the step from the
// short to the long form.
TEST(GameCode, CodesOfFixedRoundsNeverChange)
{
    struct Case
    {
        Numbers numbers;
        int64_t target;
        const char *code;
    };
    // Codes are passed around: these stay as they are, whatever changes.
    const Case cases[] = {
        {{3, 3, 2, 2, 1, 1}, 1, "TW-222222"},
        {{100, 75, 50, 25, 10, 10}, 101, "TW-YDCBKM"},
        {{1, 3, 5, 6, 75, 100}, 523, "TW-W4WD3Z"},
        {{10, 9, 2, 2, 1, 1}, 113, "TW-6KGYEB"},
        {{100, 75, 6, 5, 3, 1}, 2048, "TW-W4XY9X"},
        {{100, 75, 6, 5, 3, 1}, 2049, "TW-HDTPY56B5D"},
        {{100, 75, 50, 25, 10, 10}, kLargestCodeTarget, "TW-JPUWQEPCKD"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MakeGameCode(c.numbers, c.target), c.code) << c.target;
        EXPECT_EQ(Reference().Code(c.numbers, c.target), c.code) << c.target;
    }
}

TEST(GameCode, EveryBoardMakesTheCodeTheRuleGivesAndReadsBack)
{
    ASSERT_EQ(Reference().boards.size(), 13243u);
    EXPECT_EQ(Reference().boards.front(), (Numbers{3, 3, 2, 2, 1, 1}));
    EXPECT_EQ(Reference().boards.back(), (Numbers{100, 75, 50, 25, 10, 10}));
    // The targets include both ends of the short range (1 and 2048) and of the long range (2049
    // and the largest).
    for (const int64_t target : {int64_t{1}, int64_t{101}, int64_t{999}, int64_t{2048}, int64_t{2049},
                                 int64_t{123456789}, kLargestCodeTarget}) {
        std::set<std::string> codes;
        for (const Numbers &board : Reference().boards) {
            // Hands the numbers over out of order, such as 25, 100, 10, 75, 10, 50 for the last
            // board, to show that the code does not depend on the order given.
            Numbers shuffled = {board[3], board[0], board[5], board[1], board[4], board[2]};
            const std::string code = RoundTrip(shuffled, target);
            EXPECT_EQ(code, Reference().Code(board, target));
            codes.insert(code);
        }
        // The set drops duplicates, so a size below the number of boards means that two of them
        // got the same code.
        EXPECT_EQ(codes.size(), Reference().boards.size()) << "two boards share a code at " << target;
        // Short for the usual targets, long only when the value needs it.
        const size_t length = codes.begin()->size();
        EXPECT_EQ(length, target <= 2048 ? 9u : 13u) << target;
    }
}

TEST(GameCode, DealtDailyAndManualRoundsReadBack)
{
    for (const deal::DealtGame &g : deal::DealGames(500))
        RoundTrip(g.numbers, g.target);
    // Covers 60 consecutive days, and checks that the code stored with the daily game is the one
    // made from its numbers and target.
    for (int day = 0; day < 60; ++day) {
        const DailyGame daily = DailyGameFor(DateOfDayNumber(20000 + day));
        EXPECT_EQ(daily.code, RoundTrip(daily.numbers, daily.target));
    }
    // Manual setups take any target up to nine digits.
    for (const int64_t target : {int64_t{2}, int64_t{1000}, int64_t{65535}, int64_t{99999999},
                                 int64_t{987654321}, int64_t{999999998}})
        RoundTrip({7, 7, 100, 50, 1, 9}, target);
}

TEST(GameCode, ReadingForgivesCaseBlanksAndDashes)
{
    const std::string code = *MakeGameCode({100, 75, 6, 5, 3, 1}, 523);
    // Drops the three characters of "TW-", so the spellings below can put their own separators
    // around the same six characters.
    const std::string digits = code.substr(3);
    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string spellings[] = {
        code,
        lower,
        "TW" + digits,
        "  tw - " + digits.substr(0, 3) + " " + digits.substr(3) + "\n",
        "TW\u2013" + digits,                                        // an en dash
        "\u00a0TW-" + digits.substr(0, 2) + "-" + digits.substr(2), // a no-break space
        "T\tW" + digits + "\r\n",
    };
    for (const std::string &text : spellings) {
        const GameCodeReading read = ReadGameCode(text);
        // ASSERT leaves the test on failure, which protects the two dereferences that follow.
        ASSERT_TRUE(read.round) << text << ": " << GameCodeProblemText(read.problem);
        EXPECT_EQ(read.round->numbers, (Numbers{100, 75, 6, 5, 3, 1}));
        EXPECT_EQ(read.round->target, 523);
    }
}

GameCodeProblem Problem(const std::string &text)
{
    const GameCodeReading read = ReadGameCode(text);
    EXPECT_FALSE(read.round) << text;
    return read.problem;
}

TEST(GameCode, TextsThatAreNoCodeAreRefusedWithTheirReason)
{
    const std::string good = *MakeGameCode({100, 75, 6, 5, 3, 1}, 523); // TW- and 6 characters
    std::string badCheck = good;
    // Swaps the check character for another one from the alphabet, so that the check is what fails
    // and not the character test.
    badCheck.back() = badCheck.back() == 'Z' ? 'Y' : 'Z';
    // Values of the right length and check, past the last board or target.
    const uint64_t lastShort = 31ULL * 31 * 31 * 31 * 31 - 1;
    // The largest value that nine digits hold. Its upper part, after dropping 30 bits, is 24623,
    // far past the last board 13242.
    const uint64_t lastLong = 26439622160670ULL; // 31^9 - 1

    struct Case
    {
        std::string text;
        GameCodeProblem problem;
    };
    // Fields left out of an initializer keep their defaults and are compared too. Places count
    // from 1 over the text as typed, prefix and blanks included, and by character, not byte: the
    // 'I' in "TW- I" is at 5. That text is also too short, so a foreign character is reported
    // ahead of a wrong length. The last two cases fit in the 30 target bits, which reach
    // 1073743872, yet exceed the allowed 999999999.
    const Case cases[] = {
        {"", {.kind = Kind::Empty}},
        {" - \t", {.kind = Kind::Empty}},
        {"T", {.kind = Kind::NoPrefix}},
        {"AB-CDEFGH", {.kind = Kind::NoPrefix}},
        {"WT-" + good.substr(3), {.kind = Kind::NoPrefix}},
        {good.substr(3), {.kind = Kind::NoPrefix}},
        {"TW", {.kind = Kind::TooShort, .length = 0}},
        {good.substr(0, 8), {.kind = Kind::TooShort, .length = 5}},
        {good + "A", {.kind = Kind::BetweenLengths, .length = 7}},
        {"TW-ABCDEFGHJ", {.kind = Kind::BetweenLengths, .length = 9}},
        {"TW-ABCDEFGHJKM", {.kind = Kind::TooLong, .length = 11}},
        {"TW-" + std::string(5000, '7'), {.kind = Kind::TooLong, .length = 5000}},
        {"TW-ABC0EF", {.kind = Kind::NotInAlphabet, .place = 7, .character = '0'}},
        {"tw-abcdeo", {.kind = Kind::NotInAlphabet, .place = 9, .character = 'o'}},
        {"TW- I", {.kind = Kind::NotInAlphabet, .place = 5, .character = 'I'}},
        {"TW-ABCD\u00e9F", {.kind = Kind::NotInAlphabet, .place = 8, .character = 0xe9}},
        {"TW-AB\xff", {.kind = Kind::NotInAlphabet, .place = 6, .character = 0xfffd}},
        {"TW-AB+", {.kind = Kind::NotInAlphabet, .place = 6, .character = '+'}},
        {badCheck, {.kind = Kind::CheckFails}},
        {ReferenceCodes::Code(13243 * 2048, true), {.kind = Kind::NotABoard, .boardNumber = 13243}},
        {ReferenceCodes::Code(lastShort, true), {.kind = Kind::NotABoard, .boardNumber = 13979}},
        {ReferenceCodes::Code(13243ULL << 30, false), {.kind = Kind::NotABoard, .boardNumber = 13243}},
        {ReferenceCodes::Code(lastLong, false), {.kind = Kind::NotABoard, .boardNumber = 24623}},
        {ReferenceCodes::Code(999999999 - 2049 + 1, false),
         {.kind = Kind::TargetOutOfRange, .target = 1000000000}},
        {ReferenceCodes::Code((13242ULL << 30) + (1ULL << 30) - 1, false),
         {.kind = Kind::TargetOutOfRange, .target = 2049 + (1LL << 30) - 1}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Problem(c.text), c.problem) << c.text;
        EXPECT_FALSE(GameCodeProblemText(c.problem).empty());
    }
}

// Every code typed with one character wrong, two neighbours swapped, one
// left out or one too many is refused.
TEST(GameCode, EveryMistypedTruncatedOrOverlongCodeIsRefused)
{
    const std::string codes[] = {
        *MakeGameCode({100, 75, 6, 5, 3, 1}, 523),
        *MakeGameCode({10, 9, 2, 2, 1, 1}, 113),
        *MakeGameCode({3, 3, 2, 2, 1, 1}, 1),
        *MakeGameCode({100, 50, 25, 8, 8, 4}, 999),
        *MakeGameCode({100, 75, 6, 5, 3, 1}, 31415926),
        *MakeGameCode({100, 75, 50, 25, 10, 10}, kLargestCodeTarget),
    };
    for (const std::string &code : codes) {
        ASSERT_TRUE(ReadGameCode(code).round) << code;
        const bool isShort = code.size() == 3 + kShortCodeLength;
        // Starts behind "TW-", since damage to the prefix would be refused for a different reason.
        for (size_t at = 3; at < code.size(); ++at) {
            for (char c : kAlphabet) {
                if (c == code[at])
                    continue;
                std::string typo = code;
                typo[at] = c;
                // One wrong digit shifts the weighted sum by weight * difference, both nonzero and
                // below 31, so the prime 31 cannot divide it. The check must be tested before the
                // board: a leading 'Z' in a short code gives a board number of 13528 or more, and
                // is still expected as CheckFails.
                EXPECT_EQ(Problem(typo).kind, Kind::CheckFails) << typo;
            }
            // Swapping equal neighbours would leave a valid code. Unequal ones have weights one
            // apart, so the sum moves by exactly their difference, which is never a multiple of
            // 31.
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_EQ(Problem(swapped).kind, Kind::CheckFails) << swapped;
            }
            std::string shorter = code;
            shorter.erase(at, 1);
            // Losing or gaining a character is caught by length alone: 6 becomes 5 or 7, and 10
            // becomes 9 or 11. The inserted '7' belongs to the alphabet, so it cannot be refused
            // as a foreign character instead.
            EXPECT_EQ(Problem(shorter).kind, isShort ? Kind::TooShort : Kind::BetweenLengths) << shorter;
            std::string longer = code;
            longer.insert(at, 1, '7');
            EXPECT_EQ(Problem(longer).kind, isShort ? Kind::BetweenLengths : Kind::TooLong) << longer;
        }
    }
}

TEST(GameCode, RoundsThatNoCodeHoldsAreRefusedWithTheirReason)
{
    struct Case
    {
        Numbers numbers;
        int64_t target;
        GameCodeProblem problem;
        // Null where only the problem's fields are compared and not its wording.
        const char *text;
    };
    // When a number is the trouble, the problem records how often it was given and how often the
    // board holds it: three 7s give given 3 and held 2. The targets 0 and 1000000000 lie just
    // outside the two ends of the range.
    const Case cases[] = {
        {{7, 7, 7, 1, 2, 3},
         500,
         {.kind = Kind::NotABoard, .number = 7, .given = 3, .held = 2},
         "7 is given 3 times, but the board holds it twice"},
        {{100, 100, 7, 1, 2, 3},
         500,
         {.kind = Kind::NotABoard, .number = 100, .given = 2, .held = 1},
         "100 is given twice, but the board holds it once"},
        {{11, 10, 7, 1, 2, 3},
         500,
         {.kind = Kind::NotABoard, .number = 11, .given = 1, .held = 0},
         "11 is not a number on the board"},
        {{0, 10, 7, 1, 2, 3}, 500, {.kind = Kind::NotABoard, .number = 0, .given = 1, .held = 0}, nullptr},
        {{100, 75, 6, 5, 3, 1},
         0,
         {.kind = Kind::TargetOutOfRange, .target = 0},
         "the target 0 is out of range: a code's target is 1 to 999999999"},
        {{100, 75, 6, 5, 3, 1}, 1000000000, {.kind = Kind::TargetOutOfRange, .target = 1000000000}, nullptr},
    };
    for (const Case &c : cases) {
        GameCodeProblem problem;
        EXPECT_FALSE(MakeGameCode(c.numbers, c.target, &problem)) << c.target;
        EXPECT_EQ(problem, c.problem) << c.target;
        if (c.text) {
            EXPECT_EQ(GameCodeProblemText(problem), c.text);
        }
    }
}

TEST(GameCode, TheEnglishWordingNamesTheValues)
{
    // Printable characters are quoted as themselves, while U+FFFD and the control character 7
    // appear as code points. NotABoard with a board number, as from a code that was read, has a
    // different wording from the one that names an offending number.
    const std::pair<GameCodeProblem, const char *> cases[] = {
        {{.kind = Kind::Empty}, "no code was given"},
        {{.kind = Kind::NoPrefix}, "a game code starts with TW-"},
        {{.kind = Kind::NotInAlphabet, .place = 5, .character = 'O'},
         "character 5, 'O', is not one a game code uses (the digits 2 to 9 and the letters other than I, L "
         "and "
         "O)"},
        {{.kind = Kind::NotInAlphabet, .place = 2, .character = 0xe9},
         "character 2, '\u00e9', is not one a game code uses (the digits 2 to 9 and the letters other than "
         "I, "
         "L and O)"},
        {{.kind = Kind::NotInAlphabet, .place = 12, .character = 0xfffd},
         "character 12, U+FFFD, is not one a game code uses (the digits 2 to 9 and the letters other than I, "
         "L and O)"},
        {{.kind = Kind::NotInAlphabet, .place = 1, .character = 7},
         "character 1, U+0007, is not one a game code uses (the digits 2 to 9 and the letters other than I, "
         "L "
         "and O)"},
        {{.kind = Kind::TooShort, .length = 4},
         "the code is too short: 4 characters after TW-, where a code has 6 or 10"},
        {{.kind = Kind::BetweenLengths, .length = 8},
         "the code has 8 characters after TW-, where a code has 6 or 10"},
        {{.kind = Kind::TooLong, .length = 11},
         "the code is too long: 11 characters after TW-, where a code has 6 or 10"},
        {{.kind = Kind::CheckFails},
         "the code does not check out: a character is mistyped, or two are swapped"},
        {{.kind = Kind::NotABoard, .boardNumber = 14000}, "the code holds numbers that no board deals"},
        {{.kind = Kind::TargetOutOfRange, .target = 1234567890},
         "the target 1234567890 is out of range: a code's target is 1 to 999999999"},
    };
    for (const auto &[problem, text] : cases)
        EXPECT_EQ(GameCodeProblemText(problem), text);
}

} // namespace
