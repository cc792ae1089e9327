// tarrowin-solve: what it prints for a game given as arguments or on
// standard input, and how it turns down input that is not a game.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"

namespace {

using ::testing::HasSubstr;

struct Result
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Result RunSolve(const std::vector<std::string> &args, const std::string &input = "")
{
    TempDir dir;
    const auto inPath = dir.path() / "in";
    const auto outPath = dir.path() / "out";
    const auto errPath = dir.path() / "err";
    std::ofstream(inPath, std::ios::binary) << input;

    std::vector<char *> argv;
    std::string program = TARROWIN_SOLVE_PATH;
    argv.push_back(program.data());
    std::vector<std::string> own = args;
    for (std::string &a : own) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
            _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    Result result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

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

    const Result shuffled = RunSolve({"1", "2", "10", "1", "9", "2", "113"});
    EXPECT_EQ(shuffled.out, kWorkedBlock);
}

TEST(SolveCommand, TurnsDownArgumentsThatAreNotAGame)
{
    struct Case
    {
        std::vector<std::string> args;
        const char *message;
    };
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
    const std::string input = "# worked example\n"
                              "10 9 2 2 1 1 113\n"
                              "\n"
                              "  \t\n"
                              "3\t3 2 2 1 1   18\r\n";
    const Result r = RunSolve({}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string second = RunSolve({"3", "3", "2", "2", "1", "1", "18"}).out;
    EXPECT_THAT(second, HasSubstr("(3x3)x2\n"));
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
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kWorkedBlock + "\n" + kWorkedBlock + "\n");
    EXPECT_EQ(r.err, "tarrowin-solve: line 1: expected six numbers and a target, got 6 values\n"
                     "tarrowin-solve: line 3: number 6 is \"x\", not a whole number\n"
                     "tarrowin-solve: line 6: the target is 0; the target must be 1 to 2147483647\n");
}

} // namespace
