// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's settings over the per-user store (platform/settingsstore.h).
// Every stored value is declared once, in the tables of settings.cpp: its
// name, how it reads, the range it may take and what a missing value reads
// as. Loading and storing follow from the tables, for start-up, the settings
// dialog and the main window alike, so a value outside what the dialog can
// show reads the same (as missing) everywhere. Nothing above this class sees
// the store's handles or statuses.
//
// A new setting is a field below, one entry in its table and its control,
// with its binding, in the settings dialog.

#include "solver/rating.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class StoreSnapshot;
}

// The settings a game runs with, as the settings dialog edits them.
struct GameSettings
{
    int16_t timeAllowed = 30; // seconds the clock runs in one game
    bool noSounds = false;    // true: the music is not played
    int16_t lowestTarget = 101;
    int16_t highestTarget = 999;
    int16_t timerInterval = 1000; // milliseconds per clock tick
    bool showSeconds = false;     // the clock face shows its count
    // The roll ends on a target the six numbers can make (the complete
    // search reaches it) and, with foundTargetsOnly too, one the game's own
    // search lists an answer for.
    bool reachableTargetsOnly = false;
    bool foundTargetsOnly = false;
    // The roll ends on a target of this difficulty when the six numbers
    // have one in the range; none: any difficulty.
    std::optional<solver::Difficulty> targetDifficulty;
    bool operator==(const GameSettings &) const = default;
};

// How the main window shows: full screen (the default, and what a missing
// or unreadable value gives) or as a normal window, which comes back at its
// last size and, where the platform tells it, its last place.
struct WindowPlacement
{
    bool windowed = false;
    bool maximized = false;               // the normal window was maximised
    std::optional<int32_t> width, height; // the normal window's size, pixels
    std::optional<int32_t> left, top;     // and its place, when known
    bool operator==(const WindowPlacement &) const = default;
};

// The time list offers 30 to 60 seconds in steps of 5; the store keeps the
// list index, not the seconds.
inline constexpr int kTimeChoices = 7;
constexpr int SecondsOfTimeIndex(int index)
{
    return index * 5 + 30;
}
// The list index of a time in seconds; 0 for a time the list does not hold.
constexpr int TimeIndexOfSeconds(int seconds)
{
    const int index = (seconds - 30) / 5;
    return index >= 0 && index < kTimeChoices && SecondsOfTimeIndex(index) == seconds ? index : 0;
}

// The clock tick, milliseconds: what the settings dialog offers. A stored
// tick outside it reads as missing, the floor.
inline constexpr int kTickFloor = 950;
inline constexpr int kTickCeiling = 2000;

// The targets the three-digit boxes of the settings dialog can hold.
inline constexpr int kLowestTargetSetting = 1;
inline constexpr int kHighestTargetSetting = 999;

// A normal window's size is read back only from 1 to this many pixels, its
// place only within this many pixels of the origin either way.
inline constexpr int32_t kLargestWindowExtent = 32767;

class Settings
{
public:
    // The settings of a first run, before anything is stored.
    static GameSettings builtIn() { return GameSettings{}; }

    // Every game setting read by its rule, from one reading of the file: a
    // value that is missing, unreadable or outside its range reads as its
    // fallback (a tick of 950 ms, 30 seconds, targets 101 to 999, switches
    // off); a highest target below the lowest reads as 999.
    GameSettings load() const;
    // Stores every game setting, in one write.
    void store(const GameSettings &settings) const;

    // The main window's mode, size and place; values out of range read as
    // missing, and a size or a place needs both of its numbers.
    WindowPlacement loadWindowPlacement() const;
    void storeWindowPlacement(const WindowPlacement &placement) const;

    // Whether the settings key exists: a first run has none, and neither has
    // an account whose settings file cannot be used (SettingsReading names
    // the problem).
    bool keyExists() const;
    void createKey() const;
};

// Holds one reading of the settings file while it lives: every read of
// Settings in its scope comes from that reading.
class SettingsReading
{
public:
    SettingsReading();
    ~SettingsReading();
    SettingsReading(const SettingsReading &) = delete;
    SettingsReading &operator=(const SettingsReading &) = delete;
    // Why the file cannot be used; empty when it can.
    const std::string &problem() const;

private:
    std::unique_ptr<platform::StoreSnapshot> snapshot_;
};
