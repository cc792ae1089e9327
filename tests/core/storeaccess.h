// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The store's values in one call each, for tests that read or write the
// store directly rather than through Settings.

#include "platform/settingsstore.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// The key the program keeps its settings under.
inline constexpr char kProgramKey[] = "Software\\Velmaro\\Tarrowin\\";

// A typed read's status and value.
struct StoreRead
{
    int32_t status = 0;
    platform::StoreValue value;
    bool operator==(const StoreRead &) const = default;
};

inline void PrintTo(const StoreRead &read, std::ostream *os)
{
    *os << "status " << read.status << ", ";
    if (const auto *n = std::get_if<int32_t>(&read.value))
        *os << "number " << *n;
    else if (const auto *t = std::get_if<std::string>(&read.value))
        *os << "text \"" << *t << '"';
    else
        *os << "empty";
}

inline StoreRead ReadStored(std::string_view key, std::string_view name)
{
    StoreRead read;
    read.status = platform::ReadValue(platform::kHiveCurrentUser, key, name, read.value);
    return read;
}

// A number written into an existing key; a missing key stays missing.
inline int32_t WriteNumber(std::string_view key, std::string_view name, int32_t value)
{
    const platform::NumberWrite write{name, value};
    return platform::WriteNumbers(platform::kHiveCurrentUser, key, {&write, 1});
}

// A number written through a key opened before.
inline int32_t WriteOpenNumber(platform::StoreKey key, std::string_view name, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    const char bytes[4] = {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                           static_cast<char>(u >> 24)};
    return platform::SetValue(key, name, platform::kTypeNumber, bytes, sizeof bytes);
}

inline void CreateStoreKey(std::string_view key)
{
    platform::StoreKey created = 0;
    platform::CreateKey(platform::kHiveCurrentUser, key, platform::kAccessAll, created);
    platform::CloseKey(created);
}
