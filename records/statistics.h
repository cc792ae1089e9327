// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures of the statistics window and of tarrowin-solve --stats, from
// the rounds in the order played.

#include "records/roundrecord.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace records {

// The chart covers this many of the latest rounds, and its moving average
// is the mean of the points of a round and the rounds before it, this many
// in all (fewer at the very start of the record).
inline constexpr int kChartRounds = 100;
inline constexpr int kMovingAverageRounds = 10;

struct Statistics
{
    int64_t rounds = 0;
    int64_t exactAnswers = 0; // answers at distance 0
    int64_t answered = 0;     // rounds with an answer
    int64_t totalPoints = 0;
    int64_t totalDistance = 0; // over the rounds with an answer
    // Streaks of exact answers in a row; any other round, with or without
    // an answer, ends one. The current streak ends with the latest round.
    int64_t bestStreak = 0;
    int64_t currentStreak = 0;
    // The latest rounds (at most kChartRounds), oldest first: their points,
    // the moving average at each, and the number (from 1) of the first.
    std::vector<int32_t> recentPoints;
    std::vector<double> movingAverage;
    int64_t firstRecentRound = 1;

    double averagePoints() const { return rounds ? static_cast<double>(totalPoints) / rounds : 0.0; }
    double averageDistance() const { return answered ? static_cast<double>(totalDistance) / answered : 0.0; }
};

Statistics ComputeStatistics(const std::vector<RoundRecord> &rounds);

// The figures as a person reads them, label and value, in the order shown:
// the window's table and the command's lines are both made from these.
std::vector<std::pair<std::string, std::string>> StatisticsFigures(const Statistics &stats);

// A number with two decimals ("5.58"), the same in every locale.
std::string TwoDecimals(double value);

} // namespace records
