// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gameclock.h"

TickOutcome ClockTick(int16_t clockTicks, int16_t timeAllowed, bool noSounds)
{
    TickOutcome out;
    out.startMusic = clockTicks == timeAllowed - 30 && !noSounds;
    // Worked in 32 bits: TimeAllowed + 1 must not wrap at 32767.
    const int32_t divisor = int32_t{timeAllowed} + 1;
    // With 30 allowed, a count of 29 gives 30 and ends the game; a count of 40 left from a longer
    // time gives 41 % 31 = 10.
    const int32_t next = divisor == 0 ? timeAllowed : (int32_t{clockTicks} + 1) % divisor;
    out.faceValue = static_cast<int16_t>(next);
    out.timeUp = next == timeAllowed;
    // The face keeps the full count on the last tick.
    out.clockTicks = out.timeUp ? int16_t{0} : static_cast<int16_t>(next);
    return out;
}
