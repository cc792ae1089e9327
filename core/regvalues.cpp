// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regvalues.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

// Turns stored values into an empty, number or text variant, and numbers back into four stored
// bytes. A read by path opens the key and passes it to ReadOpenRegValue, which asks for type and
// size before fetching the data; RegNumber then makes a number of either form. The functions
// taking an open key leave closing it to their caller. RegResult is shared without a lock, so its
// reader must pick it up before the next ReadRegValue.
RegValue RegResult;

int32_t ReadRegValueInto(uint32_t hive, std::string_view keyPath, std::string_view valueName, RegValue &value)
{
    // The open and the two queries below see one reading of the file.
    platform::StoreSnapshot snapshot;
    platform::StoreKey key = 0;
    platform::OpenKey(hive, keyPath, platform::kAccessAll, key); // a failed open leaves the null handle
    // The open's status is dropped, so a missing key shows only in this status, through the codes
    // ReadStatus maps to -1.
    int32_t status = ReadOpenRegValue(key, valueName, value);
    platform::CloseKey(key);
    return status;
}

int32_t ReadRegValue(uint32_t hive, std::string_view keyPath, std::string_view valueName)
{
    RegValue value;
    const int32_t status = ReadRegValueInto(hive, keyPath, valueName, value);
    RegResult = std::move(value);
    return status;
}

namespace {

// A missing or bad key reads as -1; every other code of the store passes.
int32_t ReadStatus(int32_t status)
{
    return (status == platform::kStoreInvalidHandle || status == platform::kStoreBadKey) ? -1 : status;
}

} // namespace

int32_t ReadOpenRegValue(platform::StoreKey key, std::string_view valueName, RegValue &value)
{
    // Emptied before the first query, so a failing return never leaves an earlier value behind.
    value = std::monostate{};
    uint32_t type = 0;
    uint32_t size = 0;
    int32_t status = platform::QueryValueInfo(key, valueName, type, size);
    if (status != platform::kStoreOk)
        return ReadStatus(status);

    switch (type) {
    case platform::kTypeText: {
        std::string buffer(size, '\0');
        uint32_t got = size;
        status = platform::QueryValue(key, valueName, type, buffer.data(), got);
        // The second query's length decides the text; an empty text is still a text, not the empty
        // variant.
        if (status == platform::kStoreOk)
            value = buffer.substr(0, got);
        return ReadStatus(status);
    }
    case platform::kTypeNumber:
    case platform::kTypeBinary: {
        // Zeroed, so a binary value shorter than four bytes reads as if its high bytes were 0.
        unsigned char bytes[4] = {};
        uint32_t got = sizeof bytes;
        status = platform::QueryValue(key, valueName, type, bytes, got);
        if (status == platform::kStoreOk) {
            uint32_t u = 0;
            // From the highest byte down, whatever the host's byte order: 2C 01 00 00 gives 0x12C,
            // 300.
            for (int i = 3; i >= 0; --i)
                u = (u << 8) | bytes[i];
            value = static_cast<int32_t>(u);
        }
        return ReadStatus(status);
    }
    default:
        return -1;
    }
}

namespace {

// A 32-bit number as the store keeps it: four bytes, little-endian.
std::array<char, 4> NumberBytes(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
            static_cast<char>(u >> 24)};
}

} // namespace

int32_t WriteOpenRegValue(platform::StoreKey key, std::string_view valueName, int32_t value)
{
    const std::array<char, 4> bytes = NumberBytes(value);
    return platform::SetValue(key, valueName, platform::kTypeNumber, bytes.data(), bytes.size());
}

void WriteRegValues(uint32_t hive, std::string_view keyPath, std::span<const NamedNumber> values)
{
    std::vector<std::array<char, 4>> bytes;
    // Each write holds a view into an element of this vector; growing it without the reserve would
    // move the elements and leave earlier views dangling.
    bytes.reserve(values.size());
    std::vector<platform::ValueWrite> writes;
    for (const NamedNumber &v : values) {
        bytes.push_back(NumberBytes(v.value));
        writes.push_back({v.name, platform::kTypeNumber, std::string_view(bytes.back().data(), 4)});
    }
    platform::StoreKey key = 0;
    platform::OpenKey(hive, keyPath, platform::kAccessAll, key);
    platform::SetValues(key, writes); // fails quietly on the null handle of a missing key
    platform::CloseKey(key);
}

void WriteRegValue(uint32_t hive, std::string_view keyPath, std::string_view valueName, int32_t value)
{
    platform::StoreKey key = 0;
    platform::OpenKey(hive, keyPath, platform::kAccessAll, key);
    WriteOpenRegValue(key, valueName, value); // fails quietly on the null handle of a missing key
    platform::CloseKey(key);
}

void CreateRegKey(uint32_t hive, std::string_view keyPath)
{
    platform::StoreKey key = 0;
    platform::CreateKey(hive, keyPath, platform::kAccessAll, key);
    platform::CloseKey(key);
}

std::optional<int64_t> RegNumber(const RegValue &value)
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
    // from_chars takes a minus but no plus, so a plus goes only before a digit: "+7" reads as 7,
    // "+-7" is refused.
    if (s.size() > 1 && s.front() == '+' && s[1] >= '0' && s[1] <= '9')
        s.remove_prefix(1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The parse must use up the whole text, which refuses "12a"; 2147483648 fits the 64-bit n and
    // fails only at the range test.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return n;
}
