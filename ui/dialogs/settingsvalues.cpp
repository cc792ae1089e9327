#include "ui/dialogs/settingsvalues.h"

#include "core/gamestate.h"
#include "core/regvalues.h"

#include <algorithm>
#include <optional>

namespace {

// The stored number, or nullopt when the value counts as missing: absent,
// unreadable, not a number, or 0.
std::optional<int64_t> Stored(const char *name)
{
    ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, name);
    std::optional<int64_t> n = RegNumber(RegResult);
    if (!n || *n == 0)
        return std::nullopt;
    return n;
}

bool ShowableTarget(int64_t n)
{
    return n >= 1 && n <= 999;
}

} // namespace

AcquiredSettings AcquireStoredSettings()
{
    AcquiredSettings s;
    s.showSeconds = Stored("ShowSeconds").has_value();

    std::optional<int64_t> index = Stored("TimeAllowed");
    if (index && *index > 0 && *index < kTimeChoices)
        s.timeIndex = static_cast<int>(*index);
    GameState.TimeAllowed = static_cast<int16_t>(SecondsOfTimeIndex(s.timeIndex));

    s.noSounds = Stored("NoSounds").has_value();

    std::optional<int64_t> interval = Stored("TimerInterval");
    s.timerInterval = interval ? static_cast<int>(std::clamp<int64_t>(*interval, kTickSliderMin, kTickSliderMax))
                               : kTickSliderMin;
    GameState.TimerInterval = static_cast<int16_t>(s.timerInterval);

    std::optional<int64_t> lowest = Stored("LowestTarget");
    if (lowest && ShowableTarget(*lowest))
        s.lowest = std::to_string(*lowest);

    std::optional<int64_t> highest = Stored("HighestTarget");
    if (highest && ShowableTarget(*highest) && TargetNumber(s.lowest) <= *highest)
        s.highest = std::to_string(*highest);
    return s;
}

int TargetNumber(std::string_view text)
{
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || n > 99'999'999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string RefilledTarget(std::string_view text, std::string_view fallback)
{
    return TargetNumber(text) == 0 ? std::string(fallback) : std::string(text);
}

void StoreDifficulty(int16_t lowest, int16_t highest)
{
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "LowestTarget", lowest);
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "HighestTarget", highest);
    GameState.LowestTarget = lowest;
    GameState.HighestTarget = highest;
}

void StoreTiming(const TimingValues &values)
{
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "ShowSeconds", values.showSeconds ? 1 : 0);
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "TimeAllowed", values.timeIndex);
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "NoSounds", values.noSounds ? 1 : 0);
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "TimerInterval", values.timerInterval);
    GameState.NoSounds = values.noSounds ? kTrue : kFalse;
    GameState.TimeAllowed = static_cast<int16_t>(SecondsOfTimeIndex(values.timeIndex));
}
