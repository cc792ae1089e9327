// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics.h"

#include <algorithm>
#include <cmath>

namespace records {

Statistics ComputeStatistics(const std::vector<RoundRecord> &rounds)
{
    Statistics s;
    int64_t streak = 0;
    int64_t windowSum = 0;
    const size_t firstShown = rounds.size() > kChartRounds ? rounds.size() - kChartRounds : 0;
    s.firstRecentRound = static_cast<int64_t>(firstShown) + 1;
    for (size_t k = 0; k < rounds.size(); ++k) {
        const RoundRecord &r = rounds[k];
        ++s.rounds;
        s.totalPoints += r.points;
        const bool exact = r.answer && r.answer->distance == 0;
        if (r.answer) {
            ++s.answered;
            s.totalDistance += r.answer->distance;
        }
        s.exactAnswers += exact;
        streak = exact ? streak + 1 : 0;
        s.bestStreak = std::max(s.bestStreak, streak);

        windowSum += r.points;
        if (k >= kMovingAverageRounds)
            windowSum -= rounds[k - kMovingAverageRounds].points;
        if (k >= firstShown) {
            const auto inWindow = static_cast<double>(std::min<size_t>(k + 1, kMovingAverageRounds));
            s.recentPoints.push_back(r.points);
            s.movingAverage.push_back(static_cast<double>(windowSum) / inWindow);
        }
    }
    s.currentStreak = streak;
    return s;
}

std::string TwoDecimals(double value)
{
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = std::llabs(hundredths) / 100;
    const long long part = std::llabs(hundredths) % 100;
    return std::string(hundredths < 0 ? "-" : "") + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
           std::to_string(part);
}

std::vector<std::pair<std::string, std::string>> StatisticsFigures(const Statistics &s)
{
    const std::string none = "-";
    return {
        {"Rounds played", std::to_string(s.rounds)},
        {"Exact answers", std::to_string(s.exactAnswers)},
        {"Total points", std::to_string(s.totalPoints)},
        {"Average points", s.rounds ? TwoDecimals(s.averagePoints()) : none},
        {"Average distance", s.answered ? TwoDecimals(s.averageDistance()) : none},
        {"Best streak of exact answers", std::to_string(s.bestStreak)},
        {"Current streak of exact answers", std::to_string(s.currentStreak)},
    };
}

} // namespace records
