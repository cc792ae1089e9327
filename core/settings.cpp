// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include "platform/settingsstore.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <span>
#include <vector>

namespace {

// The key every setting lives under, in the current user's part of the store.
constexpr uint32_t kHive = platform::kHiveCurrentUser;
constexpr char kSettingsKey[] = "Software\\Velmaro\\Tarrowin\\";

// How a stored value reads. Every value is written as a 32-bit number; a
// text that is a whole number reads as that number too.
enum class Read {
    Number,        // a number from lowest to highest; 0 counts as missing
    NumberOrZero,  // the same, with 0 a number like any other
    Switch,        // on for a number other than 0 that fits 16 bits
    LeadingNumber, // on when the number at the start of its text form is not 0
};

// One stored value of a group of settings (Values): its name, its rule, and
// the two ways between the group and the stored number. `set` gets nothing
// for a value that counts as missing and puts the fallback in its place;
// `get` gives nothing for a value that is not to be stored.
template <typename Values> struct Entry
{
    std::string_view name;
    Read read;
    int32_t lowest = 0, highest = 0; // Number and NumberOrZero only
    void (*set)(Values &values, std::optional<int32_t> stored);
    std::optional<int32_t> (*get)(const Values &values);
};

std::optional<int32_t> Switch(bool on)
{
    return on ? 1 : 0;
}

// The game's settings, in the order they are read and written. The highest
// target is read after the lowest, which it may not be below.
const Entry<GameSettings> kGameSettings[] = {
    {"ShowSeconds", Read::LeadingNumber, 0, 0,
     [](GameSettings &s, std::optional<int32_t> n) { s.showSeconds = n.value_or(0) != 0; },
     [](const GameSettings &s) { return Switch(s.showSeconds); }},
    {"TimeAllowed", Read::Number, 0, kTimeChoices - 1,
     [](GameSettings &s, std::optional<int32_t> n) {
         s.timeAllowed = static_cast<int16_t>(SecondsOfTimeIndex(n.value_or(0)));
     },
     [](const GameSettings &s) -> std::optional<int32_t> { return TimeIndexOfSeconds(s.timeAllowed); }},
    {"NoSounds", Read::Switch, 0, 0,
     [](GameSettings &s, std::optional<int32_t> n) { s.noSounds = n.value_or(0); },
     [](const GameSettings &s) { return Switch(s.noSounds); }},
    {"TimerInterval", Read::Number, kTickFloor, kTickCeiling,
     [](GameSettings &s, std::optional<int32_t> n) {
         s.timerInterval = static_cast<int16_t>(n.value_or(kTickFloor));
     },
     [](const GameSettings &s) -> std::optional<int32_t> { return s.timerInterval; }},
    {"LowestTarget", Read::Number, kLowestTargetSetting, kHighestTargetSetting,
     [](GameSettings &s, std::optional<int32_t> n) {
         s.lowestTarget = static_cast<int16_t>(n.value_or(101));
     },
     [](const GameSettings &s) -> std::optional<int32_t> { return s.lowestTarget; }},
    {"HighestTarget", Read::Number, kLowestTargetSetting, kHighestTargetSetting,
     [](GameSettings &s, std::optional<int32_t> n) {
         s.highestTarget = static_cast<int16_t>(n && *n >= s.lowestTarget ? *n : 999);
     },
     [](const GameSettings &s) -> std::optional<int32_t> { return s.highestTarget; }},
    {"ReachableTargetsOnly", Read::Switch, 0, 0,
     [](GameSettings &s, std::optional<int32_t> n) { s.reachableTargetsOnly = n.value_or(0); },
     [](const GameSettings &s) { return Switch(s.reachableTargetsOnly); }},
    {"FoundTargetsOnly", Read::Switch, 0, 0,
     [](GameSettings &s, std::optional<int32_t> n) { s.foundTargetsOnly = n.value_or(0); },
     [](const GameSettings &s) { return Switch(s.foundTargetsOnly); }},
    // 0 for any difficulty, or the step of the scale.
    {"TargetDifficulty", Read::NumberOrZero, 0, solver::kDifficultySteps,
     [](GameSettings &s, std::optional<int32_t> n) {
         s.targetDifficulty =
             n.value_or(0) > 0 ? std::optional(static_cast<solver::Difficulty>(*n)) : std::nullopt;
     },
     [](const GameSettings &s) -> std::optional<int32_t> {
         return s.targetDifficulty ? static_cast<int32_t>(*s.targetDifficulty) : 0;
     }},
};

// The main window's mode and its normal size and place.
const Entry<WindowPlacement> kWindowPlacement[] = {
    {"Windowed", Read::Switch, 0, 0,
     [](WindowPlacement &p, std::optional<int32_t> n) { p.windowed = n == 1; },
     [](const WindowPlacement &p) { return Switch(p.windowed); }},
    {"WindowMaximized", Read::Switch, 0, 0,
     [](WindowPlacement &p, std::optional<int32_t> n) { p.maximized = n == 1; },
     [](const WindowPlacement &p) { return Switch(p.maximized); }},
    {"WindowWidth", Read::Number, 1, kLargestWindowExtent,
     [](WindowPlacement &p, std::optional<int32_t> n) { p.width = n; },
     [](const WindowPlacement &p) { return p.height ? p.width : std::nullopt; }},
    {"WindowHeight", Read::Number, 1, kLargestWindowExtent,
     [](WindowPlacement &p, std::optional<int32_t> n) { p.height = n; },
     [](const WindowPlacement &p) { return p.width ? p.height : std::nullopt; }},
    {"WindowLeft", Read::NumberOrZero, -kLargestWindowExtent, kLargestWindowExtent,
     [](WindowPlacement &p, std::optional<int32_t> n) { p.left = n; },
     [](const WindowPlacement &p) { return p.top ? p.left : std::nullopt; }},
    {"WindowTop", Read::NumberOrZero, -kLargestWindowExtent, kLargestWindowExtent,
     [](WindowPlacement &p, std::optional<int32_t> n) { p.top = n; },
     [](const WindowPlacement &p) { return p.left ? p.top : std::nullopt; }},
};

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

// The number a stored value holds: the number itself, or a text that is a
// whole decimal number (blanks around it allowed). Nothing for an empty
// value, other text, or a number beyond 32 bits.
std::optional<int64_t> StoredNumber(const platform::StoreValue &value)
{
    if (const auto *n = std::get_if<int32_t>(&value))
        return *n;
    const auto *text = std::get_if<std::string>(&value);
    if (!text)
        return std::nullopt;
    std::string_view s = *text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+' && s[1] >= '0' && s[1] <= '9')
        s.remove_prefix(1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return n;
}

bool Fits16(int64_t n)
{
    return n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max();
}

// The stored number of one value by its rule; nothing when it counts as
// missing.
template <typename Values> std::optional<int32_t> ReadEntry(const Entry<Values> &e)
{
    platform::StoreValue value;
    platform::ReadValue(kHive, kSettingsKey, e.name, value);
    if (e.read == Read::LeadingNumber) {
        std::string text;
        if (const auto *number = std::get_if<int32_t>(&value))
            text = std::to_string(*number);
        else if (const auto *s = std::get_if<std::string>(&value))
            text = *s;
        return LeadingNumber(text) != 0 ? std::optional<int32_t>(1) : std::nullopt;
    }
    const std::optional<int64_t> n = StoredNumber(value);
    if (!n)
        return std::nullopt;
    switch (e.read) {
    case Read::Switch:
        return *n != 0 && Fits16(*n) ? std::optional<int32_t>(1) : std::nullopt;
    case Read::Number:
        if (*n == 0)
            return std::nullopt;
        [[fallthrough]];
    case Read::NumberOrZero:
        if (*n < e.lowest || *n > e.highest)
            return std::nullopt;
        return static_cast<int32_t>(*n);
    case Read::LeadingNumber:
        break;
    }
    return std::nullopt;
}

template <typename Values> Values LoadAll(std::span<const Entry<Values>> table, Values values)
{
    SettingsReading reading; // one reading for every value
    for (const Entry<Values> &e : table)
        e.set(values, ReadEntry(e));
    return values;
}

template <typename Values> void StoreAll(std::span<const Entry<Values>> table, const Values &values)
{
    std::vector<platform::NumberWrite> numbers;
    for (const Entry<Values> &e : table)
        if (const std::optional<int32_t> n = e.get(values))
            numbers.push_back({e.name, *n});
    platform::WriteNumbers(kHive, kSettingsKey, numbers); // a failed write is lost quietly
}

} // namespace

GameSettings Settings::load() const
{
    return LoadAll<GameSettings>(kGameSettings, builtIn());
}

void Settings::store(const GameSettings &settings) const
{
    StoreAll<GameSettings>(kGameSettings, settings);
}

WindowPlacement Settings::loadWindowPlacement() const
{
    WindowPlacement p = LoadAll<WindowPlacement>(kWindowPlacement, WindowPlacement{});
    if (!p.width || !p.height)
        p.width = p.height = std::nullopt;
    if (!p.left || !p.top)
        p.left = p.top = std::nullopt;
    return p;
}

void Settings::storeWindowPlacement(const WindowPlacement &placement) const
{
    StoreAll<WindowPlacement>(kWindowPlacement, placement);
}

bool Settings::keyExists() const
{
    // The key alone marks an earlier run: it is made before any value.
    platform::StoreKey key = 0;
    const bool exists =
        platform::OpenKey(kHive, kSettingsKey, platform::kAccessAll, key) == platform::kStoreOk;
    platform::CloseKey(key);
    return exists;
}

void Settings::createKey() const
{
    platform::StoreKey key = 0;
    platform::CreateKey(kHive, kSettingsKey, platform::kAccessAll, key); // a failure shows as a missing key
    platform::CloseKey(key);
}

SettingsReading::SettingsReading() : snapshot_(std::make_unique<platform::StoreSnapshot>())
{
}

SettingsReading::~SettingsReading() = default;

const std::string &SettingsReading::problem() const
{
    return snapshot_->problem();
}
