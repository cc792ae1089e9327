// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder of rounds when the rounds file cannot be written: the round
// is reported on standard error and nothing stops.
#include "records/roundrecorder.h"
#include "records/roundstore.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using records::RoundRecorder;

// 100 + 75 hits the target of 175 exactly, hence the distance of 0 and the single nearest value.
records::RoundRecord ARound()
{
    records::RoundRecord round;
    round.numbers = {100, 75, 50, 25, 10, 10};
    round.target = 175;
    round.timeAllowed = 30;
    round.secondsUsed = 12;
    round.answer = records::PlayerAnswer{"100 + 75", 175, 0};
    round.points = 10;
    round.reachable = true;
    round.nearest = {175};
    return round;
}

TEST(RoundRecorder, AFolderInThePlaceOfTheFileIsReportedAndLeftAlone)
{
    TempDir dir;
    const std::string file = records::RoundsFilePath(dir.path().string());
    // A folder at the file's own path makes writing there fail.
    std::filesystem::create_directories(file);
    {
        // The block destroys the recorder before the folder is checked, so the checks below also
        // cover what its destructor does.
        RoundRecorder recorder(file);
        testing::internal::CaptureStderr();
        recorder.record(ARound());
        recorder.record(ARound());
        // Flushing before the captured text is fetched makes sure that the reports are in it.
        recorder.flush();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("tarrowin: this round was not recorded: "), std::string::npos) << said;
        EXPECT_NE(said.find(file), std::string::npos) << "names the file: " << said;
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(std::filesystem::is_empty(file));
}

TEST(RoundRecorder, RoundsKeepTheirOrderAndAnEmptyPathRecordsNothing)
{
    TempDir dir;
    const std::string file = records::RoundsFilePath(dir.path().string());
    // Built without a path, this recorder must accept rounds and a flush and leave no file behind.
    RoundRecorder nowhere;
    nowhere.record(ARound());
    nowhere.flush();
    EXPECT_FALSE(std::filesystem::exists(file));

    RoundRecorder recorder(file);
    // The targets 101 to 120 serve as sequence numbers: the round read at index i must have the
    // target 101 + i, so a lost, doubled or swapped round shows.
    for (int32_t target = 101; target < 121; ++target) {
        records::RoundRecord round = ARound();
        round.target = target;
        recorder.record(round);
    }
    // The rounds have to be in the file before it is read, as the recorder is still alive at that
    // point.
    recorder.flush();
    const records::RoundsReading read = records::ReadRounds(file);
    ASSERT_EQ(read.rounds.size(), 20u);
    for (std::size_t i = 0; i < read.rounds.size(); ++i)
        EXPECT_EQ(read.rounds[i].target, int32_t(101 + i));
    EXPECT_EQ(read.rounds[0].answer->expression, "100 + 75");
    EXPECT_EQ(read.rounds[0].secondsUsed, 12);
}

} // namespace
