// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-solve: runs the game's answer search on six numbers and a target
// given as arguments, or on one game per line of standard input, and prints
// what the game would list and report. --full runs the complete search
// instead; --rate says how hard the game is; --census counts, for every
// board and target, which of the two searches reaches it. --code takes the
// game from a game code; --daily prints a day's daily game.
//
// The usage is printed in the player's language; everything else stays in
// English, the same for every player, for scripts to read.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/tarrowin-solve/censusoutput.h"
#include "app/tarrowin-solve/checkmode.h"
#include "app/tarrowin-solve/dailycode.h"
#include "app/tarrowin-solve/gameline.h"
#include "app/tarrowin-solve/ratemode.h"
#include "app/tarrowin-solve/stats.h"
#include "core/version.h"
#include "solver/census.h"
#include "solver/complete.h"
#include "solver/solver.h"
#include "ui/language.h"

#include <QCoreApplication>

namespace {

using solvecli::Game;
using solvecli::LineKind;
using solvecli::ParseGame;
using solvecli::ParseGameLine;
using solvecli::ParseWhole;
using solvecli::Quoted;

//: tarrowin-solve --help. Translate the words, keep the command lines and options (--full, N1, TARGET, GAMES,
//: YYYY-MM-DD, ...) and the names of the difficulties (gentle, fair, tricky, hard, fiendish, which the
//: output prints in English) as they are, and keep the lines within 80 characters
constexpr const char *kUsage = QT_TRANSLATE_NOOP(
    "SolveCommand", "Usage: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET\n"
                    "       tarrowin-solve < GAMES\n"
                    "       tarrowin-solve --full N1 N2 N3 N4 N5 N6 TARGET\n"
                    "       tarrowin-solve --full < GAMES\n"
                    "       tarrowin-solve --check ANSWER [--full] N1 N2 N3 N4 N5 N6 TARGET\n"
                    "       tarrowin-solve [--full] [--check ANSWER] --code CODE\n"
                    "       tarrowin-solve --rate N1 N2 N3 N4 N5 N6 TARGET\n"
                    "       tarrowin-solve --rate < GAMES\n"
                    "       tarrowin-solve --rate --code CODE\n"
                    "       tarrowin-solve --daily [YYYY-MM-DD]\n"
                    "       tarrowin-solve --census [-j N] [--csv FILE] [--large N]\n"
                    "       tarrowin-solve --stats FILE\n"
                    "\n"
                    "Lists every answer the game's search finds for six numbers and a target,\n"
                    "in the order found, followed by the search's two-line report.\n"
                    "Numbers are whole numbers from 1 to 9999, the target from 1 to 2147483647.\n"
                    "\n"
                    "Without arguments, reads one game per line from standard input (six numbers\n"
                    "and the target, separated by blanks) and prints each game's answers and\n"
                    "report followed by an empty line. Blank lines and lines starting with '#'\n"
                    "are skipped; a line that is not a game is reported on standard error and\n"
                    "skipped, and the exit status is then 1.\n"
                    "\n"
                    "--full runs the complete search: every distinct answer with any subset of\n"
                    "the numbers, fewest numbers first, then a line with their count; when no\n"
                    "answer reaches the target, the nearest value (both when one below and one\n"
                    "above are equally near) with an expression for it.\n"
                    "\n"
                    "--check checks a player's answer, such as \"(25+2)x8\", and prints its\n"
                    "value, its distance from the target and its points; a rule it breaks is\n"
                    "printed on standard error with its place, and the exit status is then 1.\n"
                    "With --full, also prints what the complete search can do for the game.\n"
                    "\n"
                    "--rate says how hard the game is, from the complete search: whether the\n"
                    "target can be reached, the nearest value (the target itself when it can),\n"
                    "the fewest numbers an answer needs, the number of distinct answers, the\n"
                    "difficulty from 1 to 5 (gentle, fair, tricky, hard, fiendish) and the share\n"
                    "of all games it is harder than; one line each.\n"
                    "\n"
                    "--code takes the game from a game code such as TW-W4WD3Z (case, blanks and\n"
                    "dashes do not matter) instead of six numbers and a target: prints the\n"
                    "numbers and the target, then goes on as with them.\n"
                    "\n"
                    "--daily prints the date, numbers, target and code of that day's daily game\n"
                    "(the same for every player on the same UTC date); of today's without a date.\n"
                    "\n"
                    "--census counts, for every board (six tiles from 1 to 10 twice and 25, 50,\n"
                    "75, 100 once) and every target from 101 to 999, which games the game's\n"
                    "search and the complete search solve, by number of large tiles.\n"
                    "  -j N        use N threads (default: one per processor)\n"
                    "  --csv FILE  also write the counts of every board to FILE\n"
                    "  --large N   only the boards with N large tiles (0 to 4)\n"
                    "\n"
                    "--stats prints the statistics of a rounds file (the game keeps its own in\n"
                    "~/.local/share/tarrowin/rounds.jsonl), as its statistics window shows them.\n");

constexpr const char *kProgram = "tarrowin-solve";
constexpr std::size_t kLongestLine = 1 << 20;

// Standard output, checked: the first failed write is remembered and
// reported once at the end, with exit status 1.
class Output
{
public:
    void Write(std::string_view text)
    {
        if (error_ == 0 && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    bool Failed() const { return error_ != 0; }

    // Flushes; false (after a message on standard error) when anything
    // written was not delivered.
    bool Finish()
    {
        if (error_ == 0 && std::fflush(stdout) != 0) {
            error_ = errno != 0 ? errno : EIO;
        }
        if (error_ != 0) {
            std::fprintf(stderr, "%s: cannot write standard output: %s\n", kProgram, std::strerror(error_));
            return false;
        }
        return true;
    }

private:
    int error_ = 0;
};

// The answers and the report of one game, as printed.
std::string Solve(const Game &game)
{
    solver::Solver solver;
    solver::HeadlessHost host;
    const solver::SearchReport report = solver.SolveTarget(game.numbers, game.target, host);
    std::string out;
    for (const std::string &answer : host.Answers().Entries()) {
        out += answer;
        out += '\n';
    }
    out += solver::ReportText(report);
    out += '\n';
    return out;
}

// The complete search's answers and its one-line report.
std::string SolveFull(const Game &game)
{
    const solver::CompleteResult result =
        solver::SolveComplete(std::span(game.numbers.data(), 6), game.target);
    std::string out;
    for (const std::string &answer : result.answers) {
        out += answer;
        out += '\n';
    }
    if (!result.answers.empty()) {
        const std::size_t n = result.answers.size();
        out += std::to_string(n) + (n == 1 ? " distinct answer.\n" : " distinct answers.\n");
        return out;
    }
    std::string values;
    for (const solver::NearestValue &v : result.nearest) {
        out += v.text + " = " + std::to_string(v.value) + "\n";
        values += (values.empty() ? "" : " and ") + std::to_string(v.value);
    }
    const int64_t away = std::abs(result.nearest.front().value - game.target);
    out += "No answer reaches " + std::to_string(game.target) + "; nearest: " + values + " (" +
           std::to_string(away) + " away).\n";
    return out;
}

// Lines of standard input, read with read(2) so that a read error (a
// folder given as input, a failing device) is told apart from the end.
class LineReader
{
public:
    // The next line without its newline; nothing at the end or on an error.
    // A line longer than kLongestLine comes back cut there, with tooLong
    // set; the rest of it is skipped.
    std::optional<std::string> Next(bool &tooLong)
    {
        tooLong = false;
        std::string line;
        while (true) {
            if (start_ == end_ && !Fill()) {
                if (line.empty() && !partial_) {
                    return std::nullopt;
                }
                partial_ = false;
                return line;
            }
            const char *begin = buffer_.data() + start_;
            const char *newline = static_cast<const char *>(std::memchr(begin, '\n', end_ - start_));
            const std::size_t take = newline ? static_cast<std::size_t>(newline - begin) : end_ - start_;
            if (!tooLong) {
                const std::size_t room = kLongestLine - line.size();
                line.append(begin, std::min(take, room));
                tooLong = take > room;
            }
            start_ += take;
            partial_ = true;
            if (newline) {
                ++start_;
                partial_ = false;
                return line;
            }
        }
    }

    int Error() const { return error_; }

private:
    bool Fill()
    {
        if (error_ != 0) {
            return false;
        }
        while (true) {
            const ssize_t got = ::read(0, buffer_.data(), buffer_.size());
            if (got > 0) {
                start_ = 0;
                end_ = static_cast<std::size_t>(got);
                return true;
            }
            if (got == 0) {
                return false;
            }
            if (errno != EINTR) {
                error_ = errno;
                return false;
            }
        }
    }

    std::array<char, 1 << 16> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool partial_ = false; // part of the current line has been taken
    int error_ = 0;
};

int SolveStream(const std::function<std::string(const Game &)> &solve)
{
    Output output;
    LineReader reader;
    int status = 0;
    long lineNumber = 0;
    bool tooLong = false;
    while (!output.Failed()) {
        const std::optional<std::string> line = reader.Next(tooLong);
        if (!line) {
            break;
        }
        ++lineNumber;
        if (tooLong) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s: line %ld: longer than %zu characters\n", kProgram, lineNumber,
                         kLongestLine);
            status = 1;
            continue;
        }
        Game game;
        std::string error;
        const LineKind kind = ParseGameLine(*line, game, error);
        if (kind == LineKind::Skip) {
            continue;
        }
        if (kind == LineKind::Error) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s: line %ld: %s\n", kProgram, lineNumber, error.c_str());
            status = 1;
            continue;
        }
        std::string out = solve(game);
        out += '\n';
        output.Write(out);
    }
    if (reader.Error() != 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: cannot read standard input: %s\n", kProgram, std::strerror(reader.Error()));
        status = 1;
    }
    return output.Finish() ? status : 1;
}

struct CensusOptions
{
    int threads = 0;
    std::string csvPath;
    int large = -1; // -1: every board
};

int RunCensus(const CensusOptions &options)
{
    std::vector<solver::Board> boards = solver::AllBoards();
    if (options.large >= 0) {
        std::erase_if(boards, [&](const solver::Board &b) { return solver::LargeTiles(b) != options.large; });
    }
    int threads = options.threads;
    if (threads == 0) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    std::function<void(std::size_t)> progress;
    if (::isatty(2)) {
        progress = [&](std::size_t done) {
            std::fprintf(stderr, "\rcensus: %zu of %zu boards", done, boards.size());
            std::fflush(stderr);
        };
    }
    const std::vector<solver::BoardCounts> counts = solver::RunCensus(boards, threads, progress);
    if (progress) {
        std::fputs("\n", stderr);
    }
    Output output;
    output.Write(CensusTable(counts));
    if (!options.csvPath.empty() && !WriteCensusCsv(options.csvPath, counts, kProgram)) {
        output.Finish();
        return 1;
    }
    return output.Finish() ? 0 : 1;
}

// One of the census's options with its value (-j, --large, --csv); the
// usage error when the value is wrong.
std::optional<std::string> ReadCensusOption(std::string_view option, std::string_view value,
                                            CensusOptions &options)
{
    if (option == "--csv") {
        options.csvPath = value;
    } else if (option == "-j") {
        std::string error;
        const auto n = ParseWhole(value, "-j", "; it must be 1 to 1024", 1024, error);
        if (!n) {
            return error;
        }
        options.threads = static_cast<int>(*n);
    } else {
        if (value.size() != 1 || value[0] < '0' || value[0] > '4') {
            return "--large is " + Quoted(value) + "; it must be 0 to 4";
        }
        options.large = value[0] - '0';
    }
    return std::nullopt;
}

// The usage in the player's language.
std::string Usage()
{
    int argc = 1;
    char name[] = "tarrowin-solve";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    language::InstallDesktopLanguage();
    return QCoreApplication::translate("SolveCommand", kUsage).toStdString();
}

int UsageError(const std::string &error)
{
    std::fprintf(stderr, "%s: %s\n\n%s", kProgram, error.c_str(), Usage().c_str());
    return 2;
}

// The same line the Qt programs print for --version.
int PrintVersion()
{
    Output output;
    output.Write(std::string(kProgram) + " " + std::to_string(kVersionMajor) + "." +
                 std::to_string(kVersionMinor) + "\n");
    return output.Finish() ? 0 : 1;
}

// What the command line asks for, once its options are read.
struct Request
{
    bool full = false;
    bool rate = false;
    bool census = false;
    bool censusOnly = false; // an option that needs --census was given
    CensusOptions censusOptions;
    std::optional<std::string_view> answer; // --check
    std::optional<std::string_view> code;   // --code
    std::vector<std::string_view> fields;   // the game's numbers and target
};

// Reads the options. They are recognised by their exact names; anything else
// is a number of the game, so "-5" is still reported as a number. Returns
// the usage error when there is one.
std::optional<std::string> ReadRequest(std::span<const std::string_view> args, Request &request)
{
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view a = args[k];
        if (a == "--full") {
            request.full = true;
        } else if (a == "--rate") {
            request.rate = true;
        } else if (a == "--census") {
            request.census = true;
        } else if (a == "--check") {
            if (k + 1 == args.size()) {
                return "--check needs an answer";
            }
            request.answer = args[++k];
        } else if (a == "--code") {
            if (k + 1 == args.size()) {
                return "--code needs a game code";
            }
            if (request.code) {
                return "--code is given twice";
            }
            request.code = args[++k];
        } else if (a == "-j" || a == "--large" || a == "--csv") {
            if (k + 1 == args.size()) {
                return std::string(a) + " needs a value";
            }
            request.censusOnly = true;
            if (std::optional<std::string> error = ReadCensusOption(a, args[++k], request.censusOptions)) {
                return error;
            }
        } else {
            request.fields.push_back(a);
        }
    }
    return std::nullopt;
}

int RunDailyCommand(std::span<const std::string_view> args)
{
    if (args.size() > 1) {
        return UsageError("--daily takes at most one date");
    }
    const solvecli::DailyOutput daily =
        solvecli::RunDaily(args.empty() ? std::nullopt : std::optional(args[0]));
    if (daily.status != 0) {
        return UsageError(daily.err);
    }
    Output output;
    output.Write(daily.out);
    return output.Finish() ? 0 : 1;
}

// --check: the answer checked against the game, a coded game's lines first.
int RunCheckCommand(const Request &request, const std::optional<Game> &coded)
{
    std::string error;
    const std::optional<Game> game = coded ? coded : ParseGame(request.fields, error);
    if (!game) {
        return UsageError(error);
    }
    std::array<int32_t, 6> numbers{};
    std::copy_n(game->numbers.begin(), 6, numbers.begin());
    const solvecli::CheckOutput check =
        solvecli::RunCheck(*request.answer, numbers, game->target, request.full);
    Output output;
    if (coded) {
        output.Write(solvecli::GameLines(*coded));
    }
    output.Write(check.out);
    if (!check.err.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", kProgram, check.err.c_str());
    }
    return output.Finish() ? check.status : 1;
}

// The search on one game (from the arguments or a code) or on every game of
// standard input.
int RunSolveCommand(const Request &request, const std::optional<Game> &coded)
{
    using Mode = std::function<std::string(const Game &)>;
    const Mode solve = request.rate   ? Mode(solvecli::RatingLines)
                       : request.full ? Mode(SolveFull)
                                      : Mode(Solve);
    if (coded) {
        Output output;
        output.Write(solvecli::GameLines(*coded) + solve(*coded));
        return output.Finish() ? 0 : 1;
    }
    if (request.fields.empty()) {
        return SolveStream(solve);
    }
    std::string error;
    const std::optional<Game> game = ParseGame(request.fields, error);
    if (!game) {
        return UsageError(error);
    }
    Output output;
    output.Write(solve(*game));
    return output.Finish() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto given = [&args](std::string_view a, std::string_view b) {
        return std::any_of(args.begin(), args.end(), [&](std::string_view x) { return x == a || x == b; });
    };
    if (given("--help", "-h")) {
        Output output;
        output.Write(Usage());
        return output.Finish() ? 0 : 1;
    }
    if (given("--version", "-v")) {
        return PrintVersion();
    }
    if (!args.empty() && args.front() == "--stats") {
        return RunStats(std::span(args).subspan(1));
    }
    if (!args.empty() && args.front() == "--daily") {
        return RunDailyCommand(std::span(args).subspan(1));
    }

    Request request;
    if (const std::optional<std::string> error = ReadRequest(args, request)) {
        return UsageError(*error);
    }
    if (request.rate && (request.full || request.answer || request.census)) {
        return UsageError("--rate takes no --full, --check or --census");
    }
    if (request.census) {
        if (request.full || request.answer || request.code || !request.fields.empty()) {
            return UsageError("--census takes no game and no --full");
        }
        return RunCensus(request.censusOptions);
    }
    if (request.censusOnly) {
        return UsageError("-j, --csv and --large go with --census");
    }

    // A game from a code is shown before anything else is printed for it.
    std::optional<Game> coded;
    if (request.code) {
        if (!request.fields.empty()) {
            return UsageError("--code takes the place of the six numbers and the target");
        }
        std::string error;
        coded = solvecli::GameFromCode(*request.code, error);
        if (!coded) {
            return UsageError(error);
        }
    }
    return request.answer ? RunCheckCommand(request, coded) : RunSolveCommand(request, coded);
}
