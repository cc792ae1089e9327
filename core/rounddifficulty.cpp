// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rounddifficulty.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace {

// A game, its numbers largest first: rounds of the same game in another
// order are rated once.
struct GameKey
{
    std::array<int32_t, 6> numbers{};
    int32_t target = 0;

    auto operator<=>(const GameKey &) const = default;
};

GameKey KeyOf(const records::RoundRecord &round)
{
    GameKey key{round.numbers, round.target};
    std::sort(key.numbers.begin(), key.numbers.end(), std::greater<>());
    return key;
}

// The ratings worked out so far in this run of the program, so that opening
// the statistics again does not rate the same old rounds again. None marks
// a game the search does not take.
class RatingCache
{
public:
    std::optional<std::optional<records::RoundDifficulty>> find(const GameKey &key)
    {
        const std::lock_guard lock(mutex_);
        const auto it = ratings_.find(key);
        if (it == ratings_.end())
            return std::nullopt;
        return it->second;
    }

    void add(const GameKey &key, std::optional<records::RoundDifficulty> difficulty)
    {
        const std::lock_guard lock(mutex_);
        ratings_.emplace(key, difficulty);
    }

private:
    std::mutex mutex_;
    std::map<GameKey, std::optional<records::RoundDifficulty>> ratings_;
};

RatingCache &Cache()
{
    static RatingCache cache;
    return cache;
}

// Four threads at most: the window and the other programs keep a core.
unsigned Workers(std::size_t games)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned wanted = std::min(4u, cores > 1 ? cores - 1 : 1u);
    return static_cast<unsigned>(std::min<std::size_t>(wanted, std::max<std::size_t>(games / 64, 1)));
}

} // namespace

// The record keeps the rating's step as it is.
static_assert(records::kDifficultySteps == solver::kDifficultySteps);

records::RoundDifficulty RecordedDifficulty(const solver::GameRating &rating)
{
    return {rating.Step(), rating.harderThanPercent};
}

std::optional<records::RoundDifficulty> RoundGameDifficulty(const records::RoundRecord &round)
{
    try {
        return RecordedDifficulty(solver::RateGame(round.numbers, round.target));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool CompleteDifficulties(std::vector<records::RoundRecord> &rounds, const std::atomic<bool> *stop)
{
    // The games still to rate, each once, with the rounds that played it.
    std::map<GameKey, std::vector<std::size_t>> unrated;
    for (std::size_t k = 0; k < rounds.size(); ++k) {
        if (rounds[k].difficulty)
            continue;
        const GameKey key = KeyOf(rounds[k]);
        if (const auto known = Cache().find(key))
            rounds[k].difficulty = *known;
        else
            unrated[key].push_back(k);
    }
    if (unrated.empty())
        return true;

    std::vector<const std::pair<const GameKey, std::vector<std::size_t>> *> games;
    for (const auto &game : unrated)
        games.push_back(&game);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> rated{0};
    // Each game's rounds are written by the one thread that rates it.
    auto work = [&] {
        for (std::size_t g; (g = next.fetch_add(1)) < games.size();) {
            if (stop && stop->load(std::memory_order_relaxed))
                return;
            const auto &[key, played] = *games[g];
            records::RoundRecord game;
            game.numbers = key.numbers;
            game.target = key.target;
            const std::optional<records::RoundDifficulty> difficulty = RoundGameDifficulty(game);
            Cache().add(key, difficulty);
            for (std::size_t k : played)
                rounds[k].difficulty = difficulty;
            rated.fetch_add(1);
        }
    };
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < Workers(games.size()); ++t)
        helpers.emplace_back(work);
    work();
    helpers.clear(); // joins
    return rated.load() == games.size();
}
