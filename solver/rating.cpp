// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/rating.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "solver/complete.h"
#include "solver/reach.h"

namespace solver {

namespace {

// Turns what the complete search finds about a game into a difficulty step and a percentile.
// Measured gathers the findings, KeyOf reduces them to the key that Easier orders, and Rate finds
// that key's place among the census rows and reads the share of easier games off running totals.
// The range functions build on one another and use one CompleteSearch for the whole range, with
// NearestInRange supplying neighbours for unreachable targets. The running totals are the only
// state kept between calls.
constexpr std::array<std::string_view, kDifficultySteps> kNames{"gentle", "fair", "tricky", "hard",
                                                                "fiendish"};

// Each step takes a fifth of the percentiles: harder than 0 to 19 % of all
// games is gentle, ..., 80 to 100 % fiendish. Part of the rule, as fixed as
// the table.
constexpr int kPercentPerStep = 20;

// Gives the numbers largest first, so {3, 50, 7, 1, 25, 10} becomes {50, 25, 10, 7, 3, 1}. The
// size is checked before the copy, which has no bound of its own.
Board SixNumbers(std::span<const int32_t> numbers)
{
    if (numbers.size() != 6 || std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; })) {
        throw std::invalid_argument("a game's rating needs six numbers of at least 1");
    }
    Board sorted{};
    std::copy(numbers.begin(), numbers.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return sorted;
}

GameMeasures Measured(int64_t target, const AnswerCount &count, std::vector<int64_t> nearest)
{
    GameMeasures m;
    m.reachable = count.answers > 0;
    m.fewestNumbers = count.fewestNumbers;
    m.answers = count.answers;
    if (m.reachable) {
        m.nearest = {target};
    } else {
        m.nearest = std::move(nearest);
        // The front is enough: when two values are listed they are equally near. An empty list
        // leaves the distance at 0.
        m.distance = m.nearest.empty() ? 0 : std::abs(m.nearest.front() - target);
    }
    return m;
}

// The values nearest each target of a range, from one pass over everything
// the numbers reach: the values up to the range's top, sorted, and the
// smallest one above it.
class NearestInRange
{
public:
    NearestInRange(const ReachTable &table, int64_t highest)
    {
        std::vector<bool> seen(static_cast<std::size_t>(highest) + 1, false);
        // Marks a value within the range, or keeps the smallest one beyond it. 0 can mean "none
        // yet" in above_ because reached values are at least 1.
        auto note = [&](int64_t v) {
            if (v <= highest) {
                seen[static_cast<std::size_t>(v)] = true;
            } else if (above_ == 0 || v < above_) {
                above_ = v;
            }
        };
        // Stops short of the whole set, whose values are not stored and are generated separately
        // below. Subsets holding the same numbers share a table, so only the representative's is
        // read.
        for (unsigned mask = 1; mask < table.Whole(); ++mask) {
            if (table.Representative(mask) == mask) {
                for (const ValueSet::Entry &e : table.Values(mask).Entries()) {
                    note(e.value);
                }
            }
        }
        table.ForEachWholeValue(note);
        // Walking upwards leaves values_ sorted and free of duplicates, as the binary search in Of
        // needs.
        for (int64_t v = 1; v <= highest; ++v) {
            if (seen[static_cast<std::size_t>(v)]) {
                values_.push_back(v);
            }
        }
    }

    // target must not exceed the highest given to the constructor, since above_ is only the next
    // value past that bound. With values 98, 100 and 103, target 101 gets 100 and 103 as
    // neighbours.
    std::vector<int64_t> Of(int64_t target) const
    {
        const auto at = std::lower_bound(values_.begin(), values_.end(), target);
        const int64_t below = at == values_.begin() ? 0 : *(at - 1);
        // Steps over the target itself if it is present, so that above is strictly greater.
        const auto next = at != values_.end() && *at == target ? at + 1 : at;
        const int64_t above = next != values_.end() ? *next : above_;
        return NearestOf(target, below, above);
    }

private:
    std::vector<int64_t> values_;
    int64_t above_ = 0;
};

// cumulative[k]: the census's games on the rows before row k; the last entry
// is every game.
const std::vector<int64_t> &Cumulative()
{
    // Built once, on first use. Rows of 5, 3 and 4 games give 0, 5, 8, 12.
    static const std::vector<int64_t> cumulative = [] {
        const std::span<const RatingRow> rows = CensusRatingRows();
        std::vector<int64_t> sums(rows.size() + 1, 0);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            sums[k + 1] = sums[k] + rows[k].games;
        }
        return sums;
    }();
    return cumulative;
}

// Larger values all become INT32_MAX and so compare as equal in a key.
int32_t Clamped(int64_t v)
{
    return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX));
}

} // namespace

bool Easier(const RatingKey &a, const RatingKey &b)
{
    // A fewestNumbers of 0 is what marks a game as unreachable in a key.
    const bool aReached = a.fewestNumbers > 0;
    const bool bReached = b.fewestNumbers > 0;
    if (aReached != bReached) {
        return aReached;
    }
    if (!aReached) {
        return a.distance < b.distance;
    }
    if (a.fewestNumbers != b.fewestNumbers) {
        return a.fewestNumbers < b.fewestNumbers;
    }
    return a.answers > b.answers;
}

std::string_view DifficultyName(Difficulty difficulty)
{
    // The steps count from 1, the array from 0.
    return kNames[static_cast<std::size_t>(difficulty) - 1];
}

std::optional<Difficulty> DifficultyFromName(std::string_view name)
{
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<Difficulty>(found - kNames.begin() + 1);
}

RatingKey KeyOf(const GameMeasures &measures)
{
    if (!measures.reachable) {
        return {0, 0, Clamped(measures.distance)};
    }
    return {measures.fewestNumbers, Clamped(measures.answers), 0};
}

GameRating Rate(const GameMeasures &measures)
{
    const std::span<const RatingRow> rows = CensusRatingRows();
    const RatingKey key = KeyOf(measures);
    // The first row not easier than the key. The key need not be in the table, and games sharing
    // it are not counted as easier.
    const auto at =
        std::lower_bound(rows.begin(), rows.end(), key,
                         [](const RatingRow &row, const RatingKey &k) { return Easier(row.key, k); });
    const std::vector<int64_t> &cumulative = Cumulative();
    const int64_t easier = cumulative[static_cast<std::size_t>(at - rows.begin())];
    const int64_t all = cumulative.back();

    GameRating rating;
    rating.measures = measures;
    rating.harderThanPercent = static_cast<int>(easier * 100 / all);
    // 37 % gives 1 + 37 / 20 = 2, fair. A game harder than every row has 100 %, which would give 6
    // without the cap.
    rating.difficulty =
        static_cast<Difficulty>(std::min(1 + rating.harderThanPercent / kPercentPerStep, kDifficultySteps));
    return rating;
}

GameMeasures MeasureGame(std::span<const int32_t> numbers, int64_t target)
{
    const Board sorted = SixNumbers(numbers);
    if (target < 1) {
        throw std::invalid_argument("a game's rating needs a target of at least 1");
    }
    CompleteSearch search(sorted);
    return MeasureGame(search, target);
}

GameMeasures MeasureGame(CompleteSearch &search, int64_t target)
{
    const AnswerCount count = search.Count(target);
    return Measured(target, count, count.answers > 0 ? std::vector<int64_t>{} : search.NearestValues(target));
}

GameRating RateGame(std::span<const int32_t> numbers, int64_t target)
{
    return Rate(MeasureGame(numbers, target));
}

std::vector<GameMeasures> MeasureTargets(std::span<const int32_t> numbers, int16_t lowest, int16_t highest)
{
    const Board sorted = SixNumbers(numbers);
    // 32 bits wide, so the loop counter can pass a highest of 32767 without wrapping.
    const int32_t low = std::max<int32_t>(lowest, 1);
    std::vector<GameMeasures> measures;
    if (highest < low) {
        return measures;
    }
    CompleteSearch search(sorted);
    // Built at most once, at the first unreachable target, and then serves the rest of the range.
    std::optional<NearestInRange> nearest; // only once a target is out of reach
    measures.reserve(static_cast<std::size_t>(highest - low + 1));
    for (int32_t t = low; t <= highest; ++t) {
        const AnswerCount count = search.Count(t);
        if (count.answers == 0 && !nearest) {
            nearest.emplace(search.Table(), highest);
        }
        measures.push_back(Measured(t, count, count.answers > 0 ? std::vector<int64_t>{} : nearest->Of(t)));
    }
    return measures;
}

std::vector<GameRating> RateTargets(std::span<const int32_t> numbers, int16_t lowest, int16_t highest)
{
    std::vector<GameRating> ratings;
    for (const GameMeasures &m : MeasureTargets(numbers, lowest, highest)) {
        ratings.push_back(Rate(m));
    }
    return ratings;
}

std::vector<int32_t> TargetsOfDifficulty(std::span<const int32_t> numbers, int16_t lowest, int16_t highest,
                                         Difficulty difficulty)
{
    const std::vector<GameRating> ratings = RateTargets(numbers, lowest, highest);
    std::vector<int32_t> targets;
    // Must match the lower bound in MeasureTargets, because ratings carry no target: with lowest
    // 101, index 4 is target 105.
    const int32_t low = std::max<int32_t>(lowest, 1);
    for (std::size_t k = 0; k < ratings.size(); ++k) {
        if (ratings[k].difficulty == difficulty) {
            targets.push_back(low + static_cast<int32_t>(k));
        }
    }
    return targets;
}

} // namespace solver
