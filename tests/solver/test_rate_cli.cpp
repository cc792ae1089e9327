// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-solve --rate: the rating of a game given as arguments, as a code
// or on standard input, in agreement with --full, and what it turns down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/runprogram.h"

namespace {

using ::testing::HasSubstr;

// Drives the tarrowin-solve program from outside and checks exit status, standard output and
// standard error word for word. The tests start it through RunSolve, which passes arguments,
// optional standard input and an optional file for the output. Single ratings are compared with
// fixed texts. The batch test instead builds its expected output from single runs, then checks
// those against the last line of --full, which FullReport cuts out. Status 0 stands for success, 1
// for a bad input line or a failed write, and 2 for arguments that are turned down.
ProgramResult RunSolve(const std::vector<std::string> &args, const std::string &input = "",
                       const std::string &outputPath = "")
{
    return RunProgram(TARROWIN_SOLVE_PATH, args,
                      ProgramStreams{.input = input, .inputPath = "", .outputPath = outputPath});
}

// Five numbers are enough here: (9+2)x10+2+1 = 113 leaves a 1 unused.
const std::string kWorkedRating = "reachable: yes\n"
                                  "nearest: 113\n"
                                  "fewest numbers: 5\n"
                                  "answers: 4\n"
                                  "difficulty: 4 of 5 (hard)\n"
                                  "harder than: 63 %\n";

// 64 and 72 both lie 4 away from 68, so the nearest line names two values. With no answer, the two
// counts are 0.
const std::string kTieRating = "reachable: no\n"
                               "nearest: 64 and 72\n"
                               "fewest numbers: 0\n"
                               "answers: 0\n"
                               "difficulty: 5 of 5 (fiendish)\n"
                               "harder than: 98 %\n";

TEST(RateCommand, PrintsTheRatingOfAGame)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string out;
    };
    // A game given by --code has its numbers and target printed before the rating; games given as
    // plain arguments do not.
    const Case cases[] = {
        {{"--rate", "10", "9", "2", "2", "1", "1", "113"}, kWorkedRating},
        // The numbers in any order, the option anywhere.
        {{"1", "2", "10", "--rate", "1", "9", "2", "113"}, kWorkedRating},
        {{"--rate", "3", "3", "2", "2", "1", "1", "68"}, kTieRating},
        {{"--rate", "100", "75", "50", "25", "10", "9", "175"},
         "reachable: yes\nnearest: 175\nfewest numbers: 2\nanswers: 99\ndifficulty: 1 of 5 (gentle)\n"
         "harder than: 0 %\n"},
        {{"--rate", "--code", "TW-AY645B"},
         "Numbers: 25 10 9 6 3 1\nTarget: 529\n"
         "reachable: yes\nnearest: 529\nfewest numbers: 6\nanswers: 7\ndifficulty: 4 of 5 (hard)\n"
         "harder than: 72 %\n"},
    };
    for (const Case &c : cases) {
        const ProgramResult r = RunSolve(c.args);
        EXPECT_EQ(r.status, 0) << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, "") << c.args.back();
    }
}

// The last line of --full's output for a game: "N distinct answers." or
// "No answer reaches T; nearest: A and B (D away).".
std::string FullReport(const std::string &game)
{
    std::vector<std::string> args{"--full"};
    std::istringstream fields(game);
    for (std::string f; fields >> f;) {
        args.push_back(f);
    }
    const std::string out = RunSolve(args).out;
    // The output ends in a newline, so the search starts one character before it and finds the end
    // of the line above. For "a\nb\n" it starts at 2, finds 1 and returns "b\n", final newline
    // kept.
    const std::size_t start = out.rfind('\n', out.size() - 2);
    return out.substr(start == std::string::npos ? 0 : start + 1);
}

// Each game's lines and an empty line, as the search's batch prints them;
// a line that is not a game is reported and skipped. Each count and nearest
// value is the one --full gives for the game.
TEST(RateCommand, RatesGamesFromStandardInputAsFullCountsThem)
{
    // Two games with answers and two without, one of those a tie, so both branches below are
    // exercised.
    const std::vector<std::string> games = {"10 9 2 2 1 1 113", "3 3 2 2 1 1 68", "100 75 50 25 10 5 541",
                                            "25 8 5 3 2 1 431"};
    const std::string input = "# games\n" + games[0] + "\n\n" + games[1] + "\n10 9 2 2 1 x 113\n" + games[2] +
                              "\n" + games[3] + "\n";
    const ProgramResult batch = RunSolve({"--rate"}, input);
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "tarrowin-solve: line 5: number 6 is \"x\", not a whole number\n");

    std::string expected;
    for (const std::string &game : games) {
        std::vector<std::string> args{"--rate"};
        std::istringstream fields(game);
        for (std::string f; fields >> f;) {
            args.push_back(f);
        }
        const std::string rating = RunSolve(args).out;
        // The rating already ends in a newline; the second one makes the empty line that follows
        // every game, the last included.
        expected += rating + "\n";

        const std::string report = FullReport(game);
        if (rating.starts_with("reachable: yes")) {
            // 9 is the length of "answers: ", so the text starts at the count itself.
            const std::string answers = rating.substr(rating.find("answers: ") + 9);
            EXPECT_EQ(report, answers.substr(0, answers.find('\n')) + " distinct answers.\n") << game;
        } else {
            const std::string nearest = rating.substr(rating.find("nearest: "));
            // The closing " (" makes the match cover the whole value: a lone 64 would not pass for
            // "64 and 72".
            EXPECT_THAT(report, HasSubstr("; " + nearest.substr(0, nearest.find('\n')) + " (")) << game;
        }
    }
    EXPECT_EQ(batch.out, expected);
}

TEST(RateCommand, TurnsDownWhatDoesNotGoWithIt)
{
    // Clashing options, five numbers instead of six, a zero, a code one character off the accepted
    // one, and a code with a target besides.
    const std::vector<std::vector<std::string>> cases = {
        {"--rate", "--full", "10", "9", "2", "2", "1", "1", "113"},
        {"--rate", "--check", "10+9", "10", "9", "2", "2", "1", "1", "113"},
        {"--rate", "--census"},
        {"--rate", "10", "9", "2", "2", "1", "113"},
        {"--rate", "10", "9", "2", "2", "1", "0", "113"},
        {"--rate", "--code", "TW-AY6O5B"},
        {"--rate", "--code", "TW-AY645B", "113"},
    };
    for (const auto &args : cases) {
        const ProgramResult r = RunSolve(args);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_THAT(r.err, HasSubstr("Usage: tarrowin-solve")) << args[1];
    }
    // The arguments are good, and /dev/full refuses every write, so the status is 1 and not the 2
    // of a usage error.
    const ProgramResult full = RunSolve({"--rate", "10", "9", "2", "2", "1", "1", "113"}, "", "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "tarrowin-solve: cannot write standard output: No space left on device\n");
}

} // namespace
