#pragma once

// The settings dialog's traffic with the settings store and GameState, apart
// from its widgets: what its load puts into the controls and what applying a
// page writes. Plain C++, so the rules can be checked without a window.

#include <cstdint>
#include <string>
#include <string_view>

// The time list offers 30 to 60 seconds in steps of 5; the store keeps the
// list index, not the seconds.
inline constexpr int kTimeChoices = 7;
constexpr int SecondsOfTimeIndex(int index) { return index * 5 + 30; }

// The clock tick slider, milliseconds. Its lower end is the start-up's floor
// (a lower stored tick is raised to 950 there), so every position is a tick
// the game will really use. Steps of 10 ms let the clock be matched to the
// music closely; a page is 100 ms.
inline constexpr int kTickSliderMin = 950;
inline constexpr int kTickSliderMax = 2000;
inline constexpr int kTickSliderStep = 10;
inline constexpr int kTickSliderPage = 100;

// The target boxes hold at most three digits; these refill an empty box.
inline constexpr int kTargetDigits = 3;
inline constexpr std::string_view kDefaultLowest = "101";
inline constexpr std::string_view kDefaultHighest = "999";

// What the dialog's controls show after loading.
struct AcquiredSettings
{
    bool showSeconds = false;
    int timeIndex = 0; // 0 .. kTimeChoices - 1
    bool noSounds = false;
    int timerInterval = kTickSliderMin; // within the slider's range
    std::string lowest{kDefaultLowest};
    std::string highest{kDefaultHighest};
};

// Reads ShowSeconds, TimeAllowed, NoSounds, TimerInterval, LowestTarget and
// HighestTarget in that order. A stored 0 counts as missing, and so does a
// value the controls cannot show: a time index outside the list, a target
// outside 1 to 999. A tick outside the slider is clamped to it. Like the
// dialog's load, this also sets GameState's TimeAllowed and TimerInterval.
AcquiredSettings AcquireStoredSettings();

// The number in a target box (digits only, at most a few): 0 when empty.
int TargetNumber(std::string_view text);

// A target box as it is applied: an empty box or one reading 0 takes the
// fallback text, since a stored 0 would read back as "missing" and a target
// range starting at 0 is no game.
std::string RefilledTarget(std::string_view text, std::string_view fallback);

// The range check of the two target boxes; equal values are accepted.
constexpr bool TargetRangeValid(int lowest, int highest) { return lowest <= highest; }

// Writes LowestTarget and HighestTarget and sets them in GameState.
void StoreDifficulty(int16_t lowest, int16_t highest);

struct TimingValues
{
    bool showSeconds = false;
    int timeIndex = 0;
    bool noSounds = false;
    int timerInterval = kTickSliderMin;
};

// Writes ShowSeconds, TimeAllowed (the list index), NoSounds and
// TimerInterval in that order and sets GameState's NoSounds and TimeAllowed.
// GameState.TimerInterval is left alone: the caller moves the running clock.
void StoreTiming(const TimingValues &values);
