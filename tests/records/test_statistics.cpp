// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics from a small record worked out by hand, and the chart's
// window over a long one.
#include "base/calendardate.h"
#include "records/roundstore.h"
#include "records/statistics.h"

#include <gtest/gtest.h>

namespace {

const CalendarDate kToday{2025, 6, 10};

// The figures as the command writes them: label and value.
std::vector<std::pair<std::string, std::string>> Worded(const records::Statistics &s)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const records::FigureValue &f : records::StatisticsFigures(s))
        out.emplace_back(records::FigureLabel(f.figure), records::FigureText(f));
    return out;
}

// The fixture's thirteen rounds (a line that is no record and a line of a
// later version among them, all of version 1 or later), worked by hand:
//   round   1  2  3  4   5  6  7  8  9  10 11 12 13
//   exact   E  E  .  .   E  E  E  -  .  E  -  E  E     (- : no answer)
//   points 10 10  7  0  10 10 10  0  5  10  0 10 10
//   away    0  0  3 20   0  0  0     8   0     0  0
//   manual              M                      M
// The manual setups 5 and 12 are left out: 11 rounds, 72 points, a
// distance of 31 over 9 answers. Streaks of exact answers: 2, 2, 1, 1; the
// no-answer round 11 ends the one of round 10, and the manual round 12
// neither ends nor lengthens one, so the current streak is 1.
TEST(Statistics, FromAHandWorkedRecord)
{
    const records::RoundsReading reading = records::ReadRounds(ROUNDS_FIXTURE);
    ASSERT_EQ(reading.state, records::RoundsReading::State::Read);
    EXPECT_EQ(reading.skippedLines, 1);
    const records::Statistics s = records::ComputeStatistics(reading.rounds, kToday);
    EXPECT_EQ(s.rounds, 11);
    EXPECT_EQ(s.exactAnswers, 6);
    EXPECT_EQ(s.answered, 9);
    EXPECT_EQ(s.totalPoints, 72);
    EXPECT_DOUBLE_EQ(s.averagePoints(), 72.0 / 11);
    EXPECT_DOUBLE_EQ(s.averageDistance(), 31.0 / 9);
    EXPECT_EQ(s.bestStreak, 2);
    EXPECT_EQ(s.currentStreak, 1);
    EXPECT_EQ(s.manualRounds, 2);
    EXPECT_EQ(s.practiceRounds, 0);
    EXPECT_EQ(s.firstRecentRound, 1);
    EXPECT_EQ(s.recentPoints, (std::vector<int32_t>{10, 10, 7, 0, 10, 10, 0, 5, 10, 0, 10}));
    ASSERT_EQ(s.movingAverage.size(), 11u);
    EXPECT_DOUBLE_EQ(s.movingAverage[0], 10.0);
    EXPECT_DOUBLE_EQ(s.movingAverage[2], 27.0 / 3);
    EXPECT_DOUBLE_EQ(s.movingAverage[9], 6.2);  // rounds 1 to 11 but 5
    EXPECT_DOUBLE_EQ(s.movingAverage[10], 6.2); // the ten rounds that count from round 2 on

    const std::vector<std::pair<std::string, std::string>> figures = {
        {"Rounds played", "11"},
        {"Exact answers", "6"},
        {"Total points", "72"},
        {"Average points", "6.55"},
        {"Average distance", "3.44"},
        {"Best streak of exact answers", "2"},
        {"Current streak of exact answers", "1"},
        {"Manual setups (not counted)", "2"},
        {"Practice rounds (not counted)", "0"},
        {"Daily games played", "0"},
        {"Daily streak (days in a row)", "0"},
        {"Longest daily streak", "0"},
        {"Average points of daily games", "-"},
    };
    EXPECT_EQ(Worded(s), figures);
}

TEST(Statistics, NoRoundsAndNoAnswersHaveNoAverages)
{
    using Form = records::FigureValue::Form;
    const records::Statistics none = records::ComputeStatistics({}, kToday);
    EXPECT_EQ(records::StatisticsFigures(none)[3].form, Form::None);
    EXPECT_EQ(records::StatisticsFigures(none)[4].form, Form::None);
    EXPECT_EQ(records::FigureText(records::StatisticsFigures(none)[3]), "-");
    EXPECT_TRUE(none.recentPoints.empty());

    records::RoundRecord unanswered;
    unanswered.nearest = {100};
    const records::Statistics s = records::ComputeStatistics({unanswered, unanswered}, kToday);
    EXPECT_EQ(records::StatisticsFigures(s)[3],
              (records::FigureValue{records::Figure::AveragePoints, Form::Average, 0, 0.0}));
    EXPECT_EQ(records::FigureText(records::StatisticsFigures(s)[3]), "0.00");
    EXPECT_EQ(records::StatisticsFigures(s)[4].form, Form::None);
    EXPECT_EQ(s.bestStreak, 0);
}

records::RoundRecord Round(int32_t points, bool exact)
{
    records::RoundRecord r;
    r.answer = records::PlayerAnswer{"1", 1, exact ? 0 : 4};
    r.points = points;
    r.nearest = {1};
    return r;
}

records::RoundRecord Manual(int32_t points)
{
    records::RoundRecord r = Round(points, points == 10);
    r.kind = records::RoundKind::Manual;
    return r;
}

records::RoundRecord Daily(const CalendarDate &date, int32_t points, bool practice = false)
{
    records::RoundRecord r = Round(points, points == 10);
    r.kind = records::RoundKind::Daily;
    r.dailyDate = date;
    r.practice = practice;
    return r;
}

// Manual setups and practice rounds are counted apart and change nothing
// else: not the points, the averages, the streak of exact answers or the
// chart and the numbers of its rounds.
TEST(Statistics, ManualSetupsAndPracticeRoundsAreCountedApart)
{
    const CalendarDate day{2025, 6, 9};
    const std::vector<records::RoundRecord> rounds = {
        Round(10, true), Manual(0),       Daily(day, 0, true), Round(10, true), Manual(10),
        Round(7, false), Round(10, true), Daily(day, 5),       Manual(3),       Daily(day, 10, true),
    };
    const records::Statistics s = records::ComputeStatistics(rounds, kToday);
    EXPECT_EQ(s.rounds, 5);
    EXPECT_EQ(s.manualRounds, 3);
    EXPECT_EQ(s.practiceRounds, 2);
    EXPECT_EQ(s.totalPoints, 42);
    EXPECT_EQ(s.exactAnswers, 3);
    EXPECT_EQ(s.bestStreak, 2); // the manual and the practice round between end nothing
    EXPECT_EQ(s.currentStreak, 0);
    EXPECT_EQ(s.recentPoints, (std::vector<int32_t>{10, 10, 7, 10, 5}));
    EXPECT_DOUBLE_EQ(s.movingAverage.back(), 42.0 / 5);
    EXPECT_EQ(s.dailyRounds, 1);
    EXPECT_DOUBLE_EQ(s.averageDailyPoints(), 5.0);

    // 150 counted rounds among 150 manual ones: the chart shows the last
    // 100 counted, numbered among the counted.
    std::vector<records::RoundRecord> many;
    for (int k = 0; k < 150; ++k) {
        many.push_back(Round(k % 11, false));
        many.push_back(Manual(10));
    }
    const records::Statistics m = records::ComputeStatistics(many, kToday);
    EXPECT_EQ(m.rounds, 150);
    EXPECT_EQ(m.manualRounds, 150);
    EXPECT_EQ(m.firstRecentRound, 51);
    EXPECT_EQ(m.recentPoints.front(), 50 % 11);
}

// The daily streak: dates in a row with a counted daily round, up to today
// or yesterday, whatever the order they were recorded in and whenever the
// round itself ended.
TEST(Statistics, DailyStreaksCountDaysInARow)
{
    auto june = [](int d) { return CalendarDate{2025, 6, d}; };
    struct Case
    {
        const char *what;
        std::vector<records::RoundRecord> rounds;
        CalendarDate today;
        int64_t current;
        int64_t longest;
    };
    records::RoundRecord acrossMidnight = Daily(june(2), 7);
    acrossMidnight.time = "2025-06-03T00:00:20Z"; // started on the 2nd, ended on the 3rd
    const Case cases[] = {
        {"none", {}, june(3), 0, 0},
        {"three days up to today", {Daily(june(1), 10), Daily(june(2), 7), Daily(june(3), 0)}, june(3), 3, 3},
        {"today's not played yet", {Daily(june(1), 10), Daily(june(2), 7), Daily(june(3), 0)}, june(4), 3, 3},
        {"a day missed since", {Daily(june(1), 10), Daily(june(2), 7), Daily(june(3), 0)}, june(5), 0, 3},
        {"a missing day",
         {Daily(june(1), 10), Daily(june(2), 7), Daily(june(4), 0), Daily(june(5), 5)},
         june(5),
         2,
         2},
        {"across midnight", {Daily(june(1), 10), acrossMidnight, Daily(june(3), 0)}, june(3), 3, 3},
        {"across the month and the year",
         {Daily({2024, 12, 30}, 5), Daily({2024, 12, 31}, 5), Daily({2025, 1, 1}, 5)},
         {2025, 1, 2},
         3,
         3},
        {"recorded out of order", {Daily(june(3), 0), Daily(june(1), 10), Daily(june(2), 7)}, june(3), 3, 3},
        {"only practice on a day",
         {Daily(june(1), 10), Daily(june(2), 7, true), Daily(june(3), 0)},
         june(3),
         1,
         1},
        {"a second attempt on a day",
         {Daily(june(2), 7), Daily(june(2), 10), Daily(june(3), 0)},
         june(3),
         2,
         2},
        {"other rounds do not keep it", {Daily(june(1), 10), Round(10, true), Manual(10)}, june(3), 0, 1},
    };
    for (const Case &c : cases) {
        const records::Statistics s = records::ComputeStatistics(c.rounds, c.today);
        EXPECT_EQ(s.dailyStreak, c.current) << c.what;
        EXPECT_EQ(s.longestDailyStreak, c.longest) << c.what;
    }
}

TEST(Statistics, DailyGamesCountTheirFirstAttemptOnly)
{
    const CalendarDate day{2025, 6, 9};
    // A second round of the same day not marked as practice (two games at
    // once) is practice all the same.
    const records::Statistics s = records::ComputeStatistics(
        {Daily(day, 7), Daily(day, 10), Daily(day, 10, true), Daily({2025, 6, 10}, 0)}, kToday);
    EXPECT_EQ(s.dailyRounds, 2);
    EXPECT_EQ(s.practiceRounds, 2);
    EXPECT_EQ(s.rounds, 2);
    EXPECT_EQ(s.totalPoints, 7);
    EXPECT_DOUBLE_EQ(s.averageDailyPoints(), 3.5);
    const auto figures = records::StatisticsFigures(s);
    EXPECT_EQ(records::FigureText(figures.back()), "3.50");
    EXPECT_EQ(figures.back().figure, records::Figure::DailyAveragePoints);
}

// Points by difficulty: the rounds that count on each step and their
// average; manual setups and practice rounds stay out, and a round whose
// difficulty is not known is on no step.
TEST(Statistics, PointsByDifficulty)
{
    auto rated = [](records::RoundRecord r, int step) {
        r.difficulty = records::RoundDifficulty{step, step * 20 - 10};
        return r;
    };
    const CalendarDate day{2025, 6, 9};
    const std::vector<records::RoundRecord> rounds = {
        rated(Round(10, true), 1), rated(Round(7, false), 1), rated(Round(0, false), 4),
        rated(Manual(10), 4),      rated(Daily(day, 5), 4),   rated(Daily(day, 10, true), 2),
        rated(Round(10, true), 5), Round(10, true),
    };
    const records::Statistics s = records::ComputeStatistics(rounds, kToday);
    EXPECT_EQ(s.rounds, 6);
    using Form = records::FigureValue::Form;
    using records::Figure;
    const std::vector<records::StepFigures> figures = {
        {1, {Figure::RoundsPlayed, Form::Count, 2, 0.0}, {Figure::AveragePoints, Form::Average, 0, 8.5}},
        {2, {Figure::RoundsPlayed, Form::Count, 0, 0.0}, {Figure::AveragePoints, Form::None, 0, 0.0}},
        {3, {Figure::RoundsPlayed, Form::Count, 0, 0.0}, {Figure::AveragePoints, Form::None, 0, 0.0}},
        {4, {Figure::RoundsPlayed, Form::Count, 2, 0.0}, {Figure::AveragePoints, Form::Average, 0, 2.5}},
        {5, {Figure::RoundsPlayed, Form::Count, 1, 0.0}, {Figure::AveragePoints, Form::Average, 0, 10.0}},
    };
    EXPECT_EQ(records::DifficultyFigures(s), figures);
}

TEST(Statistics, TheChartShowsTheLatestHundredRoundsWithTheAverageOfTheTenBefore)
{
    std::vector<records::RoundRecord> rounds(150);
    for (size_t k = 0; k < rounds.size(); ++k) {
        rounds[k].answer = records::PlayerAnswer{"1", 1, static_cast<int64_t>(k % 11)};
        rounds[k].points = static_cast<int32_t>(k % 11);
    }
    const records::Statistics s = records::ComputeStatistics(rounds, kToday);
    ASSERT_EQ(s.recentPoints.size(), 100u);
    EXPECT_EQ(s.firstRecentRound, 51);
    EXPECT_EQ(s.recentPoints.front(), 50 % 11);
    // Round 51 (index 50): the mean of rounds 42 to 51, points 41 % 11 to 50 % 11.
    double sum = 0;
    for (int k = 41; k <= 50; ++k)
        sum += k % 11;
    EXPECT_DOUBLE_EQ(s.movingAverage.front(), sum / 10);
    EXPECT_EQ(s.currentStreak, 0);
    EXPECT_EQ(s.bestStreak, 1); // distance 0 every eleventh round
}

TEST(Statistics, TwoDecimalsRoundHalfAway)
{
    const std::pair<double, const char *> cases[] = {
        {0, "0.00"},     {7.0769, "7.08"}, {2.8181, "2.82"}, {10, "10.00"},
        {0.005, "0.01"}, {-1.5, "-1.50"},  {0.1, "0.10"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(records::TwoDecimals(value), text) << value;
}

} // namespace
