// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include "core/regvalues.h"
#include "platform/settingsstore.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// The stored number of a value, or nullopt when it counts as missing: not
// there, unreadable, not a whole number, or 0.
std::optional<int64_t> StoredNumber(const StoredSetting &value)
{
    ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, value.name);
    std::optional<int64_t> n = RegNumber(RegResult);
    if (!n || *n == 0)
        return std::nullopt;
    return n;
}

bool Fits16(int64_t n)
{
    return n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max();
}

// A game setting is a 16-bit number: a larger one counts as missing.
std::optional<int16_t> Stored16(const StoredSetting &value)
{
    std::optional<int64_t> n = StoredNumber(value);
    if (!n || !Fits16(*n))
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

// The number at the start of a text: blanks, a sign and digits; 0 when there
// is none.
long LeadingNumber(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// The stored number of a value where 0 is a number like any other (a
// window's place); nullopt when not there or unreadable, or outside
// [lowest, highest].
std::optional<int32_t> StoredInRange(const StoredSetting &value, int64_t lowest, int64_t highest)
{
    ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, value.name);
    std::optional<int64_t> n = RegNumber(RegResult);
    if (!n || *n < lowest || *n > highest)
        return std::nullopt;
    return static_cast<int32_t>(*n);
}

bool ShowableTarget(int64_t n)
{
    return n >= 1 && n <= 999;
}

} // namespace

GameSettings Settings::load() const
{
    SettingsReading reading; // one reading for every value
    GameSettings s;
    s.showSeconds = showSeconds();

    const std::optional<int16_t> index = Stored16(setting::kTimeAllowed);
    const int64_t seconds = SecondsOfTimeIndex(index.value_or(setting::kTimeAllowed.fallback));
    s.timeAllowed = static_cast<int16_t>(Fits16(seconds) ? seconds : SecondsOfTimeIndex(0));

    s.noSounds = Stored16(setting::kNoSounds).has_value();
    s.reachableTargetsOnly = Stored16(setting::kReachableTargetsOnly).has_value();
    s.foundTargetsOnly = Stored16(setting::kFoundTargetsOnly).has_value();

    s.lowestTarget = Stored16(setting::kLowestTarget).value_or(setting::kLowestTarget.fallback);

    const std::optional<int16_t> highest = Stored16(setting::kHighestTarget);
    s.highestTarget = (highest && *highest >= s.lowestTarget) ? *highest : setting::kHighestTarget.fallback;

    const std::optional<int16_t> interval = Stored16(setting::kTimerInterval);
    s.timerInterval = (interval && *interval >= kTickFloor) ? *interval : int16_t{kTickFloor};
    return s;
}

bool Settings::showSeconds() const
{
    ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, setting::kShowSeconds.name);
    std::string text;
    if (const auto *number = std::get_if<int32_t>(&RegResult))
        text = std::to_string(*number);
    else if (const auto *s = std::get_if<std::string>(&RegResult))
        text = *s;
    return LeadingNumber(text) != 0;
}

DialogSettings Settings::loadForDialog() const
{
    SettingsReading reading;
    DialogSettings s;
    s.showSeconds = StoredNumber(setting::kShowSeconds).has_value();

    const std::optional<int64_t> index = StoredNumber(setting::kTimeAllowed);
    if (index && *index > 0 && *index < kTimeChoices)
        s.timeIndex = static_cast<int>(*index);

    s.noSounds = StoredNumber(setting::kNoSounds).has_value();
    s.reachableTargetsOnly = Stored16(setting::kReachableTargetsOnly).has_value(); // as the game reads them
    s.foundTargetsOnly = Stored16(setting::kFoundTargetsOnly).has_value();

    const std::optional<int64_t> interval = StoredNumber(setting::kTimerInterval);
    s.timerInterval = interval ? static_cast<int>(std::clamp<int64_t>(*interval, kTickFloor, kTickCeiling))
                               : setting::kTimerInterval.fallback;

    const std::optional<int64_t> lowest = StoredNumber(setting::kLowestTarget);
    if (lowest && ShowableTarget(*lowest))
        s.lowestTarget = static_cast<int>(*lowest);

    const std::optional<int64_t> highest = StoredNumber(setting::kHighestTarget);
    if (highest && ShowableTarget(*highest) && s.lowestTarget <= *highest)
        s.highestTarget = static_cast<int>(*highest);
    return s;
}

bool Settings::keyExists() const
{
    // The unnamed value is never written, so this read always fails; a
    // missing key (-1) rather than a missing value tells the two apart.
    return ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, "") != -1;
}

void Settings::createKey() const
{
    CreateRegKey(HKEY_CURRENT_USER, kSettingsKey);
}

void Settings::store(const StoredSetting &value, int32_t number) const
{
    WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, value.name, number);
}

void Settings::storeTiming(bool showSeconds, int timeIndex, bool noSounds, int timerInterval) const
{
    store(setting::kShowSeconds, showSeconds ? 1 : 0);
    store(setting::kTimeAllowed, timeIndex);
    store(setting::kNoSounds, noSounds ? 1 : 0);
    store(setting::kTimerInterval, timerInterval);
}

void Settings::storeDifficulty(int16_t lowest, int16_t highest) const
{
    store(setting::kLowestTarget, lowest);
    store(setting::kHighestTarget, highest);
}

WindowPlacement Settings::loadWindowPlacement() const
{
    SettingsReading reading;
    WindowPlacement p;
    p.windowed = StoredNumber(setting::kWindowed).value_or(0) == 1;
    p.maximized = StoredNumber(setting::kWindowMaximized).value_or(0) == 1;
    p.width = StoredInRange(setting::kWindowWidth, 1, kLargestWindowExtent);
    p.height = StoredInRange(setting::kWindowHeight, 1, kLargestWindowExtent);
    if (!p.width || !p.height)
        p.width = p.height = std::nullopt;
    p.left = StoredInRange(setting::kWindowLeft, -kLargestWindowExtent, kLargestWindowExtent);
    p.top = StoredInRange(setting::kWindowTop, -kLargestWindowExtent, kLargestWindowExtent);
    if (!p.left || !p.top)
        p.left = p.top = std::nullopt;
    return p;
}

void Settings::storeWindowPlacement(const WindowPlacement &p) const
{
    store(setting::kWindowed, p.windowed ? 1 : 0);
    store(setting::kWindowMaximized, p.maximized ? 1 : 0);
    if (p.width && p.height) {
        store(setting::kWindowWidth, *p.width);
        store(setting::kWindowHeight, *p.height);
    }
    if (p.left && p.top) {
        store(setting::kWindowLeft, *p.left);
        store(setting::kWindowTop, *p.top);
    }
}

void Settings::storeSolvableDeals(bool reachableTargetsOnly, bool foundTargetsOnly) const
{
    store(setting::kReachableTargetsOnly, reachableTargetsOnly ? 1 : 0);
    store(setting::kFoundTargetsOnly, foundTargetsOnly ? 1 : 0);
}

SettingsReading::SettingsReading() : snapshot_(std::make_unique<platform::StoreSnapshot>())
{
}

SettingsReading::~SettingsReading() = default;

const std::string &SettingsReading::problem() const
{
    return snapshot_->problem();
}
