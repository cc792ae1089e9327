// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics from a small record worked out by hand, and the chart's
// window over a long one.
#include "records/roundstore.h"
#include "records/statistics.h"

#include <gtest/gtest.h>

namespace {

// The fixture's thirteen rounds (a line that is no record and a line of a
// later version among them), worked by hand:
//   round   1  2  3  4   5  6  7  8  9  10 11 12 13
//   exact   E  E  .  .   E  E  E  -  .  E  -  E  E     (- : no answer)
//   points 10 10  7  0  10 10 10  0  5  10  0 10 10    = 92
//   away    0  0  3 20   0  0  0     8   0     0  0    = 31 over 11 answers
//   manual              M                      M
// Streaks of exact answers: 2, 3, 1, 2; the no-answer round 11 ends the one
// of round 10, so the current streak is 2, not 3.
TEST(Statistics, FromAHandWorkedRecord)
{
    const records::RoundsReading reading = records::ReadRounds(ROUNDS_FIXTURE);
    ASSERT_EQ(reading.state, records::RoundsReading::State::Read);
    EXPECT_EQ(reading.skippedLines, 1);
    const records::Statistics s = records::ComputeStatistics(reading.rounds);
    EXPECT_EQ(s.rounds, 13);
    EXPECT_EQ(s.exactAnswers, 8);
    EXPECT_EQ(s.answered, 11);
    EXPECT_EQ(s.totalPoints, 92);
    EXPECT_DOUBLE_EQ(s.averagePoints(), 92.0 / 13);
    EXPECT_DOUBLE_EQ(s.averageDistance(), 31.0 / 11);
    EXPECT_EQ(s.bestStreak, 3);
    EXPECT_EQ(s.currentStreak, 2);
    EXPECT_EQ(s.firstRecentRound, 1);
    EXPECT_EQ(s.recentPoints, (std::vector<int32_t>{10, 10, 7, 0, 10, 10, 10, 0, 5, 10, 0, 10, 10}));
    ASSERT_EQ(s.movingAverage.size(), 13u);
    EXPECT_DOUBLE_EQ(s.movingAverage[0], 10.0);
    EXPECT_DOUBLE_EQ(s.movingAverage[2], 27.0 / 3);
    EXPECT_DOUBLE_EQ(s.movingAverage[9], 7.2);  // rounds 1 to 10
    EXPECT_DOUBLE_EQ(s.movingAverage[12], 6.5); // rounds 4 to 13

    const std::vector<std::pair<std::string, std::string>> figures = {
        {"Rounds played", "13"},
        {"Exact answers", "8"},
        {"Total points", "92"},
        {"Average points", "7.08"},
        {"Average distance", "2.82"},
        {"Best streak of exact answers", "3"},
        {"Current streak of exact answers", "2"},
    };
    EXPECT_EQ(records::StatisticsFigures(s), figures);
}

TEST(Statistics, NoRoundsAndNoAnswersHaveNoAverages)
{
    const records::Statistics none = records::ComputeStatistics({});
    EXPECT_EQ(records::StatisticsFigures(none)[3].second, "-");
    EXPECT_EQ(records::StatisticsFigures(none)[4].second, "-");
    EXPECT_TRUE(none.recentPoints.empty());

    records::RoundRecord unanswered;
    unanswered.nearest = {100};
    const records::Statistics s = records::ComputeStatistics({unanswered, unanswered});
    EXPECT_EQ(records::StatisticsFigures(s)[3].second, "0.00");
    EXPECT_EQ(records::StatisticsFigures(s)[4].second, "-");
    EXPECT_EQ(s.bestStreak, 0);
}

TEST(Statistics, TheChartShowsTheLatestHundredRoundsWithTheAverageOfTheTenBefore)
{
    std::vector<records::RoundRecord> rounds(150);
    for (size_t k = 0; k < rounds.size(); ++k) {
        rounds[k].answer = records::PlayerAnswer{"1", 1, static_cast<int64_t>(k % 11)};
        rounds[k].points = static_cast<int32_t>(k % 11);
    }
    const records::Statistics s = records::ComputeStatistics(rounds);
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
