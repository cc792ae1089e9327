// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures of the statistics window and of tarrowin-solve --stats, from
// the rounds in the order played.
//
// Only the rounds that count (RoundRecord::counts) make the figures and the
// chart: manual setups, whose answers are listed at once, and practice
// rounds (later attempts at a daily game) are only counted apart.

#include "base/calendardate.h"
#include "records/roundrecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace records {

// The chart covers this many of the latest counted rounds, and its moving
// average is the mean of the points of a round and the rounds before it,
// this many in all (fewer at the very start of the record).
inline constexpr int kChartRounds = 100;
inline constexpr int kMovingAverageRounds = 10;

// The counted rounds of one step of the scale of difficulty.
struct StepTally
{
    int64_t rounds = 0;
    int64_t points = 0;

    double averagePoints() const { return rounds ? static_cast<double>(points) / rounds : 0.0; }
};

struct Statistics
{
    int64_t rounds = 0;       // the rounds that count
    int64_t exactAnswers = 0; // answers at distance 0
    int64_t answered = 0;     // rounds with an answer
    int64_t totalPoints = 0;
    int64_t totalDistance = 0; // over the rounds with an answer
    // Streaks of exact answers in a row; any other round, with or without
    // an answer, ends one. The current streak ends with the latest round.
    int64_t bestStreak = 0;
    int64_t currentStreak = 0;
    // The latest rounds (at most kChartRounds), oldest first: their points,
    // the moving average at each, and the number (from 1, among the rounds
    // that count) of the first.
    std::vector<int32_t> recentPoints;
    std::vector<double> movingAverage;
    int64_t firstRecentRound = 1;
    // The rounds that count, by the difficulty of their game: [0] gentle to
    // [kDifficultySteps - 1] fiendish. A round whose difficulty is not known
    // is on none of them.
    std::array<StepTally, kDifficultySteps> byDifficulty{};

    // The rounds left out.
    int64_t manualRounds = 0;
    int64_t practiceRounds = 0;

    // Daily games: the counted daily rounds (one per date at most, the first
    // attempt), their points, and streaks of dates in a row (UTC) with one.
    // The current streak ends today or yesterday (today's game may still be
    // ahead); a streak whose last day was before yesterday is over.
    int64_t dailyRounds = 0;
    int64_t dailyPoints = 0;
    int64_t dailyStreak = 0;
    int64_t longestDailyStreak = 0;

    double averagePoints() const { return rounds ? static_cast<double>(totalPoints) / rounds : 0.0; }
    double averageDistance() const { return answered ? static_cast<double>(totalDistance) / answered : 0.0; }
    double averageDailyPoints() const
    {
        return dailyRounds ? static_cast<double>(dailyPoints) / dailyRounds : 0.0;
    }
};

// today: the current UTC date, for the daily streak.
Statistics ComputeStatistics(const std::vector<RoundRecord> &rounds, const CalendarDate &today);

// The figures in the order shown, as values: the window words each kind
// through its translation, the command through FigureLabel.
enum class Figure {
    RoundsPlayed,
    ExactAnswers,
    TotalPoints,
    AveragePoints,
    AverageDistance,
    BestStreak,
    CurrentStreak,
    ManualRounds,
    PracticeRounds,
    DailyGames,
    DailyStreak,
    LongestDailyStreak,
    DailyAveragePoints,
};

struct FigureValue
{
    enum class Form {
        Count,   // a whole number: count
        Average, // a mean: average, shown with two decimals
        None,    // a mean of nothing, shown as "-"
    };
    Figure figure = Figure::RoundsPlayed;
    Form form = Form::Count;
    int64_t count = 0;
    double average = 0.0;

    bool operator==(const FigureValue &) const = default;
};

std::vector<FigureValue> StatisticsFigures(const Statistics &stats);

// The figures of one step of the scale of difficulty: its rounds that count
// (RoundsPlayed) and their average points (AveragePoints, None for a step
// without rounds).
struct StepFigures
{
    int step = 1; // 1 (gentle) to kDifficultySteps
    FigureValue rounds;
    FigureValue averagePoints;

    bool operator==(const StepFigures &) const = default;
};

// Every step's figures, the gentlest first.
std::vector<StepFigures> DifficultyFigures(const Statistics &stats);

// The figure's name in English ("Rounds played"), for the command line.
std::string FigureLabel(Figure figure);

// The value as tarrowin-solve --stats shows it: "13", "7.08", "-" (the
// statistics window words its figures in the player's language).
std::string FigureText(const FigureValue &value);

// A number with two decimals ("5.58"), the same in every locale.
std::string TwoDecimals(double value);

} // namespace records
