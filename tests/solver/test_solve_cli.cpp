// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-solve: what it prints for a game given as arguments or on
// standard input, and how it turns down input that is not a game.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/runprogram.h"
#include "tests/support/tempdir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using Result = ProgramResult;

// Runs the command with input on standard input, or with standard input
// and output taken from the given paths instead.
Result RunSolve(const std::vector<std::string> &args, const std::string &input = "",
                const std::string &inputPath = "", const std::string &outputPath = "")
{
    // A test supplies its input either as text or as a path, so the two are passed on side by side
    // and each caller leaves the one it doesn't need empty.
    return RunProgram(TARROWIN_SOLVE_PATH, args,
                      ProgramStreams{.input = input, .inputPath = inputPath, .outputPath = outputPath});
}

// The output for 10 9 2 2 1 1 with target 113, compared byte for byte, so the order of the answers
// and the count of combinations are fixed too. The first answer works out as 19 x 3 = 57, 57 x 2 =
// 114, 114 - 1 = 113. The other two differ only in whether 2 or 1 is added first to 110, and count
// as two answers here.
const std::string kWorkedBlock = "(((10+9)x(2+1))x2)-1\n"
                                 "(((9+2)x10)+2)+1\n"
                                 "(((9+2)x10)+1)+2\n"
                                 "Searched 77559 combinations: \n"
                                 "3 answers found.\n";

TEST(SolveCommand, SolvesTheGameGivenAsArgumentsInAnyOrder)
{
    const Result sorted = RunSolve({"10", "9", "2", "2", "1", "1", "113"});
    EXPECT_EQ(sorted.status, 0);
    EXPECT_EQ(sorted.out, kWorkedBlock);
    EXPECT_EQ(sorted.err, "");

    // The same six numbers in another order must give the same text, down to the number of
    // combinations searched, so neither the search nor its listing may depend on the order typed.
    const Result shuffled = RunSolve({"1", "2", "10", "1", "9", "2", "113"});
    EXPECT_EQ(shuffled.out, kWorkedBlock);
}

TEST(SolveCommand, TurnsDownArgumentsThatAreNotAGame)
{
    struct Case
    {
        std::vector<std::string> args;
        // Only a part of the expected message, looked for anywhere on standard error; it also
        // labels the case when a check fails.
        const char *message;
    };
    // Each row spoils one thing in a game that is otherwise good. A game is seven values, so 6 and
    // 8 sit just on either side. The number 0 and 10000 lie just outside 1 to 9999, and 2147483648
    // is one above the largest target. The twenty nines don't fit in 64 bits either, yet the
    // message must still quote them as typed.
    const Case cases[] = {
        {{"10", "9", "2", "2", "1", "113"}, "got 6 values"},
        {{"10", "9", "2", "2", "1", "1", "113", "5"}, "got 8 values"},
        {{"10", "nine", "2", "2", "1", "1", "113"}, "number 2 is \"nine\", not a whole number"},
        {{"10", "9", "2", "2", "1", "1.5", "113"}, "number 6 is \"1.5\", not a whole number"},
        {{"10", "9", "2", "2", "1", "0", "113"}, "number 6 is 0; numbers must be 1 to 9999"},
        {{"-10", "9", "2", "2", "1", "1", "113"}, "number 1 is -10; numbers must be 1 to 9999"},
        {{"10000", "9", "2", "2", "1", "1", "113"}, "number 1 is 10000; numbers must be 1 to 9999"},
        {{"10", "9", "2", "2", "1", "1", "0"}, "the target is 0; the target must be 1 to 2147483647"},
        {{"10", "9", "2", "2", "1", "1", "2147483648"}, "the target is 2147483648; the target must be"},
        {{"10", "9", "2", "2", "1", "1", "99999999999999999999"},
         "the target is 99999999999999999999; the target must be"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(c.args);
        // Arguments that are turned down end with status 2; a bad line on standard input gives
        // status 1 instead.
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_THAT(r.err, HasSubstr("Usage: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET"));
    }
}

TEST(SolveCommand, HelpPrintsUsage)
{
    const Result r = RunSolve({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("Usage: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET"));
    EXPECT_EQ(r.err, "");
}

TEST(SolveCommand, SolvesGamesFromStandardInput)
{
    // Forms of input that must pass without complaint: a comment, an empty line, a line of blanks
    // and a tab, and a game split by tabs and runs of spaces that ends in a carriage return and
    // line feed.
    const std::string input = "# worked example\n"
                              "10 9 2 2 1 1 113\n"
                              "\n"
                              "  \t\n"
                              "3\t3 2 2 1 1   18\r\n";
    const Result r = RunSolve({}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The expected block for the second game comes from the command itself, so this compares the
    // two ways of giving a game. The next check ties it to a known answer, 3 x 3 x 2 = 18, so that
    // two equally wrong outputs can't pass.
    const std::string second = RunSolve({"3", "3", "2", "2", "1", "1", "18"}).out;
    EXPECT_THAT(second, HasSubstr("(3x3)x2\n"));
    // On standard input each game's block is followed by an empty line, which a game given as
    // arguments doesn't have.
    EXPECT_EQ(r.out, kWorkedBlock + "\n" + second + "\n");
}

TEST(SolveCommand, SkipsAndReportsLinesThatAreNotGames)
{
    const std::string input = "10 9 2 2 1 1\n"     // line 1: a value short
                              "10 9 2 2 1 1 113\n" // line 2
                              "10 9 2 2 1 x 113\n" // line 3
                              "# 1 2 3\n"
                              "10 9 2 2 1 1 113\n" // line 5
                              "10 9 2 2 1 1 0\n";  // line 6
    const Result r = RunSolve({}, input);
    // One bad line is enough for status 1, even though the games around it are solved and printed.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kWorkedBlock + "\n" + kWorkedBlock + "\n");
    EXPECT_EQ(r.err, "tarrowin-solve: line 1: expected six numbers and a target, got 6 values\n"
                     "tarrowin-solve: line 3: number 6 is \"x\", not a whole number\n"
                     "tarrowin-solve: line 6: the target is 0; the target must be 1 to 2147483647\n");
}

// The full search on the same game. It lists ((9+2)x10)+2+1 once, where the plain search also
// gives the form with 1 added before 2, and it finds two answers built on 14 x 8 + 1 that the
// plain search doesn't list.
const std::string kWorkedFull = "(((9+2)x10)+2)+1\n"
                                "(((10+2)+2)x(9-1))+1\n"
                                "(((10+9)x(2+1))x2)-1\n"
                                "((10+(2x2))x(9-1))+1\n"
                                "4 distinct answers.\n";

TEST(SolveCommand, FullSearchOnArgumentsAndStandardInput)
{
    const Result args = RunSolve({"--full", "1", "2", "10", "1", "9", "2", "113"});
    EXPECT_EQ(args.status, 0);
    EXPECT_EQ(args.out, kWorkedFull);
    EXPECT_EQ(args.err, "");
    // The option is accepted after the numbers as well as before them.
    EXPECT_EQ(RunSolve({"10", "9", "2", "2", "1", "1", "113", "--full"}).out, kWorkedFull);

    // One game with answers, one whose target is out of reach, one bad line and one more game, to
    // show that the bad line doesn't stop what follows.
    const Result batch = RunSolve({"--full"}, "10 9 2 2 1 1 113\n"
                                              "3 3 2 2 1 1 999\n"
                                              "3 3 2 2 1 x 999\n"
                                              "6 5 4 3 2 1 6\n");
    EXPECT_EQ(batch.status, 1);
    // For 999 the best value is 3 x 3 x 3 x 3 = 81, and 999 - 81 = 918 is the distance shown. A
    // target out of reach is a result on standard output; only the bad line appears on standard
    // error.
    EXPECT_EQ(batch.out, kWorkedFull + "\n" +
                             "(((2+1)x(2+1))x3)x3 = 81\n"
                             "No answer reaches 999; nearest: 81 (918 away).\n\n" +
                             RunSolve({"--full", "6", "5", "4", "3", "2", "1", "6"}).out + "\n");
    EXPECT_EQ(batch.err, "tarrowin-solve: line 3: number 6 is \"x\", not a whole number\n");
}

TEST(SolveCommand, TurnsDownOptionsThatDoNotFit)
{
    // In the third row the values 1 to 7 would make a game by themselves, so it is -j beside a
    // game that is refused. The others give the census a game or --full, a value out of range, -j
    // without its value, or --csv without the census.
    const std::vector<std::vector<std::string>> cases = {
        {"--census", "1"},
        {"--census", "--full"},
        {"-j", "2", "1", "2", "3", "4", "5", "6", "7"},
        {"--census", "-j", "0"},
        {"--census", "--large", "5"},
        {"--census", "-j"},
        {"--csv", "x", "--full"},
    };
    for (const auto &args : cases) {
        const Result r = RunSolve(args);
        // The last argument labels the failure; back() needs a list that isn't empty, so a case
        // without arguments can't be added here.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, HasSubstr("Usage: tarrowin-solve"));
    }
}

// Splits at line feeds and commas only, with no handling of quotes. An empty last cell is lost,
// since getline finds nothing after the final comma: "a,b," gives two cells.
std::vector<std::vector<std::string>> CsvRows(const std::string &text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

// The boards with all four large tiles: a table whose figures are the sums
// of the per-board file, the same on one thread as on two.
TEST(SolveCommand, CensusTableAgreesWithItsPerBoardFile)
{
    TempDir dir;
    const std::string csv = (dir.path() / "boards.csv").string();
    const Result r = RunSolve({"--census", "--large", "4", "-j", "2", "--csv", csv});
    // Stops the test here, because without a finished census there is no table or file worth
    // comparing.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, ""); // no progress when standard error is not a terminal

    const auto rows = CsvRows(ReadFile(csv));
    ASSERT_EQ(rows.size(), 1u + 55u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"n1", "n2", "n3", "n4", "n5", "n6", "large", "games",
                                                 "game_search", "complete_search"}));
    long games = 0, gameSearch = 0, complete = 0;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        // Must stop the test on a short row, since the lines below index up to column 9.
        ASSERT_EQ(rows[k].size(), 10u);
        EXPECT_EQ(rows[k][6], "4");
        games += std::stol(rows[k][7]);
        gameSearch += std::stol(rows[k][8]);
        complete += std::stol(rows[k][9]);
        EXPECT_LE(std::stol(rows[k][8]), std::stol(rows[k][9]));
    }
    // Each of the 55 boards stands for 899 games, 49445 in all.
    EXPECT_EQ(games, 55 * 899);

    // One text serves both rows of the table: with a single count of large tiles the total equals
    // that row. Multiplying by 100.0 first makes the division a floating one; dividing the two
    // long values would drop the fraction.
    char expected[200];
    std::snprintf(expected, sizeof expected, "%7d %9ld %9ld %6.2f%% %9ld %6.2f%%\n", 55, games, gameSearch,
                  100.0 * gameSearch / games, complete, 100.0 * complete / games);
    std::istringstream table(r.out);
    std::string header, four, total, extra;
    std::getline(table, header);
    std::getline(table, four);
    std::getline(table, total);
    EXPECT_THAT(header, StartsWith("large  boards     games"));
    // getline removes the line feed that the expected text ends with, so it is put back before
    // comparing.
    EXPECT_EQ(four + "\n", "    4 " + std::string(expected));
    EXPECT_EQ(total + "\n", "total " + std::string(expected));
    EXPECT_FALSE(std::getline(table, extra));

    // This run uses one thread and writes no file, so neither may change the table.
    EXPECT_EQ(RunSolve({"--census", "--large", "4", "-j", "1"}).out, r.out);
}

// Output that cannot be written and input that cannot be read: status 1
// and one line on standard error saying why.
TEST(SolveCommand, ReportsFailedOutputAndInput)
{
    TempDir dir;
    const std::string folder = dir.path().string();
    const std::string games = (dir.path() / "games").string();
    // The temporary stream is closed at the end of this statement, so the game is on disk before
    // the command reads it.
    std::ofstream(games) << "10 9 2 2 1 1 113\n";
    // Writing to /dev/full always fails for lack of space, and a folder can be opened for reading
    // but not read. Both texts end in the system's own wording for the error.
    const std::string noSpace = "tarrowin-solve: cannot write standard output: No space left on device\n";
    const std::string isFolder = "tarrowin-solve: cannot read standard input: Is a directory\n";
    struct Case
    {
        std::vector<std::string> args;
        std::string input;  // path of standard input ("": empty)
        std::string output; // path of standard output ("": a file)
        std::string err;
    };
    // The rows cover each mode that prints, then both modes that read games, then the census file.
    // A missing folder makes that file fail on opening, while /dev/full opens and fails only once
    // data is written.
    const Case cases[] = {
        {{"10", "9", "2", "2", "1", "1", "113"}, "", "/dev/full", noSpace},
        {{"--full", "10", "9", "2", "2", "1", "1", "113"}, "", "/dev/full", noSpace},
        {{}, games, "/dev/full", noSpace},
        {{"--full"}, games, "/dev/full", noSpace},
        {{"--help"}, "", "/dev/full", noSpace},
        {{"--census", "--large", "4"}, "", "/dev/full", noSpace},
        {{}, folder, "", isFolder},
        {{"--full"}, folder, "", isFolder},
        {{"--census", "--large", "4", "--csv", folder + "/missing/boards.csv"},
         "",
         "",
         "tarrowin-solve: cannot write " + folder + "/missing/boards.csv: No such file or directory\n"},
        {{"--census", "--large", "4", "--csv", "/dev/full"},
         "",
         "",
         "tarrowin-solve: cannot write /dev/full: No space left on device\n"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(c.args, "", c.input, c.output);
        // The rows that read games may have no arguments at all, and front() on an empty list is
        // undefined.
        const std::string what = c.args.empty() ? "(stdin)" : c.args.front();
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(r.err, c.err) << what;
    }
}

// A huge field is quoted by its first characters only; a line too long to
// be a game is turned down without being held whole.
TEST(SolveCommand, QuotesOnlyTheStartOfAHugeField)
{
    const std::string field(100000, '7');
    const Result args = RunSolve({"10", "x" + field, "2", "2", "1", "1", "113"});
    EXPECT_EQ(args.status, 2);
    EXPECT_THAT(args.err, StartsWith("tarrowin-solve: number 2 is \"x77777777777777777777777... (100001 "
                                     "characters)\", not a whole number\n"));
    // The check above looks only at the beginning of the text; this one makes sure the long run of
    // sevens doesn't turn up further on.
    EXPECT_EQ(args.err.find(std::string(100, '7')), std::string::npos);

    const std::string bigTarget(200000, '9');
    // 10 << 20 is 10485760 characters, ten times the longest line accepted.
    const std::string longLine(10 << 20, '5');
    // The first line is long but under the limit, so it is still judged as a game and its target
    // refused. The second is over the limit, and the good game after it must be solved, so reading
    // has to pick up again at the next line.
    const Result batch = RunSolve({}, "10 9 2 2 1 1 " + bigTarget + "\n" + longLine + "\n10 9 2 2 1 1 113\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, kWorkedBlock + "\n");
    EXPECT_EQ(batch.err,
              "tarrowin-solve: line 1: the target is 999999999999999999999999... (200000 characters); "
              "the target must be 1 to 2147483647\n"
              "tarrowin-solve: line 2: longer than 1048576 characters\n");
}

// Whether text holds a byte a terminal may act on: a control character
// other than the line feed (C0, DEL, or C1 in UTF-8) or a byte that is no
// part of a UTF-8 character.
bool HoldsTerminalControls(const std::string &text)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; the
        // cast keeps accented letters from being taken for controls.
        const auto c = static_cast<unsigned char>(text[k]);
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
        // In UTF-8 the C1 controls are 0xc2 followed by 0x80 to 0x9f: c2 9b is caught, while an
        // accented e, c3 a9, passes.
        if ((c < 0x20 && c != '\n') || c == 0x7f || c == 0xff ||
            (c == 0xc2 && next >= 0x80 && next <= 0x9f)) {
            return true;
        }
    }
    return false;
}

// What is read from the command line or from input is shown with every
// control character and stray byte as '?', never cut at a NUL or inside a
// character, and a long field's length counts characters.
TEST(SolveCommand, ShowsControlCharactersFromInputVisibly)
{
    TempDir dir;
    // Thirty characters but sixty bytes in UTF-8, so a length or a cut counted in bytes would show
    // up in the expected message.
    std::string thirtyAccents;
    for (int k = 0; k < 30; ++k) {
        thirtyAccents += "\u00e9";
    }
    std::string twentyFourAccents;
    for (int k = 0; k < 24; ++k) {
        twentyFourAccents += "\u00e9";
    }
    // A record that cannot be used (a folder here) is named by its path.
    const std::string c1Folder = dir.path().string() + "/\xc2\x9b[2J";
    // The folder has to exist, so that the path is refused for being a folder and not for being
    // missing.
    std::filesystem::create_directory(c1Folder);
    struct Case
    {
        std::vector<std::string> args;
        std::string input;
        std::string message;
    };
    // The two bytes c2 9b form one character and become a single '?'. The literal holding them is
    // split before "2J" because a hex escape takes in every hex digit that follows. The input with
    // a NUL is built with a length, as it would otherwise end at that byte.
    const Case cases[] = {
        {{"--stats", c1Folder}, "", dir.path().string() + "/?[2J"},
        {{"\x1b[31mRED\x1b[0m", "1", "1", "1", "1", "1", "100"},
         "",
         "number 1 is \"?[31mRED?[0m\", not a whole"},
        {{"--code", "TW-\x1b[2J"}, "", "--code \"TW-?[2J\": "},
        {{}, "\x1b]0;x\x1b[2J 1 1 1 1 1 1\n", "line 1: number 1 is \"?]0;x?[2J\", not a whole number\n"},
        {{}, std::string("10 9 2 2\0 1 1 113\n", 19), "line 1: number 4 is \"2?\", not a whole number\n"},
        {{"1\xc2\x9b"
          "2J\xff",
          "1", "1", "1", "1", "1", "100"},
         "",
         "number 1 is \"1?2J?\", not a whole"},
        {{thirtyAccents, "1", "1", "1", "1", "1", "100"},
         "",
         "number 1 is \"" + twentyFourAccents + "... (30 characters)\", not a whole number\n"},
        {{"--census", "--large", "4", "--csv", dir.path().string() + "/\x1b[2J/boards.csv"},
         "",
         "cannot write " + dir.path().string() + "/?[2J/boards.csv: No such file or directory\n"},
    };
    for (const Case &c : cases) {
        const Result r = RunSolve(c.args, c.input);
        // Only a status other than 0 is asked for, as the rows mix refused arguments, which give
        // 2, with bad input lines and files, which give 1.
        EXPECT_NE(r.status, 0) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
        // Scans the whole of standard error, not just the passage matched above, so no other part
        // of the report may let a raw byte through.
        EXPECT_FALSE(HoldsTerminalControls(r.err)) << c.message;
    }
}

} // namespace
