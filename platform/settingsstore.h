#pragma once

// The per-user settings store: a tree of keys addressed by a backslash path,
// each key holding typed values under names. It stands in for the window
// system's per-user registry and keeps its contract: status codes that tell
// a missing key from a missing value, and typed values read in two steps
// (ask the type and size, then read into a buffer of a given size).
//
// Everything lives in one text file, $XDG_CONFIG_HOME/tarrowin/settings.conf
// (~/.config when the variable is unset), readable by a person:
//
//   [Software\Velmaro\Tarrowin]
//   "TimeAllowed" = number:6
//   "Greeting" = text:"hello"
//   "Blob" = binary:fb ff ff ff
//   "Other" = type7:61 00 00
//
// A key exists when its section exists, also when it holds no value. Key
// paths and value names compare without regard to ASCII case. Lines the
// store does not understand are kept as they are when it rewrites the file;
// a value line it cannot read counts as a missing value.
//
// Every write takes an exclusive lock on a lock file beside the settings
// file, reads the current file, changes it and replaces it atomically
// (temporary file, fsync, rename, fsync of the folder), so a crash leaves the
// old or the new file and two running copies never lose each other's values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Statuses, with the numbers callers of the store rely on.
inline constexpr int32_t kStoreOk = 0;
inline constexpr int32_t kStoreNotFound = 2;       // no such value (or key, when opening)
inline constexpr int32_t kStoreAccessDenied = 5;   // the file cannot be read or written
inline constexpr int32_t kStoreInvalidHandle = 6;  // null, closed or unknown key handle
inline constexpr int32_t kStoreMoreData = 234;     // the buffer is smaller than the value
inline constexpr int32_t kStoreBadKey = 1010;      // a key path the store cannot hold

inline constexpr uint32_t kHiveCurrentUser = 0x80000001u;
inline constexpr uint32_t kAccessAll = 0xF003Fu;

inline constexpr uint32_t kTypeText = 1;
inline constexpr uint32_t kTypeBinary = 3;
inline constexpr uint32_t kTypeNumber = 4;  // 32-bit number, four bytes little-endian

// An open key. 0 is the null handle.
using StoreKey = uint32_t;

// The settings file in use, from the environment at the time of the call.
std::string SettingsFilePath();

// Opens an existing key. kStoreNotFound when it does not exist; key stays 0
// on any failure.
int32_t OpenKey(uint32_t hive, std::string_view path, uint32_t access, StoreKey &key);

// Opens a key, creating it first when it does not exist.
int32_t CreateKey(uint32_t hive, std::string_view path, uint32_t access, StoreKey &key);

int32_t CloseKey(StoreKey key);

// The type and the data size in bytes of a value, without its data.
int32_t QueryValueInfo(StoreKey key, std::string_view name, uint32_t &type, uint32_t &size);

// Reads a value into buffer, which holds size bytes. On success size becomes
// the data size; kStoreMoreData (with size set to the data size) when the
// buffer is too small.
int32_t QueryValue(StoreKey key, std::string_view name, uint32_t &type, void *buffer, uint32_t &size);

int32_t SetValue(StoreKey key, std::string_view name, uint32_t type, const void *data, uint32_t size);

}  // namespace platform
