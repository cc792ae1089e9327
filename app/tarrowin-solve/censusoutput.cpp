// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-solve/censusoutput.h"

#include "app/tarrowin-solve/gameline.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Builds the census output in two forms from the same per-board counts: a table that sums boards
// by number of large tiles, and a CSV file with one line per board. Table percentages are each
// search's solved games over the games counted, and a row with no games shows 0.00% instead of
// dividing by zero. The CSV text is assembled in memory first, so every write failure is handled
// in one place at the end.
std::string Share(int64_t part, int64_t whole)
{
    char text[16];
    std::snprintf(text, sizeof text, "%6.2f%%", whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / whole);
    return text;
}

} // namespace

std::string CensusTable(const std::vector<solver::BoardCounts> &counts)
{
    struct Row
    {
        int64_t boards = 0, games = 0, twoShape = 0, complete = 0;
    };
    std::array<Row, 6> rows{}; // 0 to 4 large tiles, then the totals
    for (const solver::BoardCounts &c : counts) {
        // Each board is added twice, to the row of its large-tile count and to the totals in row
        // 5, so the count must be 0 to 4 here.
        for (Row *row : {&rows[static_cast<std::size_t>(solver::LargeTiles(c.board))], &rows[5]}) {
            ++row->boards;
            row->games += solver::kTargetCount;
            row->twoShape += c.twoShape;
            row->complete += c.complete;
        }
    }
    char header[160];
    // 17 columns cover a nine-digit count, a blank and the seven characters of a share such as "
    // 12.50%".
    std::snprintf(header, sizeof header, "%5s %7s %9s %17s %17s\n", "large", "boards", "games",
                  "game's search", "complete search");
    std::string table = header;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row &r = rows[k];
        // Empty groups are left out, but the totals row is printed even when counts is empty.
        if (r.boards == 0 && k < 5) {
            continue;
        }
        char line[160];
        std::snprintf(line, sizeof line, "%5s %7lld %9lld %9lld %s %9lld %s\n",
                      k < 5 ? std::to_string(k).c_str() : "total", static_cast<long long>(r.boards),
                      static_cast<long long>(r.games), static_cast<long long>(r.twoShape),
                      Share(r.twoShape, r.games).c_str(), static_cast<long long>(r.complete),
                      Share(r.complete, r.games).c_str());
        table += line;
    }
    return table;
}

bool WriteCensusCsv(const std::string &path, const std::vector<solver::BoardCounts> &counts,
                    const char *program)
{
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program, solvecli::Visible(path).c_str(),
                     std::strerror(errno));
        return false;
    }
    std::string text = "n1,n2,n3,n4,n5,n6,large,games,game_search,complete_search\n";
    for (const solver::BoardCounts &c : counts) {
        for (int32_t n : c.board) {
            text += std::to_string(n) + ',';
        }
        text += std::to_string(solver::LargeTiles(c.board)) + ',' + std::to_string(solver::kTargetCount) +
                ',' + std::to_string(c.twoShape) + ',' + std::to_string(c.complete) + '\n';
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    int error = written ? 0 : errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here; an
    // earlier write error is kept.
    if (std::fclose(file) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    // A short write that left errno at 0 still has to count as a failure.
    if (!written && error == 0) {
        error = EIO;
    }
    if (error != 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program, solvecli::Visible(path).c_str(),
                     std::strerror(error));
        return false;
    }
    return true;
}
