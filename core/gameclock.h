// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of one clock tick. The game runs it on every tick of its
// clock and carries out what it says: start the music, show the new count
// on the clock face, end the round.

#include <cstdint>

struct TickOutcome
{
    bool startMusic = false; // the music starts on this tick
    int16_t faceValue = 0;   // the count the clock face shows after the tick
    bool timeUp = false;     // this tick ended the game
    int16_t clockTicks = 0;  // ClockTicks after the tick (0 once time is up)
};

// ClockTicks before the tick, the time allowed and the sound switch as they
// are now. The music starts while ClockTicks is TimeAllowed - 30 (so on tick
// TimeAllowed - 29); the count then advances modulo TimeAllowed + 1, which
// keeps it in range when the time allowed is lowered during a game; time is up
// when it reaches TimeAllowed.
//
// A time allowed of -1 would make that divisor 0: such a clock has no time
// at all and ends on its first tick.
TickOutcome ClockTick(int16_t clockTicks, int16_t timeAllowed, bool noSounds);
