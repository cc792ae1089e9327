// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-solve --check: a player's answer checked from the command line,
// with --full the best possible beside it, and the arguments it turns down.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/runprogram.h"
#include "tests/support/tempdir.h"

namespace {

using ::testing::HasSubstr;

using Result = ProgramResult;

// Runs the command with empty standard input; standard output goes to
// outputPath when one is given.
Result RunSolve(const std::vector<std::string> &args, const std::string &outputPath = "")
{
    ProgramStreams streams;
    streams.outputPath = outputPath;
    return RunProgram(TARROWIN_SOLVE_PATH, args, streams);
}

// Six numbers, then the target, as separate arguments. The 10 is there twice, so an answer may use
// it twice but not three times; (100+10)x2+3 makes the target 223.
const std::vector<std::string> kGame = {"100", "75", "10", "10", "3", "2", "223"};

// Builds the argument list with the option and its answer ahead of the game. The game is taken by
// value because the insertion changes it, and the answer stays one argument, so its spaces reach
// the command as written.
std::vector<std::string> Check(const std::string &answer, std::vector<std::string> game = kGame)
{
    game.insert(game.begin(), {"--check", answer});
    return game;
}

// Status 0 means that the answer keeps the rules, not that it scores: 75x2/3 makes 50, is 173
// away, earns 0 points and still succeeds. The cases also cover the accepted ways of writing times
// and divide.
TEST(CheckCommand, ValidAnswersPrintTheirScore)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {Check("(100+10)x2+3"), "You reached 223 exactly: 10 points\n"},
        {Check("(100 + 10) * 2"), "You reached 220, 3 away: 7 points\n"},
        {Check("75\u00d72\u00f73"), "You reached 50, 173 away: 0 points\n"},
        // The numbers in any order, the option anywhere.
        {{"2", "3", "--check", "10x10+100+3", "10", "10", "75", "100", "223"},
         "You reached 203, 20 away: 0 points\n"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(c.args);
        EXPECT_EQ(r.status, 0) << c.args[1];
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CheckCommand, BrokenRulesGoToStandardErrorWithTheirPlace)
{
    struct Case
    {
        std::string answer;
        std::string err;
    };
    // A fault inside brackets is placed with its brackets: in "100 + (10 - 75)" they stand at
    // characters 7 and 15. For unclosed brackets the place is the outermost one, character 3 in
    // "3x((2".
    const Case cases[] = {
        {"75/2", "75 / 2 is not a whole number (characters 1 to 4)"},
        {"100 + (10 - 75)", "10 - 75 goes below 1 (characters 7 to 15)"},
        {"3+10+10+10", "10 is used more times than it is dealt (characters 9 to 10)"},
        {"7x3", "7 is not one of the numbers (character 1)"},
        {"3 +", "a number is missing after + (character 3)"},
        {"(3))", "too many closing brackets (character 4)"},
        {"3x((2", "2 brackets are not closed (character 3)"},
        {"3 \u00f7 a", "'a' is not a number, an operator or a bracket (character 5)"},
        {"", "the answer is empty"},
        // An answer that starts like an option is still the answer.
        {"-3", "a number is missing before - (character 1)"},
        {std::string(100000, '('), "the answer is longer than 200 characters"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(Check(c.answer));
        // Cut to 20 characters so that a failure on the answer of 100000 brackets stays readable.
        EXPECT_EQ(r.status, 1) << c.answer.substr(0, 20);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "tarrowin-solve: " + c.err + "\n");
    }
}

// The line about the best possible depends on the game alone, so it is printed on standard output
// even when the answer is refused and the status is 1.
TEST(CheckCommand, FullAddsTheBestPossible)
{
    const std::vector<std::string> small = {"3", "3", "2", "2", "1", "1", "968"};
    // 81 takes all six numbers, and 968 - 81 gives the 887. The command writes its own answer with
    // full brackets, whatever form the player used.
    const std::string nearest = "Nothing reaches 968; the nearest is 81 (887 away): (((2+1)x(2+1))x3)x3\n";

    std::vector<std::string> args = Check("(2+1)x(2+1)x3x3", small);
    args.push_back("--full");
    const Result valid = RunSolve(args);
    EXPECT_EQ(valid.status, 0);
    EXPECT_EQ(valid.out, "You reached 81, 887 away: 0 points\n" + nearest);
    EXPECT_EQ(valid.err, "");

    // Here --full comes first, while the run above has it last; both places must work.
    args = Check("3x3x3", small);
    args.insert(args.begin(), "--full");
    const Result broken = RunSolve(args);
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, nearest);
    EXPECT_EQ(broken.err, "tarrowin-solve: 3 is used more times than it is dealt (character 5)\n");

    const Result exact = RunSolve({"--full", "--check", "6+3", "6", "3", "2", "1", "1", "1", "9"});
    EXPECT_EQ(exact.out, "You reached 9 exactly: 10 points\nThe target can be reached exactly: 6+3\n");
}

// Arguments that do not form a game end with status 2 and the usage text, which keeps them apart
// from a broken answer's status 1. The value after --check is the answer and is not counted:
// "--check 3 1 2 3 4 5 6" leaves 6 values where 7 are needed.
TEST(CheckCommand, TurnsDownArgumentsThatAreNotAGame)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--check"}, "--check needs an answer"},
        {{"--check", "3"}, "got 0 values"},
        {{"--check", "3", "1", "2", "3", "4", "5", "6"}, "got 6 values"},
        {{"--check", "3", "1", "2", "3", "4", "5", "0", "7"}, "number 6 is 0; numbers must be 1 to 9999"},
        {{"--check", "3", "1", "2", "3", "4", "5", "6", "x"}, "the target is \"x\", not a whole number"},
        {{"--census", "--check", "3"}, "--census takes no game"},
        {{"--check", "3", "-j", "2", "1", "2", "3", "4", "5", "6", "7"}, "go with --census"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_THAT(r.err, HasSubstr("Usage: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET"));
    }
}

// On Linux /dev/full can be opened, but writing to it fails with "no space left". The answer is
// valid and would give status 0, so the 1 shows that the failed write was noticed.
TEST(CheckCommand, ReportsOutputThatCannotBeWritten)
{
    const Result r = RunSolve(Check("(100+10)x2+3"), "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tarrowin-solve: cannot write standard output: No space left on device\n");
}

} // namespace
