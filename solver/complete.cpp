// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/complete.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "solver/reach.h"

// How the search works. The reach table says which values every subset of
// the numbers gives. From the target down, a sum is built as the chain its
// text shows, one term at a time from the last: the last term is a tile or a
// product over some part of the subset, the rest is again a chain over the
// other part, and the reach table tells at once whether that rest can have
// the value needed. So only expressions that reach the target are ever
// built. Each collection of terms is built in one order only: every term
// belongs to a part of the subset, and the terms of each sign come in the
// order of their parts' lowest tiles. Products are built the same way.
// Equal numbers can still give one answer from different tiles; the texts
// of each subset are made unique at the end.

namespace solver {

namespace {

constexpr int kNoBound = 64; // above every tile index

int LowestTile(unsigned mask)
{
    return std::countr_zero(mask);
}

// One position of a chain being built: the texts it can take (all of the
// same value) and whether it is subtracted (or divided by).
struct Slot
{
    const std::vector<std::string> *texts;
    int64_t value;
    bool inverse;
};

enum class Link { Plus, Minus, Times, Over };

class Enumerator
{
public:
    explicit Enumerator(const ReachTable &table) : table_(table) {}

    // The texts (brackets included) of every answer over exactly the tiles
    // of mask with value v whose top is allowed by kind: a tile, or a
    // product when kind has kAsTerm, a sum when kind has kAsFactor. Sorted,
    // each once.
    const std::vector<std::string> &Closed(unsigned mask, int64_t v, uint8_t kind)
    {
        mask = table_.Representative(mask);
        const Key key{v, static_cast<uint16_t>(mask << 2 | kind)};
        if (const auto found = memo_.find(key); found != memo_.end()) {
            return found->second;
        }
        std::vector<std::string> texts;
        if (std::has_single_bit(mask)) {
            if (table_.Number(LowestTile(mask)) == v) {
                texts.push_back(std::to_string(v));
            }
        } else {
            std::vector<Slot> slots;
            if (kind & kAsTerm) {
                Direct<true>(mask, v, kNoBound, false, slots, texts);
                Inverse<true>(mask, v, kNoBound, slots, texts);
            }
            if (kind & kAsFactor) {
                Direct<false>(mask, v, kNoBound, false, slots, texts);
                Inverse<false>(mask, v, kNoBound, slots, texts);
            }
            std::sort(texts.begin(), texts.end());
            texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        }
        return memo_.emplace(key, std::move(texts)).first->second;
    }

private:
    struct Key
    {
        int64_t value;
        uint16_t maskKind;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &k) const
        {
            return std::hash<int64_t>{}(k.value * 4099 + k.maskKind);
        }
    };

    // Whether the tiles of mask (never the whole set) may give v.
    bool Reaches(unsigned mask, int64_t v, uint8_t kind) const
    {
        return (table_.Values(mask).Flags(v) & kind) != 0;
    }

    // Calls f(last, rest) for each value `last` of part `lastMask` (with a
    // top of kind lastKind) and `rest` of part restMask such that rest link
    // last gives a. Walks the smaller table and looks up in the other.
    template <typename F>
    void ForEachPair(Link link, unsigned lastMask, uint8_t lastKind, unsigned restMask, int64_t a, F &&f)
    {
        const ValueSet &lastSet = table_.Values(lastMask);
        const ValueSet &restSet = table_.Values(restMask);
        // The rest of a product chain is itself a product chain or a factor
        // other than 1; the last factor is not 1 either.
        const bool product = link == Link::Times || link == Link::Over;
        auto tryPair = [&](int64_t last, int64_t rest) {
            if (last < 1 || rest < 1 || (product && (last == 1 || rest == 1))) {
                return;
            }
            if ((lastSet.Flags(last) & lastKind) && restSet.Flags(rest)) {
                f(last, rest);
            }
        };
        if (lastSet.Size() <= restSet.Size()) {
            for (const ValueSet::Entry &e : lastSet.Entries()) {
                if (!(e.flags & lastKind)) {
                    continue;
                }
                const int64_t b = e.value;
                switch (link) {
                case Link::Plus:
                    tryPair(b, a - b);
                    break;
                case Link::Minus:
                    if (a <= kLargestValue - b) {
                        tryPair(b, a + b);
                    }
                    break;
                case Link::Times:
                    if (a % b == 0) {
                        tryPair(b, a / b);
                    }
                    break;
                case Link::Over:
                    if (int64_t l = 0; !__builtin_mul_overflow(a, b, &l) && l <= kLargestValue) {
                        tryPair(b, l);
                    }
                    break;
                }
            }
        } else {
            for (const ValueSet::Entry &e : restSet.Entries()) {
                const int64_t l = e.value;
                switch (link) {
                case Link::Plus:
                    tryPair(a - l, l);
                    break;
                case Link::Minus:
                    tryPair(l - a, l);
                    break;
                case Link::Times:
                    if (a % l == 0) {
                        tryPair(a / l, l);
                    }
                    break;
                case Link::Over:
                    if (l % a == 0) {
                        tryPair(l / a, l);
                    }
                    break;
                }
            }
        }
    }

    // Each (last, rest) split of mask in which the last part's lowest tile
    // is below `bound`.
    template <typename F> static void ForEachLastPart(unsigned mask, int bound, F &&f)
    {
        for (unsigned last = (mask - 1) & mask; last != 0; last = (last - 1) & mask) {
            const int key = LowestTile(last);
            if (key < bound) {
                f(last, mask ^ last, key);
            }
        }
    }

    // A sum (Product false) or a product (true) of direct terms (factors)
    // only, each part with its lowest tile below bound and above the
    // previous part's; at least two parts unless single, and a lone factor
    // is not 1.
    template <bool Product>
    void Direct(unsigned mask, int64_t a, int bound, bool single, std::vector<Slot> &slots,
                std::vector<std::string> &out)
    {
        constexpr uint8_t kPart = Product ? kAsFactor : kAsTerm;
        constexpr Link kLink = Product ? Link::Times : Link::Plus;
        if (single && (!Product || a != 1) && LowestTile(mask) < bound && Reaches(mask, a, kPart)) {
            const std::vector<std::string> &texts = Closed(mask, a, kPart);
            if (!texts.empty()) {
                slots.push_back({&texts, a, false});
                Finish(Product, slots, out);
                slots.pop_back();
            }
        }
        ForEachLastPart(mask, bound, [&](unsigned last, unsigned rest, int key) {
            if (LowestTile(rest) > key) {
                return;
            }
            ForEachPair(kLink, last, kPart, rest, a, [&](int64_t b, int64_t l) {
                const std::vector<std::string> &texts = Closed(last, b, kPart);
                if (texts.empty()) {
                    return;
                }
                slots.push_back({&texts, b, false});
                Direct<Product>(rest, l, key, true, slots, out);
                slots.pop_back();
            });
        });
    }

    // A sum (Product false) or a product (true) with at least one subtracted
    // term (divisor), the inverse parts in the order of their lowest tiles,
    // all below bound.
    template <bool Product>
    void Inverse(unsigned mask, int64_t a, int bound, std::vector<Slot> &slots, std::vector<std::string> &out)
    {
        constexpr uint8_t kPart = Product ? kAsFactor : kAsTerm;
        constexpr Link kLink = Product ? Link::Over : Link::Minus;
        ForEachLastPart(mask, bound, [&](unsigned last, unsigned rest, int key) {
            ForEachPair(kLink, last, kPart, rest, a, [&](int64_t b, int64_t l) {
                const std::vector<std::string> &texts = Closed(last, b, kPart);
                if (texts.empty()) {
                    return;
                }
                slots.push_back({&texts, b, true});
                Direct<Product>(rest, l, kNoBound, true, slots, out);
                if (!std::has_single_bit(rest)) {
                    Inverse<Product>(rest, l, key, slots, out);
                }
                slots.pop_back();
            });
        });
    }

    // True when some direct terms (factors) and some inverse ones cancel:
    // equal totals (products), and something left over for a product.
    static bool Cancels(bool product, const std::vector<Slot> &slots)
    {
        std::array<int64_t, 6> direct{};
        std::array<int64_t, 6> inverse{};
        int directCount = 0;
        int inverseCount = 0;
        for (const Slot &s : slots) {
            (s.inverse ? inverse[inverseCount++] : direct[directCount++]) = s.value;
        }
        if (inverseCount == 0) {
            return false;
        }
        // Every non-empty selection of each side with its total; a total
        // too large to hold is left out (only far beyond board numbers).
        auto totals = [product](const std::array<int64_t, 6> &values, int count) {
            std::vector<std::pair<int64_t, int>> result; // total, number of members
            for (unsigned pick = 1; pick < (1u << count); ++pick) {
                int64_t total = product ? 1 : 0;
                bool fits = true;
                for (int k = 0; k < count && fits; ++k) {
                    if (pick >> k & 1) {
                        if (product) {
                            fits = !__builtin_mul_overflow(total, values[k], &total);
                        } else {
                            total += values[k]; // both at most kLargestValue: no overflow
                        }
                        fits = fits && total <= kLargestValue;
                    }
                }
                if (fits) {
                    result.push_back({total, std::popcount(pick)});
                }
            }
            return result;
        };
        const auto directTotals = totals(direct, directCount);
        const auto inverseTotals = totals(inverse, inverseCount);
        const int all = directCount + inverseCount;
        for (const auto &[d, dn] : directTotals) {
            for (const auto &[i, in] : inverseTotals) {
                if (d == i && (!product || dn + in < all)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Writes every combination of the slots' texts as one chain.
    void Finish(bool product, const std::vector<Slot> &slots, std::vector<std::string> &out)
    {
        if (slots.size() < 2 || Cancels(product, slots)) {
            return;
        }
        struct Term
        {
            int64_t value;
            const std::string *text;
            bool inverse;
        };
        const std::size_t n = slots.size();
        std::array<std::size_t, 6> pick{};
        std::array<Term, 6> terms{};
        const char direct = product ? 'x' : '+';
        const char inverse = product ? '/' : '-';
        while (true) {
            for (std::size_t k = 0; k < n; ++k) {
                terms[k] = {slots[k].value, &(*slots[k].texts)[pick[k]], slots[k].inverse};
            }
            // Direct terms first, then larger values, then text order.
            auto before = [](const Term &x, const Term &y) {
                if (x.inverse != y.inverse) {
                    return !x.inverse;
                }
                if (x.value != y.value) {
                    return x.value > y.value;
                }
                return *x.text < *y.text;
            };
            for (std::size_t k = 1; k < n; ++k) {
                for (std::size_t j = k; j > 0 && before(terms[j], terms[j - 1]); --j) {
                    std::swap(terms[j], terms[j - 1]);
                }
            }
            std::string text(n - 1, '(');
            text += *terms[0].text;
            for (std::size_t k = 1; k < n; ++k) {
                text += terms[k].inverse ? inverse : direct;
                text += *terms[k].text;
                text += ')';
            }
            out.push_back(std::move(text));

            std::size_t k = 0;
            while (k < n && ++pick[k] == slots[k].texts->size()) {
                pick[k++] = 0;
            }
            if (k == n) {
                break;
            }
        }
    }

    const ReachTable &table_;
    std::unordered_map<Key, std::vector<std::string>, KeyHash> memo_;
};

std::string WithoutOuterBrackets(const std::string &text)
{
    return text.front() == '(' ? text.substr(1, text.size() - 2) : text;
}

void RequireTarget(int64_t target)
{
    if (target < 1) {
        throw std::invalid_argument("the complete search needs a target of at least 1");
    }
}

} // namespace

struct CompleteSearch::Parts
{
    explicit Parts(std::span<const int32_t> numbers) : table(numbers), enumerator(table), whole(table.Whole())
    {
        // Subsets fewest tiles first; each collection of numbers once.
        for (unsigned mask = 1; mask <= whole; ++mask) {
            if (table.Representative(mask) == mask) {
                order.push_back(mask);
            }
        }
        std::stable_sort(order.begin(), order.end(),
                         [](unsigned x, unsigned y) { return std::popcount(x) < std::popcount(y); });
    }

    // The answers of value v over mask, or nothing when the table rules it out.
    const std::vector<std::string> *AnswersOf(unsigned mask, int64_t v)
    {
        if (mask != whole && (table.Values(mask).Flags(v) & kAsAny) == 0) {
            return nullptr;
        }
        return &enumerator.Closed(mask, v, kAsAny);
    }

    ReachTable table;
    Enumerator enumerator;
    unsigned whole;
    std::vector<unsigned> order;
};

CompleteSearch::CompleteSearch(std::span<const int32_t> numbers) : parts_(std::make_unique<Parts>(numbers))
{
}

CompleteSearch::~CompleteSearch() = default;

const ReachTable &CompleteSearch::Table() const
{
    return parts_->table;
}

CompleteResult CompleteSearch::Solve(int64_t target)
{
    RequireTarget(target);
    CompleteResult result;
    const std::vector<unsigned> &order = parts_->order;
    for (std::size_t k = 0; k < order.size();) {
        const int tiles = std::popcount(order[k]);
        const std::size_t first = result.answers.size();
        for (; k < order.size() && std::popcount(order[k]) == tiles; ++k) {
            if (const auto *texts = parts_->AnswersOf(order[k], target)) {
                for (const std::string &t : *texts) {
                    result.answers.push_back(WithoutOuterBrackets(t));
                }
            }
        }
        std::sort(result.answers.begin() + static_cast<std::ptrdiff_t>(first), result.answers.end());
    }
    if (!result.answers.empty()) {
        return result;
    }
    for (int64_t v : NearestValues(target)) {
        for (unsigned mask : order) {
            const auto *texts = parts_->AnswersOf(mask, v);
            if (texts && !texts->empty()) {
                result.nearest.push_back({v, WithoutOuterBrackets(texts->front())});
                break;
            }
        }
    }
    return result;
}

AnswerCount CompleteSearch::Count(int64_t target)
{
    RequireTarget(target);
    // The texts of different subsets never coincide (each subset is another
    // collection of numbers) and each subset's are unique already, so the
    // count is the sum of their sizes.
    AnswerCount count;
    for (unsigned mask : parts_->order) {
        if (const auto *texts = parts_->AnswersOf(mask, target); texts && !texts->empty()) {
            if (count.answers == 0) {
                count.fewestNumbers = std::popcount(mask);
            }
            count.answers += static_cast<int64_t>(texts->size());
        }
    }
    return count;
}

std::vector<int64_t> CompleteSearch::NearestValues(int64_t target)
{
    RequireTarget(target);
    const ReachTable &table = parts_->table;
    int64_t below = 0;
    int64_t above = 0;
    auto consider = [&](int64_t v) {
        if (v < target && v > below) {
            below = v;
        } else if (v > target && (above == 0 || v < above)) {
            above = v;
        }
    };
    for (unsigned mask : parts_->order) {
        if (mask != parts_->whole) {
            for (const ValueSet::Entry &e : table.Values(mask).Entries()) {
                consider(e.value);
            }
        }
    }
    if (std::has_single_bit(parts_->whole)) {
        consider(table.Number(0));
    } else {
        table.ForEachWholeValue(consider);
    }
    return NearestOf(target, below, above);
}

std::vector<int64_t> NearestOf(int64_t target, int64_t below, int64_t above)
{
    std::vector<int64_t> nearest;
    if (below != 0 && (above == 0 || target - below <= above - target)) {
        nearest.push_back(below);
    }
    if (above != 0 && (below == 0 || above - target <= target - below)) {
        nearest.push_back(above);
    }
    return nearest;
}

CompleteResult SolveComplete(std::span<const int32_t> numbers, int64_t target)
{
    RequireTarget(target);
    return CompleteSearch(numbers).Solve(target);
}

} // namespace solver
