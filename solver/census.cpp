// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/census.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <thread>

#include "solver/operation.h"
#include "solver/reach.h"

namespace solver {

namespace {

void Mark(TargetSet &set, int64_t value)
{
    if (value >= kFirstTarget && value <= kLastTarget) {
        set[static_cast<std::size_t>(value - kFirstTarget)] = true;
    }
}

// The census works on board tiles only: six of them multiply to under a
// billion, so no value comes near an overflow and the game's operators
// (operation.h) and the complete search's (reach.h) give the same results.
// The helpers below rely on that.

// Marks every result of an operation on a and b that is a target. Cheap
// comparisons come first, so the division is tried only when its quotient
// can be a target.
inline void MarkResults(TargetSet &set, int64_t a, int64_t b)
{
    const int64_t low = a < b ? a : b;
    const int64_t high = a < b ? b : a;
    Mark(set, a + b);
    Mark(set, high - low);
    if (low != 1) {
        if (high <= kLastTarget) {
            Mark(set, high * low);
        }
        if (high >= kFirstTarget * low && high <= kLastTarget * low && high % low == 0) {
            Mark(set, high / low);
        }
    }
}

// The result of the game's operator op on a and b when it is allowed and a
// target; 0 otherwise.
inline int32_t TargetResult(int32_t a, int32_t b, int op)
{
    const int32_t low = a < b ? a : b;
    const int32_t high = a < b ? b : a;
    int32_t v = 0;
    switch (op) {
    case kAdd:
        v = a + b;
        break;
    case kSubtract:
        v = high - low;
        break;
    case kMultiply:
        v = low != 1 && high <= kLastTarget ? high * low : 0;
        break;
    default:
        v = low != 1 && high >= kFirstTarget * low && high <= kLastTarget * low && high % low == 0
                ? high / low
                : 0;
        break;
    }
    return v >= kFirstTarget && v <= kLastTarget ? v : 0;
}

// Calls f(result) for each operator the game's search allows on (a, b).
template <typename F> inline void ForEachGameResult(int32_t a, int32_t b, F &&f)
{
    if (const Outcome o = Combine<kAdd>(a, b); o.value != 0) {
        f(o.value);
    }
    if (const Outcome o = Combine<kSubtract>(a, b); o.value != 0) {
        f(o.value);
    }
    if (const Outcome o = Combine<kMultiply>(a, b); o.value != 0) {
        f(o.value);
    }
    if (const Outcome o = Combine<kDivide>(a, b); o.value != 0) {
        f(o.value);
    }
}

// Values per subset, as the census keeps them: subsets of up to four tiles
// as lists of distinct values; five-tile subsets as bit maps. A five-tile
// value only matters combined with the sixth tile into a target, so one
// above kLastTarget times the largest tile plus one is left out, and the
// targets the sixth tile makes from a map are read off it target by target
// rather than value by value.
using ValueLists = std::array<std::vector<int64_t>, 64>;

class BitMap
{
public:
    void Reset(int64_t limit) { words_.assign(static_cast<std::size_t>(limit / 64 + 1), 0); }
    void Set(int64_t v) { words_[static_cast<std::size_t>(v >> 6)] |= uint64_t{1} << (v & 63); }
    bool Test(int64_t v) const { return words_[static_cast<std::size_t>(v >> 6)] >> (v & 63) & 1; }

private:
    std::vector<uint64_t> words_;
};

struct Scratch
{
    ValueLists lists;
    std::array<BitMap, 64> fives;
};

// The calling thread's scratch space, lists emptied; memory is kept from
// board to board.
Scratch &EmptyScratch()
{
    thread_local Scratch scratch;
    for (std::vector<int64_t> &list : scratch.lists) {
        list.clear();
    }
    return scratch;
}

int64_t FiveTileLimit(const Board &board)
{
    return int64_t{kLastTarget} * (*std::max_element(board.begin(), board.end()) + 1);
}

// Marks the targets that a value of `five` and the tile n give: a + n,
// a - n, a x n and a / n (n - a and n / a are below every target, as tiles
// are at most 100).
void MarkWithLastTile(TargetSet &set, const BitMap &five, int64_t n)
{
    for (int64_t t = kFirstTarget; t <= kLastTarget; ++t) {
        const std::size_t bit = static_cast<std::size_t>(t - kFirstTarget);
        if ((t > n && five.Test(t - n)) || five.Test(t + n) || (n != 1 && five.Test(t * n))) {
            set[bit] = true;
        }
    }
    if (n != 1) {
        for (int64_t a = (kFirstTarget + n - 1) / n; a * n <= kLastTarget; ++a) {
            if (a != 1 && five.Test(a)) {
                set[static_cast<std::size_t>(a * n - kFirstTarget)] = true;
            }
        }
    }
}

void StoreUnique(std::vector<int64_t> &list, const ValueSet &set)
{
    list.reserve(set.Size());
    for (const ValueSet::Entry &e : set.Entries()) {
        list.push_back(e.value);
    }
}

void AddBoard(std::vector<Board> &boards, Board &board, int filled, int kind)
{
    // Kinds from the largest tile down: 100, 75, 50, 25 once each, then 10
    // to 1 twice each.
    static constexpr std::array<int32_t, 14> kTiles{100, 75, 50, 25, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    if (filled == 6) {
        boards.push_back(board);
        return;
    }
    if (kind == static_cast<int>(kTiles.size())) {
        return;
    }
    const int copies = kTiles[kind] > 10 ? 1 : 2;
    for (int take = std::min(copies, 6 - filled); take >= 0; --take) {
        for (int k = 0; k < take; ++k) {
            board[filled + k] = kTiles[kind];
        }
        AddBoard(boards, board, filled + take, kind + 1);
    }
}

// Calls f(values, n) once for each distinct number n of the subset mask,
// with the chain values of the subset less n: equal numbers are neighbours
// on a board, largest first, and a second copy adds nothing.
template <typename F>
void ForEachLastNumber(const Board &board, const std::array<unsigned, 64> &representative,
                       const ValueLists &chains, unsigned mask, F &&f)
{
    int32_t previous = 0;
    for (int x = 0; x < 6; ++x) {
        if ((mask >> x & 1) != 0 && board[x] != previous) {
            previous = board[x];
            f(chains[representative[mask ^ (1u << x)]], board[x]);
        }
    }
}

// Chains over two numbers: the numbers combined.
void ChainsOfTwo(const Board &board, unsigned mask, std::vector<int64_t> &values, TargetSet &reached)
{
    const int i = std::countr_zero(mask);
    const int j = 31 - std::countl_zero(mask);
    ForEachGameResult(board[i], board[j], [&](int32_t v) { values.push_back(v); });
    for (int64_t v : values) {
        Mark(reached, v);
    }
}

// Chains over three or four numbers, kept as a list of distinct values.
void ChainsOfThreeOrFour(const Board &board, const std::array<unsigned, 64> &representative, unsigned mask,
                         ValueLists &chains, ValueSet &unique, TargetSet &reached)
{
    std::size_t expected = 0;
    ForEachLastNumber(board, representative, chains, mask,
                      [&](const std::vector<int64_t> &before, int32_t) { expected += before.size() * 2; });
    unique.Reset(expected);
    ForEachLastNumber(board, representative, chains, mask,
                      [&](const std::vector<int64_t> &before, int32_t n) {
                          for (int64_t v : before) {
                              ForEachResult(v, n, [&](int64_t r, uint8_t) { unique.Add(r, 1); });
                          }
                      });
    StoreUnique(chains[mask], unique);
    for (int64_t v : chains[mask]) {
        Mark(reached, v);
    }
}

// Chains over five numbers, kept as a bit map up to limit.
void ChainsOfFive(const Board &board, const std::array<unsigned, 64> &representative, unsigned mask,
                  int64_t limit, Scratch &scratch, TargetSet &reached)
{
    BitMap &five = scratch.fives[mask];
    five.Reset(limit);
    ForEachLastNumber(board, representative, scratch.lists, mask,
                      [&](const std::vector<int64_t> &before, int32_t n) {
                          for (int64_t v : before) {
                              ForEachResult(v, n, [&](int64_t r, uint8_t) {
                                  if (r <= limit) {
                                      five.Set(r);
                                      Mark(reached, r);
                                  }
                              });
                          }
                      });
}

// Chains over all six numbers: only their targets matter, read off the
// five-number maps.
void ChainsOfSix(const Board &board, const std::array<unsigned, 64> &representative, const Scratch &scratch,
                 TargetSet &reached)
{
    int32_t previous = 0;
    for (int x = 0; x < 6; ++x) {
        if (board[x] != previous) {
            previous = board[x];
            MarkWithLastTile(reached, scratch.fives[representative[63u ^ (1u << x)]], board[x]);
        }
    }
}

// Marks the targets of every chain: any two numbers combined, then further
// numbers one at a time, every step's result counting. Works by the set of
// numbers used: the values of the chains over a set are those over the set
// less one number, combined with it.
void MarkChainTargets(const Board &board, TargetSet &reached)
{
    const std::array<unsigned, 64> representative = Representatives(board);
    Scratch &scratch = EmptyScratch();
    const int64_t limit = FiveTileLimit(board);
    ValueSet unique;
    for (unsigned mask = 3; mask <= 63; ++mask) {
        const int size = std::popcount(mask);
        if (representative[mask] != mask || size < 2) {
            continue;
        }
        switch (size) {
        case 2:
            ChainsOfTwo(board, mask, scratch.lists[mask], reached);
            break;
        case 5:
            ChainsOfFive(board, representative, mask, limit, scratch, reached);
            break;
        case 6:
            ChainsOfSix(board, representative, scratch, reached);
            break;
        default:
            ChainsOfThreeOrFour(board, representative, mask, scratch.lists, unique, reached);
            break;
        }
    }
}

// The six numbers in their three-pair roles: first pair a, b; second pair
// c, d; last two e, f.
using Roles = std::array<int32_t, 6>;

// Calls f(roles) for every split of the board into three pairs that the
// game's search evaluates: a first pair {N(i), N(j)}, i < j, with N(i) above
// 3 and a second pair {N(k), N(l)}, k < l, from the other four with N(i)
// above N(k). Boards with equal numbers give the same six numbers in the
// same roles more than once; each is passed once.
template <typename F> void ForEachThreePairSplit(const Board &board, F &&f)
{
    std::vector<Roles> done;
    for (int i = 0; i < 6; ++i) {
        if (board[i] <= 3) {
            continue;
        }
        for (int j = i + 1; j < 6; ++j) {
            std::array<int, 4> rest{};
            int r = 0;
            for (int k = 0; k < 6; ++k) {
                if (k != i && k != j) {
                    rest[r++] = k;
                }
            }
            for (int s = 0; s < 4; ++s) {
                if (board[i] <= board[rest[s]]) {
                    continue;
                }
                for (int q = s + 1; q < 4; ++q) {
                    Roles roles{board[i], board[j], board[rest[s]], board[rest[q]], 0, 0};
                    int t = 4;
                    for (int k = 0; k < 4; ++k) {
                        if (k != s && k != q) {
                            roles[t++] = board[rest[k]];
                        }
                    }
                    if (std::find(done.begin(), done.end(), roles) != done.end()) {
                        continue;
                    }
                    done.push_back(roles);
                    f(roles);
                }
            }
        }
    }
}

// The distinct values of (a o b) o (c o d), sorted; returns their number.
int JoinedValues(const Roles &roles, std::array<int32_t, 64> &joined)
{
    const auto [a, b, c, d, e, f] = roles;
    int count = 0;
    ForEachGameResult(a, b, [&](int32_t x) {
        ForEachGameResult(
            c, d, [&](int32_t y) { ForEachGameResult(x, y, [&](int32_t v) { joined[count++] = v; }); });
    });
    std::sort(joined.begin(), joined.begin() + count);
    return static_cast<int>(std::unique(joined.begin(), joined.begin() + count) - joined.begin());
}

// Marks (J o1 near) o2 far for o2 not o1; a step that is already the
// target is not extended, so a result equal to it does not count.
void MarkStepwise(TargetSet &reached, int32_t joined, int o1, int32_t near, int32_t far)
{
    const int32_t y = Combine(joined, near, o1).value;
    if (y == 0) {
        return;
    }
    for (int o2 = kAdd; o2 <= kDivide; ++o2) {
        const int32_t z = o2 != o1 ? TargetResult(y, far, o2) : 0;
        if (z != 0 && z != y) {
            Mark(reached, z);
        }
    }
}

// Marks J o2 (e o1 f) for o2 not o1, given inner = e o1 f.
void MarkWithInnerPair(TargetSet &reached, int32_t joined, int o1, Outcome inner)
{
    if (inner.value == 0) {
        return;
    }
    for (int o2 = kAdd; o2 <= kDivide; ++o2) {
        if (o2 != o1) {
            Mark(reached, TargetResult(joined, inner.value, o2));
        }
    }
}

// Marks the targets of one three-pair split: J = (a o b) o (c o d) itself,
// (J o1 e) o2 f, (J o1 f) o2 e and J o2 (e o1 f), with o2 not o1.
void MarkThreePairTargets(const Roles &roles, TargetSet &reached)
{
    const int32_t e = roles[4];
    const int32_t f = roles[5];
    std::array<int32_t, 64> joined{};
    const int joinedCount = JoinedValues(roles, joined);

    std::array<Outcome, 5> inner{};
    for (int o1 = kAdd; o1 <= kDivide; ++o1) {
        inner[o1] = Combine(e, f, o1);
    }
    for (int k = 0; k < joinedCount; ++k) {
        const int32_t value = joined[k];
        Mark(reached, value);
        for (int o1 = kAdd; o1 <= kDivide; ++o1) {
            MarkStepwise(reached, value, o1, e, f);
            MarkStepwise(reached, value, o1, f, e);
            MarkWithInnerPair(reached, value, o1, inner[o1]);
        }
    }
}

} // namespace

std::vector<Board> AllBoards()
{
    std::vector<Board> boards;
    Board board{};
    AddBoard(boards, board, 0, 0);
    return boards;
}

int LargeTiles(const Board &board)
{
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](int32_t n) { return n > 10; }));
}

// The game's search lists an answer for target t exactly when one of these
// is t (numbers largest first, N(i) the i-th):
//  - chains: any two numbers combined, then further numbers one at a time;
//    every step's result counts;
//  - three pairs, for a first pair {N(i), N(j)}, i < j, with N(i) above 3
//    and a second pair {N(k), N(l)}, k < l, from the other four with
//    N(i) above N(k); e and f are the last two numbers:
//      J = (first pair) o (second pair), counting itself;
//      (J o1 e) o2 f and (J o1 f) o2 e with o2 not o1, counting only when
//      the step before is not already t (the search stops there);
//      J o2 (e o1 f) with o2 not o1.
TargetSet TwoShapeTargets(const Board &board)
{
    TargetSet reached;
    MarkChainTargets(board, reached);
    ForEachThreePairSplit(board, [&](const Roles &roles) { MarkThreePairTargets(roles, reached); });
    return reached;
}

TargetSet CompleteTargets(const Board &board)
{
    // What ReachTable does, keeping five-tile subsets as made and the whole
    // board's values only where they are targets.
    TargetSet reached;
    const std::array<unsigned, 64> representative = Representatives(board);
    Scratch &scratch = EmptyScratch();
    ValueLists &lists = scratch.lists;
    const int64_t limit = FiveTileLimit(board);
    ValueSet unique;
    for (unsigned mask = 1; mask <= 63; ++mask) {
        if (representative[mask] != mask) {
            continue;
        }
        const int size = std::popcount(mask);
        if (size == 1) {
            lists[mask].push_back(board[std::countr_zero(mask)]);
            continue;
        }
        auto forEachPair = [&](auto &&f) {
            ForEachSplit(representative, mask, [&](unsigned left, unsigned right) {
                for (int64_t a : lists[representative[left]]) {
                    for (int64_t b : lists[representative[right]]) {
                        f(a, b);
                    }
                }
            });
        };
        if (size == 6) {
            ForEachSplit(representative, mask, [&](unsigned left, unsigned right) {
                if (std::popcount(left) == 5 || std::popcount(right) == 5) {
                    const unsigned five = std::popcount(left) == 5 ? left : right;
                    MarkWithLastTile(reached, scratch.fives[representative[five]],
                                     board[std::countr_zero(mask ^ five)]);
                    return;
                }
                for (int64_t a : lists[representative[left]]) {
                    for (int64_t b : lists[representative[right]]) {
                        MarkResults(reached, a, b);
                    }
                }
            });
        } else if (size == 5) {
            BitMap &five = scratch.fives[mask];
            five.Reset(limit);
            forEachPair([&](int64_t a, int64_t b) {
                ForEachResult(a, b, [&](int64_t r, uint8_t) {
                    if (r <= limit) {
                        five.Set(r);
                        Mark(reached, r);
                    }
                });
            });
        } else {
            std::size_t expected = 0;
            ForEachSplit(representative, mask, [&](unsigned left, unsigned right) {
                expected += lists[representative[left]].size() * lists[representative[right]].size() * 2;
            });
            unique.Reset(expected);
            forEachPair([&](int64_t a, int64_t b) {
                ForEachResult(a, b, [&](int64_t r, uint8_t) { unique.Add(r, 1); });
            });
            StoreUnique(lists[mask], unique);
            for (int64_t v : lists[mask]) {
                Mark(reached, v);
            }
        }
    }
    return reached;
}

std::vector<BoardCounts> RunCensus(const std::vector<Board> &boards, int threads,
                                   const std::function<void(std::size_t done)> &progress)
{
    std::vector<BoardCounts> counts(boards.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    auto work = [&] {
        for (std::size_t k = next++; k < boards.size(); k = next++) {
            counts[k] = {boards[k], static_cast<int>(TwoShapeTargets(boards[k]).count()),
                         static_cast<int>(CompleteTargets(boards[k]).count())};
            ++done;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(threads, 1); ++t) {
        workers.emplace_back(work);
    }
    if (progress) {
        while (done < boards.size()) {
            progress(done);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        progress(done);
    }
    for (std::thread &w : workers) {
        w.join();
    }
    return counts;
}

} // namespace solver
