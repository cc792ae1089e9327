#pragma once

#include <cstdint>
#include <vector>

// Flags are 16-bit values: true is -1, false is 0.
using Flag = int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// The one record the whole program shares. Windows, dialogs and the search
// read and write its fields directly; start-up fills it from the settings.
struct GameStateRecord
{
    int16_t TimeAllowed = 30;   // seconds the clock runs in one game
    Flag NoSounds = kFalse;     // true: the music is not played
    int16_t HighestTarget = 999;
    int16_t LowestTarget = 101;
    // The numbers of the current game. After a deal it holds one element, 0.
    // Picks are appended; once complete it is sorted largest first, so slots
    // 0 to 5 hold the six numbers and slot 6 the 0.
    std::vector<int32_t> ChosenNumbers{0};
    Flag ManualReady = kFalse;  // the manual setup has put numbers and a target in place
    int16_t TimerInterval = 1000; // milliseconds per clock tick
};

extern GameStateRecord GameState;
