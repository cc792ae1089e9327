// SPDX-License-Identifier: GPL-3.0-or-later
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
// Every write takes an exclusive lock on the store's folder and on a lock
// file beside the settings file, reads the current file, changes it and
// replaces it atomically (temporary file, fsync, rename, fsync of the
// folder), so a crash leaves the old or the new file and two running copies
// never lose each other's values. The settings file may be a symbolic link
// (or a chain of them): the new content then replaces the file the link
// finally names, in that file's folder, and the link stays a link. A rewrite
// keeps the file's permissions; a new file is readable by its owner only.
//
// Only a regular file of at most kMaxSettingsFileSize bytes is read. Anything
// else in its place (a folder, a pipe, a device, a larger file, a link that
// leads nowhere readable) makes every read fail as an unreadable file does,
// and every write fail with kStoreAccessDenied without touching it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Statuses, with the numbers callers of the store rely on.
inline constexpr int32_t kStoreOk = 0;
inline constexpr int32_t kStoreNotFound = 2;      // no such value (or key, when opening)
inline constexpr int32_t kStoreAccessDenied = 5;  // the file cannot be read or written
inline constexpr int32_t kStoreInvalidHandle = 6; // null, closed or unknown key handle
inline constexpr int32_t kStoreMoreData = 234;    // the buffer is smaller than the value
inline constexpr int32_t kStoreBadKey = 1010;     // a key path the store cannot hold

inline constexpr uint32_t kHiveCurrentUser = 0x80000001u;
inline constexpr uint32_t kAccessAll = 0xF003Fu;

inline constexpr uint32_t kTypeText = 1;
inline constexpr uint32_t kTypeBinary = 3;
inline constexpr uint32_t kTypeNumber = 4; // 32-bit number, four bytes little-endian

// The largest settings file the store reads or writes; real ones hold a few
// hundred bytes.
inline constexpr std::size_t kMaxSettingsFileSize = std::size_t{1} << 20;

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

// Several values of one key in one rewrite of the file: all of them or,
// when the write fails, none.
struct ValueWrite
{
    std::string_view name;
    uint32_t type = kTypeNumber;
    std::string_view data;
};
int32_t SetValues(StoreKey key, std::span<const ValueWrite> values);

// -- A value in one call: what the program's settings read and write with.

// A typed read's status when the key does not exist (or its path cannot be
// held, or the file cannot be used), and when the value has a type other
// than text, number and binary.
inline constexpr int32_t kStoreUnreadable = -1;

// A value as a typed read gives it: nothing, a 32-bit number (a number, or
// binary data of up to four bytes, little-endian) or a text.
using StoreValue = std::variant<std::monostate, int32_t, std::string>;

// Opens the key, reads one value and closes the key again, all from one
// reading of the file. The status is kStoreOk, kStoreUnreadable, or the
// store's own code: kStoreNotFound for a missing value (or one whose line
// cannot be read), kStoreMoreData for binary data longer than four bytes.
// `value` is empty unless the status is kStoreOk.
int32_t ReadValue(uint32_t hive, std::string_view path, std::string_view name, StoreValue &value);

// Writes 32-bit numbers (kTypeNumber) into an existing key in one rewrite
// of the file: all of them or, when the write fails, none. A missing key is
// not created: kStoreNotFound.
struct NumberWrite
{
    std::string_view name;
    int32_t value = 0;
};
int32_t WriteNumbers(uint32_t hive, std::string_view path, std::span<const NumberWrite> numbers);

// One reading of the settings file shared by every read on this thread while
// the object lives, so that a group of reads (start-up's) reads and checks
// the file once. Snapshots nest: an inner one uses the outer one's reading.
// A write made meanwhile by this process updates the snapshot.
class StoreSnapshot
{
public:
    StoreSnapshot();
    ~StoreSnapshot();
    StoreSnapshot(const StoreSnapshot &) = delete;
    StoreSnapshot &operator=(const StoreSnapshot &) = delete;

    // Empty when the file was read or does not exist; otherwise one line
    // naming the file and why it is not used.
    const std::string &problem() const;

private:
    bool owner_ = false;
};

// How many times this process has read the settings file so far.
uint64_t SettingsFileReads();

} // namespace platform
