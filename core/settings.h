// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's settings over the per-user store (platform/settingsstore.h).
// Every stored value is declared once below, with its value name, its type
// and its default; the read rules of a value sit beside its declaration in
// settings.cpp. Start-up, the settings dialog and the main window all read
// and write through this class; nothing above it sees the store's handles or
// status codes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class StoreSnapshot;
}

// The settings a game runs with.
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

// A value kept in the store. Every value is written as a 32-bit number.
struct StoredSetting
{
    std::string_view name;
    int32_t fallback; // what a value that counts as missing reads as
};

namespace setting {
inline constexpr StoredSetting kShowSeconds{"ShowSeconds", 0};
inline constexpr StoredSetting kTimeAllowed{"TimeAllowed", 0}; // an index into the list of times
inline constexpr StoredSetting kNoSounds{"NoSounds", 0};
inline constexpr StoredSetting kTimerInterval{"TimerInterval", 950};
inline constexpr StoredSetting kLowestTarget{"LowestTarget", 101};
inline constexpr StoredSetting kHighestTarget{"HighestTarget", 999};
inline constexpr StoredSetting kReachableTargetsOnly{"ReachableTargetsOnly", 0};
inline constexpr StoredSetting kFoundTargetsOnly{"FoundTargetsOnly", 0};
inline constexpr StoredSetting kWindowed{"Windowed", 0};
inline constexpr StoredSetting kWindowMaximized{"WindowMaximized", 0};
inline constexpr StoredSetting kWindowWidth{"WindowWidth", 0};
inline constexpr StoredSetting kWindowHeight{"WindowHeight", 0};
inline constexpr StoredSetting kWindowLeft{"WindowLeft", 0};
inline constexpr StoredSetting kWindowTop{"WindowTop", 0};
} // namespace setting

// A normal window's size is read back only from 1 to this many pixels, its
// place only within this many pixels of the origin either way.
inline constexpr int32_t kLargestWindowExtent = 32767;

// The time list offers 30 to 60 seconds in steps of 5; the store keeps the
// list index, not the seconds.
inline constexpr int kTimeChoices = 7;
constexpr int SecondsOfTimeIndex(int index)
{
    return index * 5 + 30;
}

// The clock tick, milliseconds. A stored tick below the floor is raised to
// it; the settings dialog offers the floor to the ceiling.
inline constexpr int kTickFloor = 950;
inline constexpr int kTickCeiling = 2000;

// The values as the settings dialog shows them: a value the dialog cannot
// show counts as missing (a time index outside the list, a target outside 1
// to 999), and the tick is clamped to the dialog's range.
struct DialogSettings
{
    bool showSeconds = false;
    int timeIndex = 0; // 0 .. kTimeChoices - 1
    bool noSounds = false;
    int timerInterval = kTickFloor;
    int lowestTarget = 101;
    int highestTarget = 999;
    bool reachableTargetsOnly = false;
    bool foundTargetsOnly = false;
};

class Settings
{
public:
    // The settings of a first run, before anything is stored.
    static GameSettings builtIn() { return GameSettings{}; }

    // Start-up's reading of the store: one reading of the file. A stored 0,
    // an unreadable value, text that is not a whole number and a number
    // beyond 16 bits count as missing; the time index becomes seconds; a
    // highest target below the lowest falls back; the tick has its floor.
    // The clock face's show-seconds switch is read as showSeconds() does.
    GameSettings load() const;

    // The show-seconds switch, read by the number at the start of the stored
    // value (so text "7 s" is on and "abc" off).
    bool showSeconds() const;

    // What the settings dialog shows after loading.
    DialogSettings loadForDialog() const;

    // Whether the settings key exists: a first run has none, and neither has
    // an account whose settings file cannot be used (SettingsReading names
    // the problem).
    bool keyExists() const;
    void createKey() const;

    // The timing page of the settings dialog, written in this order:
    // ShowSeconds, TimeAllowed (the list index), NoSounds, TimerInterval.
    void storeTiming(bool showSeconds, int timeIndex, bool noSounds, int timerInterval) const;
    // The difficulty page: LowestTarget, then HighestTarget.
    void storeDifficulty(int16_t lowest, int16_t highest) const;
    // The difficulty page's two switches for solvable deals:
    // ReachableTargetsOnly, then FoundTargetsOnly.
    void storeSolvableDeals(bool reachableTargetsOnly, bool foundTargetsOnly) const;
    // The main window's mode, size and place; values out of range read as
    // missing.
    WindowPlacement loadWindowPlacement() const;
    void storeWindowPlacement(const WindowPlacement &placement) const;
    // Any one value, as a 32-bit number.
    void store(const StoredSetting &value, int32_t number) const;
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
