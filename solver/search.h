// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search itself; used by Solver only.
//
// One Search object lives for one SolveTarget call, with its own lists;
// what it shares with its caller is the stop token, the count and the host's
// answer list.

#include <array>
#include <cstdint>
#include <stop_token>
#include <string>

#include "solver/searchhost.h"

namespace solver {

class Search
{
public:
    Search(std::stop_token stop, int32_t &combinationCount, SearchHost &host,
           const std::array<int32_t, 6> &numbers, int32_t target);

    // The top loop over the first pairs, from first index i (0 starts a search).
    void SearchPairs(int i);
    // A check point found a stop requested.
    bool Stopped() const { return stopped_; }

private:
    // Chain entries are kept for levels 0 (the root) to 4; level 5 entries
    // are only counted and compared, nothing is built on them.
    static constexpr int kStoredEntries = 1 + 4 + 16 + 64 + 256;

    // A split into three pairs and what its first two pairs make (search.cpp).
    struct PairValue;
    struct JoinedValue;
    struct Pairing;

    void SearchSecondPairs(int step);
    void EvaluatePairings();
    void JoinFirstPairs(Pairing &p);
    void ExtendStepwise(const Pairing &p, const JoinedValue &j, int o1, int32_t near, int32_t far);
    void ExtendByLastPair(const Pairing &p, const JoinedValue &j, int o1);
    static std::string JoinedText(const Pairing &p, const JoinedValue &j);
    void ResetChains();
    void PermuteRest(int slot);
    void EvaluateChains();
    void AddAnswer(std::string text);

    // Check points: bring the shared count up to date, show it or not, tell
    // the host, and tell whether the search may go on (no stop requested).
    bool ProgressCheck() { return Check(true); }
    bool QuietCheck() { return Check(false); }
    bool Check(bool showProgress);
    void FlushCount();

    // The text of chain entry `index`, which lies on chain level `level`.
    std::string ChainText(int index, int level) const;
    void AppendChainText(std::string &text, int index, int level) const;

    bool Hits(int32_t value) const { return value == target_; }

    const std::stop_token stop_;
    bool stopped_ = false; // as the last check point found it
    int32_t &combinationCount_;
    SearchHost &host_;
    const std::array<int32_t, 6> numbers_;
    // A target below 1 can never be met, as every value is at least 1; -1
    // keeps it from matching the 0 of an operation that is not allowed.
    const int32_t target_;
    int32_t uncounted_ = 0; // combinations not yet added to the shared count

    std::array<int32_t, 6> pairWork_{};
    std::array<int32_t, 6> threePairs_{};

    std::array<int32_t, 6> chainOrder_{};
    std::array<int32_t, 6> prevOrder_{};
    bool prevComplete_ = false; // prevOrder_ holds a fully evaluated arrangement
    std::array<int16_t, 4> slotRank_{};
    int permDepth_ = -1;

    // The stored chain levels, entry 0 upward: the value, the parent entry on
    // the level before, and the operator with its reversal, from which the
    // text is rebuilt when the entry turns out to be an answer.
    std::array<int32_t, kStoredEntries> chainValue_{};
    std::array<uint16_t, kStoredEntries> chainParent_{};
    std::array<uint8_t, kStoredEntries> chainOp_{};
    std::array<bool, kStoredEntries> chainReversed_{};
    int chainSize_ = 1;
    std::array<int, 6> levelEnds_{}; // last entry of each level
};

} // namespace solver
