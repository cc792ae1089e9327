// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-rating-table: rates every game of the census (every board the
// game can deal, every target from 101 to 999) and writes the source of the
// table the difficulty scale is read off (solver/ratingtable.cpp). Also
// prints the rows of the table's sample boards worked out afresh, for the
// test that holds the compiled table to what this tool makes, and the share
// of all games on each step of the compiled table, for docs/rating.md.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "solver/census.h"
#include "solver/rating.h"
#include "solver/ratingtable.h"

namespace {

// Turns the games of a census into counts per rating key and prints them in one of three shapes. A
// plain run spreads the boards over threads, merges the counts into one ordered map and wraps the
// rows in C++ source, written to standard output or a file. The sample mode puts a few fixed
// boards through the same counting and prints bare rows, while the shares mode counts nothing and
// sums the table already compiled in. Output is assembled as a whole string before it is written,
// so a failed write becomes a non-zero exit status.
constexpr const char *kProgram = "tarrowin-rating-table";

constexpr const char *kUsage = "Usage: tarrowin-rating-table [-j N] [-o FILE]\n"
                               "       tarrowin-rating-table --samples\n"
                               "       tarrowin-rating-table --shares\n"
                               "\n"
                               "Rates every game of the census (every board, every target from 101 to 999)\n"
                               "and writes the source of the difficulty table, solver/ratingtable.cpp, to\n"
                               "standard output or to FILE (replaced only once complete).\n"
                               "  -j N   use N threads (default: one per processor)\n"
                               "\n"
                               "--samples rates the table's sample boards alone and prints their rows\n"
                               "(fewest numbers, answers, distance, games), as the table holds them.\n"
                               "--shares prints each step's games in the compiled table, its share of\n"
                               "all games and its easiest and hardest rating key.\n";

// Boards whose own rows go into the table beside the census's: large tiles
// from four to none, the last one out of reach of most targets, so that
// rows of both kinds are held.
constexpr solver::Board kSampleBoards[] = {
    {100, 75, 50, 25, 10, 9}, {75, 25, 10, 6, 3, 1}, {50, 9, 8, 4, 2, 1},
    {10, 10, 7, 5, 2, 1},     {8, 8, 4, 4, 2, 2},
};

// Sorts the map from easiest to hardest, which gives printed rows their order. Two keys of which
// neither is easier than the other share one map entry, so their games are added together.
struct KeyOrder
{
    bool operator()(const solver::RatingKey &a, const solver::RatingKey &b) const
    {
        return solver::Easier(a, b);
    }
};
using Counts = std::map<solver::RatingKey, int64_t, KeyOrder>;

// Adds one game per measured target to whatever counts already holds. A worker can therefore pass
// the same map for many boards, while a caller that wants one board's rows must pass an empty one.
void Count(const solver::Board &board, Counts &counts)
{
    for (const solver::GameMeasures &m :
         solver::MeasureTargets(board, solver::kFirstTarget, solver::kLastTarget)) {
        ++counts[solver::KeyOf(m)];
    }
}

// Every board's games counted by key, on `threads` threads.
Counts CountCensus(int threads)
{
    const std::vector<solver::Board> boards = solver::AllBoards();
    // Hands out board indices: each next++ yields a different old value, so no board is counted
    // twice. With 3 boards and 2 threads, 0, 1 and 2 are worked on, and the threads stop on 3 and
    // 4.
    std::atomic<std::size_t> next{0};
    // Counts finished boards for the progress line; next would not do, since it runs ahead of the
    // work and past the end.
    std::atomic<std::size_t> done{0};
    std::mutex merging;
    Counts all;
    auto work = [&] {
        // Private to the thread, so counting needs no lock; the mutex is taken once per thread,
        // for the merge. As merging only adds, the result does not depend on the number of threads
        // or the order they finish in.
        Counts mine;
        for (std::size_t k = next++; k < boards.size(); k = next++) {
            Count(boards[k], mine);
            ++done;
        }
        const std::lock_guard<std::mutex> lock(merging);
        for (const auto &[key, games] : mine) {
            all[key] += games;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(work);
    }
    // Progress is shown only when standard error is a terminal, so redirected output gets no
    // carriage returns. The loop may end while workers are still merging, because done reaches the
    // total before the last merge.
    if (::isatty(2)) {
        while (done < boards.size()) {
            std::fprintf(stderr, "\r%s: %zu of %zu boards", kProgram, done.load(), boards.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        std::fprintf(stderr, "\r%s: %zu of %zu boards\n", kProgram, boards.size(), boards.size());
    }
    // The joins must come before all is returned: they guarantee that every merge is complete, and
    // the workers hold references to this function's locals.
    for (std::thread &w : workers) {
        w.join();
    }
    return all;
}

// Follows the map's order. A key of 3 numbers, 2 answers and distance 0 with 5 games becomes "{{3,
// 2, 0}, 5},".
std::string RowLines(const Counts &counts)
{
    std::string text;
    for (const auto &[key, games] : counts) {
        text += "    {{" + std::to_string(key.fewestNumbers) + ", " + std::to_string(key.answers) + ", " +
                std::to_string(key.distance) + "}, " + std::to_string(games) + "},\n";
    }
    return text;
}

std::string BoardText(const solver::Board &board, const char *separator)
{
    std::string text;
    for (int32_t n : board) {
        text += (text.empty() ? "" : separator) + std::to_string(n);
    }
    return text;
}

std::string TableSource(const Counts &census)
{
    std::string text = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                       "// Written by tarrowin-rating-table from every game of the census; rebuilt\n"
                       "// only on purpose, as docs/rating.md says, never edited by hand. Each row:\n"
                       "// {{fewest numbers, answers, distance}, games}, easiest first.\n"
                       "\n"
                       "#include \"solver/ratingtable.h\"\n"
                       "\n"
                       "#include <array>\n"
                       "\n"
                       "namespace solver {\n"
                       "\n"
                       "namespace {\n"
                       "\n"
                       "// clang-format off\n"
                       "constexpr RatingRow kCensus[] = {\n";
    text += RowLines(census);
    text += "};\n";
    // Collected apart from text because the final array refers to kSample0, kSample1 and so on,
    // which must be declared before it.
    std::string samples;
    for (std::size_t k = 0; k < std::size(kSampleBoards); ++k) {
        Counts counts;
        Count(kSampleBoards[k], counts);
        const std::string name = "kSample" + std::to_string(k);
        text += "\nconstexpr RatingRow " + name + "[] = {\n" + RowLines(counts) + "};\n";
        samples += "    SampleBoard{{" + BoardText(kSampleBoards[k], ", ") + "}, " + name + "},\n";
    }
    text += "\nconstexpr std::array kSamples{\n" + samples + "};\n";
    text += "// clang-format on\n"
            "\n"
            "} // namespace\n"
            "\n"
            "std::span<const RatingRow> CensusRatingRows()\n"
            "{\n"
            "    return kCensus;\n"
            "}\n"
            "\n"
            "std::span<const SampleBoard> SampleBoards()\n"
            "{\n"
            "    return kSamples;\n"
            "}\n"
            "\n"
            "} // namespace solver\n";
    return text;
}

// Writes text to path through a temporary file beside it, renamed over it
// once complete.
bool WriteFile(const std::string &path, const std::string &text)
{
    // In the same directory as the target, so that the rename stays within one file system.
    const std::string temporary = path + ".new";
    std::FILE *file = std::fopen(temporary.c_str(), "w");
    int error = file == nullptr ? errno : 0;
    if (file != nullptr) {
        if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
            // A failure must leave error non-zero, or the incomplete file would be renamed into
            // place; EIO stands in when errno gives no reason.
            error = errno != 0 ? errno : EIO;
        }
        // Closing flushes buffered bytes, so a full disk may show up only here. An earlier error
        // is kept, as it is the first cause.
        if (std::fclose(file) != 0 && error == 0) {
            error = errno != 0 ? errno : EIO;
        }
        if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
            error = errno;
        }
        if (error != 0) {
            std::remove(temporary.c_str());
        }
    }
    if (error != 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", kProgram, path.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

// The flush makes a failure on buffered bytes visible here, while the exit status can still report
// it.
bool WriteOut(const std::string &text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", kProgram, std::strerror(errno));
        return false;
    }
    return true;
}

// Zero fewest numbers marks a target out of reach, where only the distance tells something: {0, 0,
// 7} reads "out of reach, 7 away", and {4, 1, 0} reads "4 numbers, 1 answer".
std::string KeyText(const solver::RatingKey &key)
{
    if (key.fewestNumbers == 0) {
        return "out of reach, " + std::to_string(key.distance) + " away";
    }
    return std::to_string(key.fewestNumbers) + " numbers, " + std::to_string(key.answers) +
           (key.answers == 1 ? " answer" : " answers");
}

std::string SamplesText()
{
    std::string text;
    for (const solver::Board &board : kSampleBoards) {
        Counts counts;
        Count(board, counts);
        text += "board " + BoardText(board, " ") + "\n";
        for (const auto &[key, games] : counts) {
            text += std::to_string(key.fewestNumbers) + " " + std::to_string(key.answers) + " " +
                    std::to_string(key.distance) + " " + std::to_string(games) + "\n";
        }
    }
    return text;
}

// Each step of the compiled table: its games, their share, and the range of
// its keys, easiest first.
std::string SharesText()
{
    struct Step
    {
        // Zero also means that no row has fallen on this step yet, so easiest and hardest are not
        // set.
        int64_t games = 0;
        solver::RatingKey easiest, hardest;
    };
    std::array<Step, solver::kDifficultySteps> steps{};
    int64_t all = 0;
    for (const solver::RatingRow &row : solver::CensusRatingRows()) {
        solver::GameMeasures m;
        // Rebuilds the measures from the key so that the row goes through Rate. Step() is used as
        // counting from 1, hence the - 1 for the array index.
        m.reachable = row.key.fewestNumbers > 0;
        m.fewestNumbers = row.key.fewestNumbers;
        m.answers = row.key.answers;
        m.distance = row.key.distance;
        Step &step = steps[static_cast<std::size_t>(solver::Rate(m).Step() - 1)];
        // Rows come easiest first, so the first one on a step is its easiest and the latest seen
        // is its hardest.
        if (step.games == 0) {
            step.easiest = row.key;
        }
        step.hardest = row.key;
        step.games += row.games;
        all += row.games;
    }
    std::string text;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step &s = steps[k];
        char line[256];
        // The temporary strings behind the c_str() calls live until this whole statement ends, so
        // the pointers hold during the call. A step with 25 of 200 games shows 12.50%; one without
        // games shows "- to -".
        std::snprintf(
            line, sizeof line, "%zu %-8s %9lld %6.2f%%  %s to %s\n", k + 1,
            std::string(solver::DifficultyName(static_cast<solver::Difficulty>(k + 1))).c_str(),
            static_cast<long long>(s.games), 100.0 * static_cast<double>(s.games) / static_cast<double>(all),
            s.games == 0 ? "-" : KeyText(s.easiest).c_str(), s.games == 0 ? "-" : KeyText(s.hardest).c_str());
        text += line;
    }
    char total[64];
    std::snprintf(total, sizeof total, "all games  %9lld\n", static_cast<long long>(all));
    return text + total;
}

int UsageError(const std::string &error)
{
    std::fprintf(stderr, "%s: %s\n\n%s", kProgram, error.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The modes without options count only as the sole argument; "--samples -j 4" falls through to
    // the option loop and is refused there.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        return WriteOut(kUsage) ? 0 : 1;
    }
    if (args.size() == 1 && args[0] == "--samples") {
        return WriteOut(SamplesText()) ? 0 : 1;
    }
    if (args.size() == 1 && args[0] == "--shares") {
        return WriteOut(SharesText()) ? 0 : 1;
    }
    // hardware_concurrency may return 0 when the number is unknown; at least one thread is needed,
    // or no board would be counted.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string output;
    // Options are read in pairs, a repeated one overriding the earlier. For "-j 4 -o", k is 2 at
    // "-o" and k + 1 equals the size, so the missing value is refused.
    for (std::size_t k = 0; k < args.size(); k += 2) {
        if (k + 1 == args.size() || (args[k] != "-j" && args[k] != "-o")) {
            return UsageError("it takes -j N and -o FILE, or --samples, --shares or --help alone");
        }
        if (args[k] == "-o") {
            output = args[k + 1];
            continue;
        }
        const std::string value(args[k + 1]);
        char *end = nullptr;
        const long n = std::strtol(value.c_str(), &end, 10);
        // "4x" stops at the x and is refused; a number too large for long is clamped by strtol and
        // fails the upper limit. The range check also makes the cast to int lossless.
        if (value.empty() || *end != '\0' || n < 1 || n > 1024) {
            return UsageError("-j must be 1 to 1024");
        }
        threads = static_cast<int>(n);
    }
    const std::string source = TableSource(CountCensus(threads));
    return (output.empty() ? WriteOut(source) : WriteFile(output, source)) ? 0 : 1;
}
