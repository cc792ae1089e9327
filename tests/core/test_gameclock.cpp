// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's tick arithmetic over whole games.
#include "core/gameclock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct GameRun
{
    std::vector<int> musicTicks; // tick numbers (1 = first tick after START)
    int timeUpTick = 0;
    std::vector<int> faces;
};

// Ticks from START until time is up; timeAllowed(tick) gives the setting in
// force at that tick, so a test can change it mid-game.
template <typename TimeAllowedAt>
GameRun Play(TimeAllowedAt timeAllowed, bool noSounds, int16_t startTicks = 0, int limit = 1000)
{
    GameRun run;
    int16_t ticks = startTicks;
    for (int tick = 1; tick <= limit; ++tick) {
        const TickOutcome out = ClockTick(ticks, timeAllowed(tick), noSounds);
        if (out.startMusic)
            run.musicTicks.push_back(tick);
        run.faces.push_back(out.faceValue);
        ticks = out.clockTicks;
        if (out.timeUp) {
            EXPECT_EQ(ticks, 0);
            run.timeUpTick = tick;
            return run;
        }
    }
    return run;
}

TEST(ClockTick, MusicAndTimeUpForEachTimeAllowed)
{
    struct Case
    {
        int16_t timeAllowed;
        bool noSounds;
        std::vector<int> music;
        int timeUp;
    } cases[] = {
        {25, false, {}, 25}, // too short for the music
        {30, false, {1}, 30},  {45, false, {16}, 45}, {60, false, {31}, 60},
        {90, false, {61}, 90}, {30, true, {}, 30},    {60, true, {}, 60},
    };
    for (const Case &c : cases) {
        const GameRun run = Play([&](int) { return c.timeAllowed; }, c.noSounds);
        EXPECT_EQ(run.musicTicks, c.music) << "TimeAllowed " << c.timeAllowed << " NoSounds " << c.noSounds;
        EXPECT_EQ(run.timeUpTick, c.timeUp) << "TimeAllowed " << c.timeAllowed;
        EXPECT_EQ(run.faces.back(), c.timeAllowed) << "the face keeps showing the full time";
    }
}

TEST(ClockTick, LoweringTheTimeAllowedMidGameWrapsTheCount)
{
    // 45 ticks into a 60-second game the setting drops to 30: the next tick
    // gives 46 mod 31 = 15 and time is up 15 ticks later.
    const GameRun run = Play([](int) { return int16_t{30}; }, false, 45);
    ASSERT_FALSE(run.faces.empty());
    EXPECT_EQ(run.faces.front(), 15);
    EXPECT_EQ(run.timeUpTick, 16);
    EXPECT_TRUE(run.musicTicks.empty());
}

TEST(ClockTick, ExtremeTimeAllowedNeverDividesByZeroOrWraps)
{
    // -1 would make the divisor 0: the game ends on its first tick.
    const TickOutcome zero = ClockTick(0, -1, false);
    EXPECT_TRUE(zero.timeUp);
    EXPECT_EQ(zero.clockTicks, 0);

    const TickOutcome wide = ClockTick(32766, 32767, true);
    EXPECT_TRUE(wide.timeUp);
    EXPECT_EQ(wide.faceValue, 32767);
}

} // namespace
