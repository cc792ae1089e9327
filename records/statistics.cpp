// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace records {
namespace {

// The daily streaks from the days (day numbers) with a counted daily round.
void DailyStreaks(const std::set<int64_t> &days, int64_t today, Statistics &s)
{
    // The set is sorted and holds each day once, so consecutive dates are neighbours and one pass
    // finds the longest run. Days 10, 11 and 13 give runs of 1, 2 and 1, so the longest is 2.
    int64_t run = 0;
    int64_t previous = 0;
    for (int64_t day : days) {
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        s.longestDailyStreak = std::max(s.longestDailyStreak, run);
    }
    // Back from today, or from yesterday when today's is not played yet.
    int64_t day = days.contains(today) ? today : today - 1;
    // With days 10, 11 and 13 and today 14, counting starts at 13 and stops at the missing 12, for
    // a streak of 1. When neither today nor yesterday is in the set, the loop never runs and the
    // streak stays 0.
    while (days.contains(day)) {
        ++s.dailyStreak;
        --day;
    }
}

} // namespace

// Works in two passes: the first sets manual and practice rounds apart, the second adds up the
// rest. The split is needed because the start of the chart depends on how many rounds count. The
// records must be in the order played, as the streaks, the chart and the choice of a date's first
// attempt follow it.
Statistics ComputeStatistics(const std::vector<RoundRecord> &all, const CalendarDate &today)
{
    Statistics s;
    // The rounds that count. A daily game counts once: a second round of the
    // same date not marked as practice (two games running at once) is taken
    // as practice all the same.
    std::vector<const RoundRecord *> rounds;
    std::set<int64_t> dailyDays;
    for (const RoundRecord &r : all) {
        if (r.kind == RoundKind::Manual) {
            ++s.manualRounds;
            continue;
        }
        // The order of the tests matters: insert runs only for a round not marked as practice, so
        // a practice round never takes its date from the attempt that counts. The insert fails
        // when the date is already there, which makes the round a repeat.
        if (r.practice || (r.dailyDate && !dailyDays.insert(DayNumber(*r.dailyDate)).second)) {
            ++s.practiceRounds;
            continue;
        }
        // The pointers refer to elements of the caller's vector and are used only within this
        // call.
        rounds.push_back(&r);
        if (r.dailyDate) {
            ++s.dailyRounds;
            s.dailyPoints += r.points;
        }
    }
    DailyStreaks(dailyDays, DayNumber(today), s);

    int64_t streak = 0;
    int64_t windowSum = 0;
    // With 250 counted rounds the chart starts at index 150, which is round 151; with 100 or fewer
    // it starts at index 0.
    const size_t firstShown = rounds.size() > kChartRounds ? rounds.size() - kChartRounds : 0;
    s.firstRecentRound = static_cast<int64_t>(firstShown) + 1;
    for (size_t k = 0; k < rounds.size(); ++k) {
        const RoundRecord &r = *rounds[k];
        ++s.rounds;
        s.totalPoints += r.points;
        const bool exact = r.answer && r.answer->distance == 0;
        if (r.answer) {
            ++s.answered;
            s.totalDistance += r.answer->distance;
        }
        s.exactAnswers += exact;
        // The range check guards the array index below. A round with a step outside it still
        // counts in the totals.
        if (r.difficulty && r.difficulty->step >= 1 && r.difficulty->step <= kDifficultySteps) {
            StepTally &step = s.byDifficulty[static_cast<size_t>(r.difficulty->step - 1)];
            ++step.rounds;
            step.points += r.points;
        }
        streak = exact ? streak + 1 : 0;
        s.bestStreak = std::max(s.bestStreak, streak);

        // The sum slides over every counted round, not just those charted, so the chart's first
        // average already includes the rounds before it. At k = 10 round 0 leaves, and rounds 1 to
        // 10 remain.
        windowSum += r.points;
        if (k >= kMovingAverageRounds)
            windowSum -= rounds[k - kMovingAverageRounds]->points;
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
    // Rounding to whole hundredths first lets a carry reach the whole part: 1.999 becomes 200 and
    // prints "2.00". The sign comes from the rounded number, so -0.001 prints "0.00", and -0.05
    // keeps its minus though its whole part is 0.
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = std::llabs(hundredths) / 100;
    const long long part = std::llabs(hundredths) % 100;
    return std::string(hundredths < 0 ? "-" : "") + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
           std::to_string(part);
}

std::vector<FigureValue> StatisticsFigures(const Statistics &s)
{
    using Form = FigureValue::Form;
    auto count = [](Figure f, int64_t n) { return FigureValue{f, Form::Count, n, 0.0}; };
    // The averages return 0.0 when there is nothing to divide by, so the flag tells a mean of
    // nothing from a true mean of 0.
    auto mean = [](Figure f, bool any, double value) {
        return any ? FigureValue{f, Form::Average, 0, value} : FigureValue{f, Form::None, 0, 0.0};
    };
    return {
        count(Figure::RoundsPlayed, s.rounds),
        count(Figure::ExactAnswers, s.exactAnswers),
        count(Figure::TotalPoints, s.totalPoints),
        mean(Figure::AveragePoints, s.rounds > 0, s.averagePoints()),
        mean(Figure::AverageDistance, s.answered > 0, s.averageDistance()),
        count(Figure::BestStreak, s.bestStreak),
        count(Figure::CurrentStreak, s.currentStreak),
        count(Figure::ManualRounds, s.manualRounds),
        count(Figure::PracticeRounds, s.practiceRounds),
        count(Figure::DailyGames, s.dailyRounds),
        count(Figure::DailyStreak, s.dailyStreak),
        count(Figure::LongestDailyStreak, s.longestDailyStreak),
        mean(Figure::DailyAveragePoints, s.dailyRounds > 0, s.averageDailyPoints()),
    };
}

std::vector<StepFigures> DifficultyFigures(const Statistics &s)
{
    std::vector<StepFigures> steps;
    for (int step = 1; step <= kDifficultySteps; ++step) {
        const StepTally &tally = s.byDifficulty[static_cast<size_t>(step - 1)];
        StepFigures f;
        f.step = step;
        f.rounds = FigureValue{Figure::RoundsPlayed, FigureValue::Form::Count, tally.rounds, 0.0};
        f.averagePoints = tally.rounds ? FigureValue{Figure::AveragePoints, FigureValue::Form::Average, 0,
                                                     tally.averagePoints()}
                                       : FigureValue{Figure::AveragePoints, FigureValue::Form::None, 0, 0.0};
        steps.push_back(f);
    }
    return steps;
}

std::string FigureLabel(Figure figure)
{
    switch (figure) {
    case Figure::RoundsPlayed:
        return "Rounds played";
    case Figure::ExactAnswers:
        return "Exact answers";
    case Figure::TotalPoints:
        return "Total points";
    case Figure::AveragePoints:
        return "Average points";
    case Figure::AverageDistance:
        return "Average distance";
    case Figure::BestStreak:
        return "Best streak of exact answers";
    case Figure::CurrentStreak:
        return "Current streak of exact answers";
    case Figure::ManualRounds:
        return "Manual setups (not counted)";
    case Figure::PracticeRounds:
        return "Practice rounds (not counted)";
    case Figure::DailyGames:
        return "Daily games played";
    case Figure::DailyStreak:
        return "Daily streak (days in a row)";
    case Figure::LongestDailyStreak:
        return "Longest daily streak";
    case Figure::DailyAveragePoints:
        return "Average points of daily games";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string FigureText(const FigureValue &value)
{
    switch (value.form) {
    case FigureValue::Form::Count:
        return std::to_string(value.count);
    case FigureValue::Form::Average:
        return TwoDecimals(value.average);
    case FigureValue::Form::None:
        break;
    }
    return "-";
}

} // namespace records
