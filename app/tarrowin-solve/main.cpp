// tarrowin-solve: runs the game's answer search on six numbers and a target
// given as arguments, or on one game per line of standard input, and prints
// what the game would list and report.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solver.h"

namespace {

constexpr const char *kUsage = "Usage: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET\n"
                               "       tarrowin-solve < GAMES\n"
                               "\n"
                               "Lists every answer the game's search finds for six numbers and a target,\n"
                               "in the order found, followed by the search's two-line report.\n"
                               "Numbers are whole numbers from 1 to 9999, the target from 1 to 2147483647.\n"
                               "\n"
                               "Without arguments, reads one game per line from standard input (six numbers\n"
                               "and the target, separated by blanks) and prints each game's answers and\n"
                               "report followed by an empty line. Blank lines and lines starting with '#'\n"
                               "are skipped; a line that is not a game is reported on standard error and\n"
                               "skipped, and the exit status is then 1.\n";

constexpr int32_t kLargestNumber = 9999;
constexpr int32_t kLargestTarget = 2147483647;

struct Game
{
    std::array<int32_t, 7> numbers{}; // slots 0 to 5 largest first, slot 6 unused
    int32_t target = 0;
};

// Reads a game from seven texts; on failure returns nothing and sets error.
std::optional<Game> ParseGame(const std::vector<std::string_view> &fields, std::string &error)
{
    if (fields.size() != 7) {
        error = "expected six numbers and a target, got " + std::to_string(fields.size()) +
                (fields.size() == 1 ? " value" : " values");
        return std::nullopt;
    }
    Game game;
    for (std::size_t k = 0; k < 7; ++k) {
        const std::string_view field = fields[k];
        const bool isTarget = k == 6;
        const std::string what = isTarget ? "the target" : "number " + std::to_string(k + 1);
        const std::string range = isTarget ? "; the target must be 1 to " + std::to_string(kLargestTarget)
                                           : "; numbers must be 1 to " + std::to_string(kLargestNumber);
        int64_t value = 0;
        const char *end = field.data() + field.size();
        const auto [stop, ec] = std::from_chars(field.data(), end, value);
        if (ec == std::errc::result_out_of_range) {
            error = what + " is " + std::string(field) + range;
            return std::nullopt;
        }
        if (ec != std::errc() || stop != end) {
            error = what + " is \"" + std::string(field) + "\", not a whole number";
            return std::nullopt;
        }
        const int64_t largest = isTarget ? kLargestTarget : kLargestNumber;
        if (value < 1 || value > largest) {
            error = what + " is " + std::string(field) + range;
            return std::nullopt;
        }
        if (isTarget) {
            game.target = static_cast<int32_t>(value);
        } else {
            game.numbers[k] = static_cast<int32_t>(value);
        }
    }
    // Largest first, as the game sorts the picked tiles.
    std::sort(game.numbers.begin(), game.numbers.begin() + 6, std::greater<>());
    return game;
}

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
    out += report.status;
    out += '\n';
    return out;
}

std::vector<std::string_view> SplitBlanks(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
        fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

int SolveStream(std::istream &in)
{
    int status = 0;
    std::string line;
    long lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::vector<std::string_view> fields = SplitBlanks(line);
        if (fields.empty() || fields.front().front() == '#') {
            continue;
        }
        std::string error;
        const std::optional<Game> game = ParseGame(fields, error);
        if (!game) {
            std::fflush(stdout);
            std::fprintf(stderr, "tarrowin-solve: line %ld: %s\n", lineNumber, error.c_str());
            status = 1;
            continue;
        }
        std::string out = Solve(*game);
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (std::any_of(args.begin(), args.end(),
                    [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.empty()) {
        std::ios::sync_with_stdio(false);
        return SolveStream(std::cin);
    }
    std::string error;
    const std::optional<Game> game = ParseGame(args, error);
    if (!game) {
        std::fprintf(stderr, "tarrowin-solve: %s\n\n%s", error.c_str(), kUsage);
        return 2;
    }
    const std::string out = Solve(*game);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
