// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store, differentially: an input is a settings file and a few
// writes. Every value the writes touch must read back as last written (type
// and bytes, also in two-step reads with a short buffer), every other probed
// value must read as before the writes, and a key must exist afterwards
// exactly when it existed before or was created. The writes run against the
// file on disk, in a private folder of this process, and half of the inputs
// run them inside a snapshot, whose reading the writes must keep up to date.
//
// A write names one of a few fixed keys or a path of its own; a path the
// store cannot hold must be turned down and change nothing.
//
// Input: one byte n, then n bytes of writes, then the file's text.

#include "platform/settingsstore.h"
#include "tests/fuzz/check.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Key paths; some name the same key in other spellings.
const char *const kFixedKeys[] = {
    "Software\\Velmaro\\Tarrowin", "software\\VELMARO\\tarrowin\\",      "\\Software\\\\Velmaro\\Tarrowin",
    "Software\\Velmaro",           "Software\\Velmaro\\Tarrowin\\Empty", "a\\b",
};
// The keys of this input: the fixed ones, then any a write names itself.
std::vector<std::string> g_keys;

const char *const kNames[] = {
    "TimeAllowed", "timeallowed", "LowestTarget", "Number", "Text", "", "q\"uo\\te", "A"};

std::string Fold(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// How the store names a key: its non-empty components, folded; empty for a
// path it cannot hold (no component, or a control character).
std::string ModelKey(std::string_view path)
{
    std::string out, part;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && (static_cast<unsigned char>(path[i]) < 0x20 || path[i] == 0x7f))
            return {};
        if (i == path.size() || path[i] == '\\') {
            if (!part.empty())
                out += (out.empty() ? "" : "\\") + Fold(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    return out;
}

struct Value
{
    int32_t status = platform::kStoreNotFound;
    uint32_t type = 0;
    std::string data;
    bool operator==(const Value &) const = default;
};

// A value read in both ways the store offers; the two must agree.
Value Read(const std::string &keyPath, const std::string &name)
{
    platform::StoreKey key = 0;
    Value v;
    v.status = platform::OpenKey(platform::kHiveCurrentUser, keyPath, platform::kAccessAll, key);
    if (v.status != platform::kStoreOk)
        return v;
    uint32_t size = 0;
    v.status = platform::QueryValueInfo(key, name, v.type, size);
    if (v.status == platform::kStoreOk) {
        std::string buffer(size + 1, '\x55');
        uint32_t type = 0, got = size;
        const int32_t status = platform::QueryValue(key, name, type, buffer.data(), got);
        FUZZ_CHECK(
            status == platform::kStoreOk && type == v.type && got == size,
            "a read of \"%s\" gave status %d, type %u, %u bytes after the size query said type %u, %u bytes",
            fuzz::Printable(name).c_str(), status, type, got, v.type, size);
        FUZZ_CHECK(buffer[size] == '\x55', "a read wrote past the value's size");
        v.data = buffer.substr(0, size);
        if (size > 0) {
            uint32_t shortSize = size - 1;
            std::string shortBuffer(size, '\x55');
            FUZZ_CHECK(platform::QueryValue(key, name, type, shortBuffer.data(), shortSize) ==
                               platform::kStoreMoreData &&
                           shortSize == size && shortBuffer[size - 1] == '\x55',
                       "a short buffer was not turned down cleanly");
        }
    }
    platform::CloseKey(key);
    return v;
}

bool KeyExists(const std::string &keyPath)
{
    platform::StoreKey key = 0;
    const int32_t status = platform::OpenKey(platform::kHiveCurrentUser, keyPath, platform::kAccessAll, key);
    FUZZ_CHECK(status == platform::kStoreOk || status == platform::kStoreNotFound ||
                   (status == platform::kStoreBadKey && ModelKey(keyPath).empty()),
               "opening key %s gave %d", fuzz::Printable(keyPath).c_str(), status);
    platform::CloseKey(key);
    return status == platform::kStoreOk;
}

struct Write
{
    std::size_t key;
    std::string name;
    uint32_t type;
    std::string data;
};

std::vector<Write> Writes(fuzz::ByteReader in)
{
    std::vector<Write> writes;
    while (!in.empty() && writes.size() < 8) {
        Write w;
        const uint8_t keyChoice = in.byte();
        if (keyChoice < 0xc0) {
            w.key = keyChoice % std::size(kFixedKeys);
        } else {
            w.key = g_keys.size();
            g_keys.push_back(in.bytes(keyChoice & 15));
        }
        const uint8_t nameChoice = in.byte();
        w.name = nameChoice < 0x80 ? kNames[nameChoice % std::size(kNames)] : in.bytes(nameChoice & 15);
        const uint8_t typeChoice = in.byte();
        switch (typeChoice % 4) {
        case 0:
            w.type = platform::kTypeNumber;
            w.data = in.bytes(4);
            break;
        case 1:
            w.type = platform::kTypeText;
            w.data = in.bytes(in.byte() % 24);
            break;
        case 2:
            w.type = platform::kTypeBinary;
            w.data = in.bytes(in.byte() % 16);
            break;
        default:
            w.type = in.byte();
            w.data = in.bytes(in.byte() % 16);
            break;
        }
        writes.push_back(std::move(w));
    }
    return writes;
}

const std::string &SettingsFile()
{
    static const std::string path = [] {
        const char *shm = "/dev/shm";
        struct stat st
        {
        };
        std::string base = stat(shm, &st) == 0 && S_ISDIR(st.st_mode) ? shm : "/tmp";
        std::string folder = base + "/tarrowin-fuzz-XXXXXX";
        FUZZ_CHECK(mkdtemp(folder.data()) != nullptr, "no private folder");
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        static const std::string remove = folder;
        std::atexit([] {
            unlink((remove + "/tarrowin/settings.conf").c_str());
            unlink((remove + "/tarrowin/settings.conf.lock").c_str());
            rmdir((remove + "/tarrowin").c_str());
            rmdir(remove.c_str());
        });
        mkdir((folder + "/tarrowin").c_str(), 0700);
        return platform::SettingsFilePath();
    }();
    return path;
}

using Probe = std::pair<std::size_t, std::string>; // index into g_keys, name as asked

struct State
{
    std::map<Probe, Value> values;
    std::vector<bool> keys; // whether each of g_keys exists
};

// One reading of the file serves all the probes, unless a snapshot is
// already open, whose reading they then use.
State ReadState(const std::vector<Probe> &probes)
{
    platform::StoreSnapshot reading;
    State state;
    for (const Probe &p : probes)
        state.values[p] = Read(g_keys[p.first], p.second);
    for (const std::string &key : g_keys)
        state.keys.push_back(KeyExists(key));
    return state;
}

void ExpectState(const std::vector<Probe> &probes, const State &want, const char *when)
{
    const State now = ReadState(probes);
    for (const Probe &p : probes) {
        const Value &a = now.values.at(p), &b = want.values.at(p);
        FUZZ_CHECK(a == b, "%s: \"%s\" in %s: status %d type %u \"%s\", expected status %d type %u \"%s\"",
                   when, fuzz::Printable(p.second).c_str(), fuzz::Printable(g_keys[p.first]).c_str(),
                   a.status, a.type, fuzz::Printable(a.data).c_str(), b.status, b.type,
                   fuzz::Printable(b.data).c_str());
    }
    for (std::size_t k = 0; k < g_keys.size(); ++k)
        FUZZ_CHECK(now.keys[k] == want.keys[k], "%s: key %s exists: %d", when,
                   fuzz::Printable(g_keys[k]).c_str(), int{now.keys[k]});
}

// Makes the writes and returns what every probe and key must read after them.
State WriteAll(const std::vector<Write> &writes, const std::vector<Probe> &probes, State state)
{
    for (const Write &w : writes) {
        platform::StoreKey key = 0;
        const int32_t status =
            platform::CreateKey(platform::kHiveCurrentUser, g_keys[w.key], platform::kAccessAll, key);
        const std::string written = ModelKey(g_keys[w.key]);
        if (written.empty()) {
            FUZZ_CHECK(status == platform::kStoreBadKey && key == 0, "creating key %s gave %d",
                       fuzz::Printable(g_keys[w.key]).c_str(), status);
            continue;
        }
        FUZZ_CHECK(status == platform::kStoreOk, "creating key %s gave %d",
                   fuzz::Printable(g_keys[w.key]).c_str(), status);
        FUZZ_CHECK(platform::SetValue(key, w.name, w.type, w.data.data(),
                                      static_cast<uint32_t>(w.data.size())) == platform::kStoreOk,
                   "a write failed");
        platform::CloseKey(key);
        // A key exists from then on, and so do the keys above it.
        for (std::size_t k = 0; k < g_keys.size(); ++k)
            if (const std::string other = ModelKey(g_keys[k]);
                !other.empty() && (other == written || written.starts_with(other + '\\')))
                state.keys[k] = true;
        for (const Probe &p : probes)
            if (ModelKey(g_keys[p.first]) == written && Fold(p.second) == Fold(w.name))
                state.values[p] = Value{platform::kStoreOk, w.type, w.data};
    }
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ByteReader in(data, size);
    const std::size_t n = in.byte();
    const std::string writeBytes = in.bytes(n);
    const std::string_view text = in.rest();
    const bool inSnapshot = n & 1;
    g_keys.assign(std::begin(kFixedKeys), std::end(kFixedKeys));
    const std::vector<Write> writes =
        Writes(fuzz::ByteReader(reinterpret_cast<const uint8_t *>(writeBytes.data()), writeBytes.size()));

    const std::string &file = SettingsFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));

    std::vector<Probe> probes;
    for (std::size_t k = 0; k < g_keys.size(); ++k)
        for (const char *name : kNames)
            probes.emplace_back(k, name);
    for (const Write &w : writes)
        for (std::size_t k = 0; k < g_keys.size(); ++k)
            probes.emplace_back(k, w.name);
    const State before = ReadState(probes);
    if (inSnapshot) {
        State want;
        {
            platform::StoreSnapshot snapshot;
            FUZZ_CHECK(snapshot.problem().empty(), "the file was not used: %s", snapshot.problem().c_str());
            want = WriteAll(writes, probes, before);
            ExpectState(probes, want, "in the snapshot");
        }
        // From the file on disk, now that the snapshot is gone.
        ExpectState(probes, want, "on disk");
    } else {
        const State want = WriteAll(writes, probes, before);
        ExpectState(probes, want, "after the writes");
        // Reads without a snapshot read the file each time.
        for (const Write &w : writes) {
            const Probe p{w.key, w.name};
            const Value now = Read(g_keys[w.key], w.name);
            FUZZ_CHECK(now == want.values.at(p), "\"%s\" in %s reads differently without a snapshot",
                       fuzz::Printable(w.name).c_str(), fuzz::Printable(g_keys[w.key]).c_str());
        }
    }
    return 0;
}
