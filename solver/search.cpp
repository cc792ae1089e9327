// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/search.h"

#include <tuple>

#include "solver/operation.h"

namespace solver {

namespace {

// Calls onAllowed(op, outcome) for each allowed operator on (a, b), in the
// order add, subtract, multiply, divide.
template <typename F> inline void ForEachOperator(int32_t a, int32_t b, F &&onAllowed)
{
    if (const Outcome o = Combine<kAdd>(a, b); o.value != 0) {
        onAllowed(kAdd, o);
    }
    if (const Outcome o = Combine<kSubtract>(a, b); o.value != 0) {
        onAllowed(kSubtract, o);
    }
    if (const Outcome o = Combine<kMultiply>(a, b); o.value != 0) {
        onAllowed(kMultiply, o);
    }
    if (const Outcome o = Combine<kDivide>(a, b); o.value != 0) {
        onAllowed(kDivide, o);
    }
}

std::string Decimal(int32_t n)
{
    return std::to_string(n);
}

} // namespace

Search::Search(std::stop_token stop, int32_t &combinationCount, SearchHost &host,
               const std::array<int32_t, 6> &numbers, int32_t target)
    : stop_(std::move(stop)), combinationCount_(combinationCount), host_(host), numbers_(numbers),
      target_(target >= 1 ? target : -1)
{
}

void Search::FlushCount()
{
    combinationCount_ += uncounted_;
    uncounted_ = 0;
}

bool Search::Check(bool showProgress)
{
    FlushCount();
    if (showProgress)
        host_.ShowProgress(combinationCount_);
    host_.CheckPoint();
    // Read here only, so that the search stops where a check point says,
    // whenever the request came.
    stopped_ = stop_.stop_requested();
    return !stopped_;
}

void Search::AddAnswer(std::string text)
{
    // Every answer is the result of an operation: drop its outer parentheses.
    if (!text.empty() && text.back() == ')') {
        text.pop_back();
        text.erase(0, 1);
    }
    if (!host_.HasAnswer(text)) {
        host_.AppendAnswer(text);
    }
}

// First pairs (N(i), N(j)) for j > i, then the same from i + 1: fifteen pairs
// in all, the larger number first. For each, the three-pair shape comes
// before the chains.
void Search::SearchPairs(int i)
{
    if (!QuietCheck()) {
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
        // A first pair led by 3 or less gets no three-pair evaluation. This
        // decides which answers are listed, so it is part of the search's
        // definition, not a speed-up to be tuned.
        if (pairWork_[0] > 3) {
            threePairs_.fill(0);
            SearchSecondPairs(0);
        }
        ResetChains();
        PermuteRest(0);
    }
    if (i + 1 != 5) {
        SearchPairs(i + 1);
    }
}

// Second pairs from r0..r3 (slots 2 to 5 of pairWork_): (r0,r1), (r0,r2),
// (r0,r3) at step 0, (r1,r2), (r1,r3) at step 1, (r2,r3) at step 2; the third
// pair is the other two.
void Search::SearchSecondPairs(int step)
{
    if (!QuietCheck()) {
        return;
    }
    const int start = step + 3; // just after the second pair's first member
    for (int q = start; q <= 5; ++q) {
        threePairs_[0] = pairWork_[0];
        threePairs_[1] = pairWork_[1];
        threePairs_[2] = pairWork_[start - 1];
        threePairs_[3] = pairWork_[q];
        int t = 4;
        for (int k = 2; k <= 5; ++k) {
            if (k != start - 1 && k != q) {
                threePairs_[t++] = pairWork_[k];
            }
        }
        // Strictly greater: a split is never evaluated twice with its first
        // two pairs swapped (and not at all when they lead with equal numbers).
        if (threePairs_[0] > threePairs_[2]) {
            EvaluatePairings();
        }
    }
    if (start != 5) {
        SearchSecondPairs(step + 1);
    }
}

// A value of a first or second pair. Values keep their operators, so an
// answer's text is built only when it is found.
struct Search::PairValue
{
    int32_t value;
    uint8_t op;
    bool reversed;
};

// (first pair) o (second pair): indexes of the two pair values and the
// operator joining them.
struct Search::JoinedValue
{
    int32_t value;
    uint8_t first, second, op;
    bool reversed;
};

// One split into three pairs, a, b / c, d / e, f, and what the first two
// pairs make combined.
struct Search::Pairing
{
    int32_t a, b, c, d, e, f;
    std::array<PairValue, 4> first;
    std::array<PairValue, 4> second;
    int firstCount = 0;
    int secondCount = 0;
    std::array<JoinedValue, 64> joined;
    int joinedCount = 0;
    std::array<Outcome, 5> inner{}; // e o1 f for each operator o1
};

// (a o b) o (c o d), then that combined value extended by e and f: A: (X o1 e)
// o2 f, B: (X o1 f) o2 e, C: X o2 (e o1 f), with o2 never equal to o1.
void Search::EvaluatePairings()
{
    Pairing p;
    std::tie(p.a, p.b, p.c, p.d, p.e, p.f) = std::tuple_cat(threePairs_);
    JoinFirstPairs(p);

    // e o1 f does not depend on the combined entry.
    for (int o1 = kAdd; o1 <= kDivide; ++o1) {
        p.inner[o1] = Combine(p.e, p.f, o1);
    }

    for (int k = 0; k < p.joinedCount; ++k) {
        const JoinedValue &j = p.joined[k];
        for (int o1 = kAdd; o1 <= kDivide; ++o1) {
            ExtendStepwise(p, j, o1, p.e, p.f);
            ExtendStepwise(p, j, o1, p.f, p.e);
            ExtendByLastPair(p, j, o1);
        }
        // Steps A, B and C count once each per first operator, whatever they
        // produced.
        uncounted_ += 3 * 4;
        if (!ProgressCheck()) {
            return;
        }
    }
}

// Fills the first two pairs' values and every value they make combined,
// listing the combined values that are the target.
void Search::JoinFirstPairs(Pairing &p)
{
    ForEachOperator(p.a, p.b, [&](int op, Outcome o) {
        p.first[p.firstCount++] = {o.value, static_cast<uint8_t>(op), o.reversed};
    });
    ForEachOperator(p.c, p.d, [&](int op, Outcome o) {
        p.second[p.secondCount++] = {o.value, static_cast<uint8_t>(op), o.reversed};
    });
    for (int x = 0; x < p.firstCount; ++x) {
        for (int y = 0; y < p.secondCount; ++y) {
            ForEachOperator(p.first[x].value, p.second[y].value, [&](int op, Outcome o) {
                const JoinedValue &j =
                    p.joined[p.joinedCount++] = {o.value, static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                 static_cast<uint8_t>(op), o.reversed};
                if (Hits(o.value)) {
                    AddAnswer(JoinedText(p, j));
                }
            });
        }
    }
}

std::string Search::JoinedText(const Pairing &p, const JoinedValue &j)
{
    auto pairText = [](int32_t l, int32_t r, const PairValue &v) {
        return OperationText(Decimal(l), Decimal(r), v.op, v.reversed);
    };
    return OperationText(pairText(p.a, p.b, p.first[j.first]), pairText(p.c, p.d, p.second[j.second]), j.op,
                         j.reversed);
}

// Steps A and B: (X o1 near) o2 far. An intermediate value that is already
// the target is neither recorded nor extended. This step and the next run
// for every combined value and operator: inlined, the search runs about 8%
// fewer instructions than with calls.
[[gnu::always_inline]] inline void Search::ExtendStepwise(const Pairing &p, const JoinedValue &j, int o1,
                                                          int32_t near, int32_t far)
{
    const Outcome y = Combine(j.value, near, o1);
    if (y.value == 0 || Hits(y.value) || !MayReach(y.value, far, target_)) {
        return;
    }
    for (int o2 = kAdd; o2 <= kDivide; ++o2) {
        if (o2 == o1) {
            continue;
        }
        const Outcome z = Combine(y.value, far, o2);
        if (Hits(z.value)) {
            const std::string yText = OperationText(JoinedText(p, j), Decimal(near), o1, y.reversed);
            AddAnswer(OperationText(yText, Decimal(far), o2, z.reversed));
        }
    }
}

// Step C: X o2 (e o1 f).
[[gnu::always_inline]] inline void Search::ExtendByLastPair(const Pairing &p, const JoinedValue &j, int o1)
{
    const Outcome w = p.inner[o1];
    if (w.value == 0 || !MayReach(j.value, w.value, target_)) {
        return;
    }
    for (int o2 = kAdd; o2 <= kDivide; ++o2) {
        if (o2 == o1) {
            continue;
        }
        const Outcome z = Combine(j.value, w.value, o2);
        if (Hits(z.value)) {
            const std::string wText = OperationText(Decimal(p.e), Decimal(p.f), o1, w.reversed);
            AddAnswer(OperationText(JoinedText(p, j), wText, o2, z.reversed));
        }
    }
}

void Search::ResetChains()
{
    chainSize_ = 1;
    chainValue_[0] = 0;
    levelEnds_.fill(0);
    prevOrder_.fill(0);
    prevComplete_ = false;
}

// Places r0..r3 in chain slots 2 to 5 in all 24 orders by giving each slot a
// rank: depth 1 chooses r1's slot, depth 2 r2's, depth 3 r3's, r0 takes the
// slot left at rank 0. Consecutive orders mostly differ only near the end,
// which is what lets EvaluateChains keep the shared front levels.
void Search::PermuteRest(int slot)
{
    if (stopped_) {
        return;
    }
    ++permDepth_;
    slotRank_[slot] = static_cast<int16_t>(permDepth_);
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
    --permDepth_;
    slotRank_[slot] = 0;
}

void Search::EvaluateChains()
{
    // Levels before the first slot that differs from the last arrangement
    // are the same as then, and are neither counted nor compared again. If
    // no slot differs (three or more equal numbers outside the first pair)
    // the arrangement is evaluated afresh from level 1.
    int start = 1;
    if (prevComplete_) {
        for (int k = 2; k <= 5; ++k) {
            if (chainOrder_[k] != prevOrder_[k]) {
                start = k;
                break;
            }
        }
    }
    chainValue_[0] = chainOrder_[0];
    int parentsFirst = start == 1 ? 0 : levelEnds_[start - 2] + 1;
    int parentsLast = levelEnds_[start - 1];
    chainSize_ = parentsLast + 1;

    for (int level = start; level <= 4; ++level) {
        const int32_t n = chainOrder_[level];
        for (int parent = parentsFirst; parent <= parentsLast; ++parent) {
            ForEachOperator(chainValue_[parent], n, [&](int op, Outcome o) {
                const int entry = chainSize_++;
                chainValue_[entry] = o.value;
                chainParent_[entry] = static_cast<uint16_t>(parent);
                chainOp_[entry] = static_cast<uint8_t>(op);
                chainReversed_[entry] = o.reversed;
                if (Hits(o.value)) {
                    AddAnswer(ChainText(entry, level));
                }
            });
        }
        uncounted_ += chainSize_ - (parentsLast + 1);
        if (!ProgressCheck()) {
            return;
        }
        parentsFirst = parentsLast + 1;
        parentsLast = chainSize_ - 1;
        levelEnds_[level] = parentsLast;
    }

    // Level 5 builds nothing further: its results are counted, and only a
    // parent that may reach the target has its operators tried one by one.
    const int32_t n = chainOrder_[5];
    int32_t made = 0;
    for (int parent = parentsFirst; parent <= parentsLast; ++parent) {
        const int32_t v = chainValue_[parent];
        made += AllowedCount(v, n);
        if (MayReach(v, n, target_)) [[unlikely]] {
            ForEachOperator(v, n, [&](int op, Outcome o) {
                if (Hits(o.value)) {
                    AddAnswer(OperationText(ChainText(parent, 4), Decimal(n), op, o.reversed));
                }
            });
        }
    }
    uncounted_ += made;
    if (!ProgressCheck()) {
        return;
    }
    prevOrder_ = chainOrder_;
    prevComplete_ = true;
}

std::string Search::ChainText(int index, int level) const
{
    std::string text;
    text.reserve(64);
    AppendChainText(text, index, level);
    return text;
}

void Search::AppendChainText(std::string &text, int index, int level) const
{
    if (level == 0) {
        text += Decimal(chainOrder_[0]);
        return;
    }
    const std::string number = Decimal(chainOrder_[level]);
    const char sign = OperatorSign(chainOp_[index]);
    text += '(';
    if (chainReversed_[index]) {
        text += number;
        text += sign;
        AppendChainText(text, chainParent_[index], level - 1);
    } else {
        AppendChainText(text, chainParent_[index], level - 1);
        text += sign;
        text += number;
    }
    text += ')';
}

} // namespace solver
