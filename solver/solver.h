// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answer search and its control.
//
// The search lists every expression of two shapes that reaches the target
// from six numbers: chains, which take the numbers of an arrangement left to
// right, and three-pair combinations, which join two pairs and then bring in
// the last two numbers. It runs on the caller's thread and reads its stop
// token at fixed check points, which is where a stop request takes effect.
//
// The game runs it on a worker thread (core/searchrun.h), a fresh Solver
// per search, and asks for a stop from its own thread.

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

#include "solver/searchhost.h"

namespace solver {

// "Searching... " and the count: the status text while a search runs.
std::string ProgressText(int32_t combinationCount);

struct SearchReport
{
    bool finished = false;    // false: a stop request ended the search
    int32_t combinations = 0; // tried in all
    int32_t answers = 0;      // in the host's list, those of an earlier search included
};

// The report's two lines as the status label shows them:
// "Searched 77559 combinations: \n3 answers found." or
// "Search Stopped at combination 1200\n0 answers found.".
std::string ReportText(const SearchReport &report);

class Solver
{
public:
    // Searches for target among numbers[0..5], which hold the six numbers
    // largest first (further entries are not read). The numbers and the
    // target are copied on entry, so whatever the host does to the caller's
    // array meanwhile does not reach the search. Answers are added to the
    // host's list, which is not emptied first: answers already there are
    // kept and not listed twice. A stop requested on `stop` (from any
    // thread) ends the search at its next check point.
    //
    // Each number must be at least 1; fewer than six numbers, or one below
    // 1, throw std::invalid_argument before anything is searched.
    SearchReport SolveTarget(std::span<const int32_t> numbers, int32_t target, SearchHost &host,
                             std::stop_token stop = {});

    // Combinations tried since the last reset. The caller resets it before
    // each search; SolveTarget itself does not, and during a search it is
    // brought up to date at every check point.
    int32_t CombinationCount() const { return combinationCount_; }
    void ResetCombinationCount() { combinationCount_ = 0; }

private:
    int32_t combinationCount_ = 0;
};

} // namespace solver
