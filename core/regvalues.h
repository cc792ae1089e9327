// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The store layer under core/settings.h: nothing but Settings and the
// store's own tests uses it. Every operation opens
// and closes the key itself; no handle stays open between calls.
//
// Statuses: 0 success; -1 when the key does not exist, the key is bad or the
// value has a type these reads do not handle; otherwise the store's own code,
// 2 for a missing value and 234 for a binary value longer than four bytes.

#include "platform/settingsstore.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The value of a read: empty, a 32-bit number or a text.
using RegValue = std::variant<std::monostate, int32_t, std::string>;

// The result slot of the last ReadRegValue; every read overwrites it, with
// empty when nothing could be read.
extern RegValue RegResult;

inline constexpr uint32_t HKEY_CURRENT_USER = platform::kHiveCurrentUser;
inline constexpr char kSettingsKey[] = "Software\\Velmaro\\Tarrowin\\";

// Reads the settings file once; inside a platform::StoreSnapshot, not at all.
int32_t ReadRegValue(uint32_t hive, std::string_view keyPath, std::string_view valueName);
// The same read, into `value` rather than the result slot.
int32_t ReadRegValueInto(uint32_t hive, std::string_view keyPath, std::string_view valueName,
                         RegValue &value);
int32_t ReadOpenRegValue(platform::StoreKey key, std::string_view valueName, RegValue &value);

// Values are always written as 32-bit numbers, four bytes little-endian.
void WriteRegValue(uint32_t hive, std::string_view keyPath, std::string_view valueName, int32_t value);
int32_t WriteOpenRegValue(platform::StoreKey key, std::string_view valueName, int32_t value);

// Several numbers in one write: all of them, or none when it fails.
struct NamedNumber
{
    std::string_view name;
    int32_t value = 0;
};
void WriteRegValues(uint32_t hive, std::string_view keyPath, std::span<const NamedNumber> values);

void CreateRegKey(uint32_t hive, std::string_view keyPath);

// The number a read produced: the number itself, or a text that is a whole
// decimal number (blanks around it allowed). nullopt for empty, other text,
// or a number beyond 32 bits.
std::optional<int64_t> RegNumber(const RegValue &value);
