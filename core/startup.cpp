#include "core/startup.h"

#include "core/gamestate.h"
#include "core/regvalues.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace {

// The stored number of a value, or nullopt when the value counts as missing:
// not there, unreadable, 0 or empty text. Text that is not a whole number,
// and numbers that do not fit the 16-bit fields, also fall back to the
// field's default rather than stopping the program.
std::optional<int16_t> StoredNumber(const char *name)
{
    ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, name);
    std::optional<int64_t> n = RegNumber(RegResult);
    if (!n || *n == 0 || *n < std::numeric_limits<int16_t>::min() || *n > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

bool Fits16(int64_t n)
{
    return n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max();
}

}  // namespace

void ApplyFirstRunSettings()
{
    GameState.TimerInterval = 1000;
    GameState.TimeAllowed = 30;
    GameState.LowestTarget = 101;
    GameState.HighestTarget = 999;
    GameState.NoSounds = kFalse;
}

void ReadStoredSettings()
{
    platform::StoreSnapshot snapshot;  // one reading for the five values
    // The stored time is an index into the settings dialog's list of times.
    std::optional<int16_t> index = StoredNumber("TimeAllowed");
    const int64_t seconds = index ? int64_t{*index} * 5 + 30 : 30;
    GameState.TimeAllowed = static_cast<int16_t>(Fits16(seconds) ? seconds : 30);

    GameState.NoSounds = StoredNumber("NoSounds") ? kTrue : kFalse;

    std::optional<int16_t> lowest = StoredNumber("LowestTarget");
    GameState.LowestTarget = lowest ? *lowest : int16_t{101};

    std::optional<int16_t> highest = StoredNumber("HighestTarget");
    GameState.HighestTarget = (highest && *highest >= GameState.LowestTarget) ? *highest : int16_t{999};

    std::optional<int16_t> interval = StoredNumber("TimerInterval");
    GameState.TimerInterval = (interval && *interval >= 950) ? *interval : int16_t{950};
}

void Main(const StartupWindows &windows)
{
    bool firstRun = false;
    {
        // Every read of start-up comes from one reading of the file.
        platform::StoreSnapshot snapshot;
        if (!snapshot.problem().empty())
            std::fprintf(stderr, "tarrowin: %s; the built-in settings apply\n", snapshot.problem().c_str());
        // The unnamed value is never written, so this read always fails; a
        // missing key (-1) rather than a missing value means the program has
        // not run on this account before. A file that cannot be used counts
        // as a missing key.
        firstRun = ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, "") == -1;
        if (!firstRun)
            ReadStoredSettings();
    }
    if (firstRun) {
        if (windows.showAgreement)
            windows.showAgreement();
        CreateRegKey(HKEY_CURRENT_USER, kSettingsKey);
        ApplyFirstRunSettings();
    }
    if (windows.showMainWindow)
        windows.showMainWindow();
}
