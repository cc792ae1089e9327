// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/solver/reference_search.h"

#include <algorithm>
#include <limits>

namespace reference {

namespace {

// Replays a search for expressions that reach a target from six numbers, and records in a Trace
// the answers in the order found, the number of combinations, the progress marks and the yields.
// SearchPairs picks a first pair; SearchSecondPairs and EvaluatePairings then join it with a
// second pair, and PermuteRest and EvaluateChains add the other four numbers one at a time in
// varying order. ApplyOperation does the arithmetic for both and passes the expression text
// through current_, which callers must set beforehand. Yield can stop the run by setting running_
// to 0.
class Model
{
public:
    Model(const std::array<int32_t, 6> &numbers, int32_t target, int stopAtYield,
          std::vector<std::string> listed)
        : numbers_(numbers), target_(target), stopAtYield_(stopAtYield)
    {
        trace_.answers = std::move(listed);
    }

    // Adds to trace_ without clearing it, so a Model serves for one run.
    Trace Run()
    {
        running_ = -1;
        permDepth_ = -1;
        pairWork_.fill(0);
        SearchPairs(0);
        trace_.stopped = running_ == 0;
        return trace_;
    }

private:
    // Yields are counted from 1, so a stopAtYield_ of 0 or less does not stop the run. A stop
    // takes effect only where running_ is tested: outer loops go on to their next step, so the
    // yield count can still rise after it.
    void Yield()
    {
        ++trace_.yields;
        if (trace_.yields == stopAtYield_) {
            running_ = 0;
        }
    }

    void Progress() { trace_.progress.push_back(trace_.combinations); }

    // The operator table, with the running text in current_.
    int32_t ApplyOperation(int32_t a, int32_t b, int op, const std::string &rightText)
    {
        const std::string A = current_;
        const std::string B = rightText.empty() ? std::to_string(b) : rightText;
        const int64_t largest = std::numeric_limits<int32_t>::max();
        switch (op) {
        case 1:
            if (int64_t{a} + b > largest) {
                return 0;
            }
            current_ = "(" + A + "+" + B + ")";
            return a + b;
        case 2:
            if (a == b) {
                return 0;
            }
            if (a > b) {
                current_ = "(" + A + "-" + B + ")";
                return a - b;
            }
            // The larger number goes first, so 3 and 7 give (7-3) = 4 and a difference is
            // positive.
            current_ = "(" + B + "-" + A + ")";
            return b - a;
        case 3:
            // A factor of 1 changes nothing, and the 64-bit product is checked before the 32-bit
            // one is formed.
            if (a == 1 || b == 1 || int64_t{a} * b > largest) {
                return 0;
            }
            current_ = "(" + A + "x" + B + ")";
            return a * b;
        default:
            if (a % b == 0) {
                if (b == 1) {
                    return 0;
                }
                current_ = "(" + A + "/" + B + ")";
                return a / b;
            }
            // Division also works the other way round: 3 and 12 give (12/3) = 4. Dividing by 1 is
            // left out in both directions.
            if (b % a == 0 && a != 1) {
                current_ = "(" + B + "/" + A + ")";
                return b / a;
            }
            return 0;
        }
    }

    void AddAnswer(std::string text)
    {
        if (text.back() == ')') {
            text = text.substr(1, text.size() - 2);
        }
        // Answers handed in through listed are in this list from the start, so they are not added
        // again; new ones keep the order in which they are found.
        if (std::find(trace_.answers.begin(), trace_.answers.end(), text) == trace_.answers.end()) {
            trace_.answers.push_back(text);
        }
    }

    // Puts numbers i and j in front and the other four behind them in their old order. The
    // recursion raises i up to 4, which covers the 15 pairs.
    void SearchPairs(int i)
    {
        Yield();
        if (running_ == 0) {
            return;
        }
        for (int j = i + 1; j <= 5; ++j) {
            pairWork_[0] = numbers_[i];
            pairWork_[1] = numbers_[j];
            int w = 2;
            for (int k = 0; k <= 5; ++k) {
                if (k != i && k != j) {
                    pairWork_[w++] = numbers_[k];
                }
            }
            if (pairWork_[0] > 3) {
                threePairs_.fill(0);
                SearchSecondPairs(0);
            }
            // Back to a single entry, so that EvaluateChains starts from level 1 and does not
            // reuse results of the previous pair.
            values_.assign(1, 0);
            texts_.assign(1, "");
            levelEnds_.fill(0);
            prevOrder_.fill(0);
            PermuteRest(0);
        }
        if (i + 1 != 5) {
            SearchPairs(i + 1);
        }
    }

    // Goes through the six pairs among places 2 to 5 of pairWork_: step 0 takes place 2 with 3, 4
    // and 5, step 1 place 3 with 4 and 5, step 2 place 4 with 5. The two places left over go to
    // the end of threePairs_.
    void SearchSecondPairs(int step)
    {
        Yield();
        if (running_ == 0) {
            return;
        }
        secondPairStart_ = step + 3;
        for (int q = secondPairStart_; q <= 5; ++q) {
            threePairs_[0] = pairWork_[0];
            threePairs_[1] = pairWork_[1];
            threePairs_[2] = pairWork_[secondPairStart_ - 1];
            threePairs_[3] = pairWork_[q];
            int t = 4;
            for (int k = 2; k <= 5; ++k) {
                if (k != secondPairStart_ - 1 && k != q) {
                    threePairs_[t++] = pairWork_[k];
                }
            }
            // Of two pairs with different first numbers, only the order with the larger one in
            // front passes: 50 and 25 go with 10 and 9, but not the reverse. Equal first numbers
            // do not pass.
            if (pairWork_[0] > threePairs_[2]) {
                EvaluatePairings();
            }
        }
        if (secondPairStart_ != 5) {
            SearchSecondPairs(step + 1);
        }
    }

    // Collects the results of a with b and of c with d, joins them into vc, and then brings in e
    // and f, either one after the other or joined first. The value and text lists run in step,
    // index by index.
    void EvaluatePairings()
    {
        const int32_t a = threePairs_[0], b = threePairs_[1], c = threePairs_[2], d = threePairs_[3];
        const int32_t e = threePairs_[4], f = threePairs_[5];
        std::vector<int32_t> v1, v2, vc;
        std::vector<std::string> t1, t2, tc;
        for (int op = 1; op <= 4; ++op) {
            current_ = std::to_string(a);
            if (const int32_t v = ApplyOperation(a, b, op, ""); v != 0) {
                v1.push_back(v);
                t1.push_back(current_);
            }
        }
        for (int op = 1; op <= 4; ++op) {
            current_ = std::to_string(c);
            if (const int32_t v = ApplyOperation(c, d, op, ""); v != 0) {
                v2.push_back(v);
                t2.push_back(current_);
            }
        }
        for (std::size_t x = 0; x < v1.size(); ++x) {
            for (std::size_t y = 0; y < v2.size(); ++y) {
                for (int op = 1; op <= 4; ++op) {
                    current_ = t1[x];
                    if (const int32_t v = ApplyOperation(v1[x], v2[y], op, t2[y]); v != 0) {
                        vc.push_back(v);
                        tc.push_back(current_);
                        if (v == target_) {
                            AddAnswer(current_);
                        }
                    }
                }
            }
        }
        for (std::size_t k = 0; k < vc.size(); ++k) {
            for (int o1 = 1; o1 <= 4; ++o1) {
                for (const auto &[near, far] : {std::pair{e, f}, std::pair{f, e}}) {
                    current_ = tc[k];
                    const int32_t y = ApplyOperation(vc[k], near, o1, "");
                    // Counted whether or not the operation gave a result, unlike in
                    // EvaluateChains. Three counts for each of the four o1 make 12 for each entry
                    // of vc; the second operations are not counted.
                    ++trace_.combinations;
                    // A value that meets the target already is neither listed nor taken further
                    // here.
                    if (y != 0 && y != target_) {
                        const std::string yText = current_;
                        for (int o2 = 1; o2 <= 4; ++o2) {
                            // The same operator twice in a row is passed over, here and for e
                            // joined with f below.
                            if (o2 == o1) {
                                continue;
                            }
                            current_ = yText;
                            if (const int32_t z = ApplyOperation(y, far, o2, ""); z != 0 && z == target_) {
                                AddAnswer(current_);
                            }
                        }
                    }
                }
                current_ = std::to_string(e);
                const int32_t w = ApplyOperation(e, f, o1, "");
                ++trace_.combinations;
                if (w != 0) {
                    const std::string wText = current_;
                    for (int o2 = 1; o2 <= 4; ++o2) {
                        if (o2 == o1) {
                            continue;
                        }
                        current_ = tc[k];
                        if (const int32_t z = ApplyOperation(vc[k], w, o2, wText); z != 0 && z == target_) {
                            AddAnswer(current_);
                        }
                    }
                }
            }
            Progress();
            Yield();
            if (running_ == 0) {
                return;
            }
        }
    }

    // Gives the ranks 1 to 3 to three of the four slots, and the slot left at 0 takes the
    // remaining number, which makes 24 orders. Rank 0 also marks a free slot, so the outermost
    // call, at depth 0, occupies nothing. The first order reached is places 3, 4, 5, 2 of
    // pairWork_.
    void PermuteRest(int slot)
    {
        if (running_ == 0) {
            return;
        }
        ++permDepth_;
        slotRank_[slot] = permDepth_;
        if (permDepth_ != 3) {
            for (int k = 0; k <= 3; ++k) {
                if (slotRank_[k] == 0) {
                    PermuteRest(k);
                }
            }
        } else {
            chainOrder_[0] = pairWork_[0];
            chainOrder_[1] = pairWork_[1];
            for (int k = 0; k <= 3; ++k) {
                chainOrder_[k + 2] = pairWork_[slotRank_[k] + 2];
            }
            EvaluateChains();
        }
        // Undoes the marks on the way out, so that the next slot tried finds the same state.
        --permDepth_;
        slotRank_[slot] = 0;
    }

    // Builds results level by level: level p holds what the first p+1 numbers of chainOrder_ give,
    // and levelEnds_[p] is its last index in values_. With 10 and 5 in front, level 1 is 15, 5, 50
    // and 2 at indices 1 to 4.
    void EvaluateChains()
    {
        values_[0] = chainOrder_[0];
        texts_[0] = std::to_string(chainOrder_[0]);
        int start = 1;
        std::size_t first = 0;
        std::size_t last = 0;
        if (values_.size() > 2) {
            int k = 2;
            // Levels before the first changed place are still valid and are kept. If place 4 is
            // the first to differ, work resumes at level 4 with level 3 as parents. Places 0 and 1
            // need no check, as the pair is fixed until the lists are reset.
            while (k <= 5 && chainOrder_[k] == prevOrder_[k]) {
                ++k;
            }
            if (k > 5) {
                k = 1; // the same arrangement again: from level 1
            }
            start = k;
            last = levelEnds_[k - 1];
            first = k == 1 ? 0 : levelEnds_[k - 2] + 1;
            // Drops the outdated levels, so new results follow directly after the parents.
            values_.resize(last + 1);
            texts_.resize(last + 1);
        }
        for (int p = start; p <= 5; ++p) {
            const std::size_t made = values_.size();
            for (std::size_t parent = first; parent <= last; ++parent) {
                for (int op = 1; op <= 4; ++op) {
                    current_ = texts_[parent];
                    if (const int32_t v = ApplyOperation(values_[parent], chainOrder_[p], op, ""); v != 0) {
                        values_.push_back(v);
                        texts_.push_back(current_);
                        ++trace_.combinations;
                        // Tested at each level, so answers that use fewer than six numbers are
                        // listed too, and the value is still carried on to the next level.
                        if (v == target_) {
                            AddAnswer(current_);
                        }
                    }
                }
            }
            Progress();
            Yield();
            if (running_ == 0) {
                return;
            }
            // The results just made become the parents of the next level; if there were none,
            // first lies beyond last and the next loop does nothing.
            first = made;
            last = values_.size() - 1;
            levelEnds_[p] = static_cast<int>(last);
        }
        prevOrder_ = chainOrder_;
    }

    const std::array<int32_t, 6> numbers_;
    const int32_t target_;
    const int stopAtYield_;
    Trace trace_;

    std::string current_;
    // -1 while the search runs, 0 once it is stopped.
    int running_ = 0;
    std::array<int32_t, 6> pairWork_{}, threePairs_{}, chainOrder_{}, prevOrder_{};
    std::array<int, 4> slotRank_{};
    int permDepth_ = -1;
    int secondPairStart_ = 0;
    std::vector<int32_t> values_{0};
    std::vector<std::string> texts_{""};
    std::array<int, 6> levelEnds_{};
};

} // namespace

Trace Run(const std::array<int32_t, 6> &numbers, int32_t target, int stopAtYield,
          std::vector<std::string> listed)
{
    return Model(numbers, target, stopAtYield, std::move(listed)).Run();
}

} // namespace reference
