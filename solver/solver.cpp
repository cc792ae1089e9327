// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver.h"

#include <array>
#include <stdexcept>

#include "solver/search.h"

namespace solver {

// Checks and copies the caller's numbers, runs one search over them until it ends or is stopped,
// and words the running count and the final report as text.
std::string ProgressText(int32_t combinationCount)
{
    return "Searching... " + std::to_string(combinationCount);
}

SearchReport Solver::SolveTarget(std::span<const int32_t> numbers, int32_t target, SearchHost &host,
                                 std::stop_token stop)
{
    if (numbers.size() < 6) {
        throw std::invalid_argument("SolveTarget needs six numbers");
    }
    std::array<int32_t, 6> own{};
    for (std::size_t k = 0; k < own.size(); ++k) {
        // A throw here leaves the count and the host's list untouched.
        if (numbers[k] < 1) {
            throw std::invalid_argument("SolveTarget needs numbers of at least 1");
        }
        own[k] = numbers[k];
    }

    // The search holds a reference to combinationCount_, so it adds to whatever count an earlier
    // call left, and the report below reads the total from the same member.
    Search search(std::move(stop), combinationCount_, host, own, target);
    search.SearchPairs(0);
    return {!search.Stopped(), combinationCount_, static_cast<int32_t>(host.AnswerCount())};
}

std::string ReportText(const SearchReport &report)
{
    const std::string answers = std::to_string(report.answers) + " answers found.";
    if (report.finished)
        return "Searched " + std::to_string(report.combinations) + " combinations: \n" + answers;
    return "Search Stopped at combination " + std::to_string(report.combinations) + "\n" + answers;
}

} // namespace solver
