// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regvalues.h"

#include <charconv>
#include <cstring>
#include <string>

RegValue RegResult;

int32_t ReadRegValue(uint32_t hive, std::string_view keyPath, std::string_view valueName)
{
    // The open and the two queries below see one reading of the file.
    platform::StoreSnapshot snapshot;
    platform::StoreKey key = 0;
    platform::OpenKey(hive, keyPath, platform::kAccessAll, key); // a failed open leaves the null handle
    RegValue value;
    int32_t status = ReadOpenRegValue(key, valueName, value);
    RegResult = std::move(value);
    platform::CloseKey(key);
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
        if (status == platform::kStoreOk)
            value = buffer.substr(0, got);
        return ReadStatus(status);
    }
    case platform::kTypeNumber:
    case platform::kTypeBinary: {
        unsigned char bytes[4] = {};
        uint32_t got = sizeof bytes;
        status = platform::QueryValue(key, valueName, type, bytes, got);
        if (status == platform::kStoreOk) {
            uint32_t u = 0;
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

int32_t WriteOpenRegValue(platform::StoreKey key, std::string_view valueName, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                    static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return platform::SetValue(key, valueName, platform::kTypeNumber, bytes, sizeof bytes);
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
    if (s.size() > 1 && s.front() == '+' && s[1] >= '0' && s[1] <= '9')
        s.remove_prefix(1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return n;
}
