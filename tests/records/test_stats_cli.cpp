// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-solve --stats: the figures of a rounds file on standard output,
// and a clear refusal of what is no rounds file.

#include "tests/support/runprogram.h"
#include "tests/support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

using Result = ProgramResult;

// Runs the solver as a program of its own with the given arguments and hands back its exit status,
// standard output and standard error, so the tests below judge what a user at a shell would see.
Result RunSolve(const std::vector<std::string> &args)
{
    return RunProgram(TARROWIN_SOLVE_PATH, args);
}

TEST(StatsCommand, PrintsTheFiguresOfARoundsFile)
{
    const Result r = RunSolve({"--stats", ROUNDS_FIXTURE});
    EXPECT_EQ(r.status, 0);
    // The points add up to 72, and 72/11 gives 6.55. The average distance has a smaller divisor
    // than 11: no whole total over 11 rounds rounds to 3.44, but 31/9 does. Until ten rounds exist
    // the moving average covers those so far, so the fourth is 27/4 = 6.75; the eleventh drops the
    // first round, (72-10)/10 = 6.20. An average over no rounds prints as "-".
    EXPECT_EQ(r.out,
              "Rounds played: 11\n"
              "Exact answers: 6\n"
              "Total points: 72\n"
              "Average points: 6.55\n"
              "Average distance: 3.44\n"
              "Best streak of exact answers: 2\n"
              "Current streak of exact answers: 1\n"
              "Manual setups (not counted): 2\n"
              "Practice rounds (not counted): 0\n"
              "Daily games played: 0\n"
              "Daily streak (days in a row): 0\n"
              "Longest daily streak: 0\n"
              "Average points of daily games: -\n"
              "Difficulty 1 (gentle): 7 rounds, average points 7.14\n"
              "Difficulty 2 (fair): 4 rounds, average points 5.50\n"
              "Difficulty 3 (tricky): 0 rounds, average points -\n"
              "Difficulty 4 (hard): 0 rounds, average points -\n"
              "Difficulty 5 (fiendish): 0 rounds, average points -\n"
              "Points in the last 11 rounds: 10 10 7 0 10 10 0 5 10 0 10\n"
              "Moving average over 10 rounds: 10.00 10.00 9.00 6.75 7.40 7.83 6.71 6.50 6.89 6.20 6.20\n");
    // A line that holds no record does not fail the run: the status stays 0, and the notice goes
    // to standard error so that standard output holds the figures alone.
    EXPECT_EQ(r.err,
              std::string("tarrowin-solve: ") + ROUNDS_FIXTURE + ": 1 line holds no round record; skipped\n");
}

// Daily rounds of 30 and 31 May (the second ended after midnight) and of
// 1 and 3 June, a practice round, a manual setup and a line of version 1:
// the streak of three days is long over.
TEST(StatsCommand, PrintsTheDailyFiguresAndLeavesOutManualAndPracticeRounds)
{
    const Result r = RunSolve({"--stats", DAILY_FIXTURE});
    EXPECT_EQ(r.status, 0);
    // The longest daily streak is 3 because the round that ended after midnight still counts for
    // 31 May, and 2 June has no game to join 1 and 3 June. Daily games also count among the 6
    // rounds: their 22 points give 5.50, and with 15 from the other two make 37.
    EXPECT_EQ(r.out, "Rounds played: 6\n"
                     "Exact answers: 2\n"
                     "Total points: 37\n"
                     "Average points: 6.17\n"
                     "Average distance: 3.60\n"
                     "Best streak of exact answers: 1\n"
                     "Current streak of exact answers: 0\n"
                     "Manual setups (not counted): 1\n"
                     "Practice rounds (not counted): 1\n"
                     "Daily games played: 4\n"
                     "Daily streak (days in a row): 0\n"
                     "Longest daily streak: 3\n"
                     "Average points of daily games: 5.50\n"
                     "Difficulty 1 (gentle): 1 round, average points 5.00\n"
                     "Difficulty 2 (fair): 1 round, average points 10.00\n"
                     "Difficulty 3 (tricky): 0 rounds, average points -\n"
                     "Difficulty 4 (hard): 4 rounds, average points 5.50\n"
                     "Difficulty 5 (fiendish): 0 rounds, average points -\n"
                     "Points in the last 6 rounds: 10 7 10 0 5 5\n"
                     "Moving average over 10 rounds: 10.00 8.50 9.00 6.75 6.40 6.17\n");
    // The line of version 1 is read without a notice, unlike a line that holds no record.
    EXPECT_EQ(r.err, "");
}

// A round's difficulty as its line keeps it; a line without one gets its
// game's. 100 + 75 is gentle, whatever a line says.
TEST(StatsCommand, TakesTheDifficultyALineKeepsAndWorksOutTheOthers)
{
    TempDir dir;
    // The closing brace is left off so that the same record can be ended in two ways below.
    const std::string line =
        R"({"v":3,"time":"2025-06-01T14:00:00Z","kind":"dealt","practice":false,"code":null,)"
        R"("numbers":[100,75,50,25,10,9],"target":175,"manual":false,"timeAllowed":30,"secondsUsed":9,)"
        R"("answer":"100+75","value":175,"distance":0,"points":10,"reachable":true,"nearest":[175])";
    const std::filesystem::path path = dir.path() / "rounds.jsonl";
    // The two records differ only in the added fields, so one round under difficulty 1 and one
    // under 3 shows that the kept value wins; working out both would put two rounds under 1.
    WriteFile(path, line + "}\n" + line + R"(,"difficulty":3,"harderThan":50})" + "\n");
    const Result r = RunSolve({"--stats", path.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("Difficulty 1 (gentle): 1 round, average points 10.00\n"
                                 "Difficulty 2 (fair): 0 rounds, average points -\n"
                                 "Difficulty 3 (tricky): 1 round, average points 10.00\n"));
}

TEST(StatsCommand, TurnsDownWhatIsNoRoundsFile)
{
    TempDir dir;
    const std::filesystem::path pipe = dir.path() / "pipe";
    // No writer ever opens this pipe, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The link's target is its own name, relative to its folder, so following it never ends.
    std::filesystem::create_symlink("loop", dir.path() / "loop");
    struct Case
    {
        std::vector<std::string> args;
        // 2 for a wrong number of arguments, 1 for a path that cannot be used.
        int status;
        const char *message;
    };
    const Case cases[] = {
        {{"--stats"}, 2, "--stats takes one rounds file"},
        {{"--stats", "a", "b"}, 2, "--stats takes one rounds file"},
        {{"--stats", (dir.path() / "none").string()}, 1, "No such file or directory"},
        {{"--stats", dir.path().string()}, 1, "it is a folder, not a regular file"},
        {{"--stats", pipe.string()}, 1, "it is a named pipe, not a regular file"},
        {{"--stats", (dir.path() / "loop").string()}, 1, "its symbolic links go round in circles"},
        {{"--stats", "/dev/null"}, 1, "it is a device"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        // A refusal leaves standard output empty, so no partial figures can be taken for a result.
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
}

// A last line cut short by a game killed while writing it is skipped and
// told once, under this program's name, with the path shown visibly.
TEST(StatsCommand, ReportsATornLastLineUnderItsOwnName)
{
    TempDir dir;
    const std::string firstLine = ReadFile(ROUNDS_FIXTURE).substr(0, ReadFile(ROUNDS_FIXTURE).find('\n') + 1);
    const std::filesystem::path path = dir.path() / "rounds.jsonl";
    // The second piece has no newline at its end, which makes it an unfinished last line; the
    // whole record before it must still be counted.
    WriteFile(path, firstLine + firstLine.substr(0, 40));
    const Result r = RunSolve({"--stats", path.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("Rounds played: 1\n"));
    EXPECT_EQ(r.err, "tarrowin-solve: " + path.string() +
                         ": the last line is unfinished (a game ended while writing it); it is skipped\n");

    // The file name begins with an escape character, which a terminal would obey as the start of a
    // command. The message shows that one byte as "?" and keeps the rest, "[2J", as it is.
    const Result missing = RunSolve({"--stats", (dir.path() / "\x1b[2J").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "tarrowin-solve: cannot read " + dir.path().string() + "/?[2J: No such file or directory\n");
}

} // namespace
