// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settingsstore.h"

#include "platform/safefile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// ---------------------------------------------------------------- text helpers

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Fold(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = FoldAscii(c);
    return out;
}

bool EqualFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = FoldAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

const char kHex[] = "0123456789abcdef";

// A key path as the file writes it: components joined by single backslashes,
// no leading or trailing backslash, into out (ASCII-folded when fold is set).
// out is empty when the store cannot hold the path (no component at all, or a
// control character that a line cannot carry). out's storage is reused, so a
// scan over many lines does not allocate for each.
void NormaliseInto(std::string_view path, std::string &out, bool fold)
{
    out.clear();
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            if (!out.empty())
                out += '\\';
            for (char c : part) {
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    out.clear();
                    return;
                }
                out += fold ? FoldAscii(c) : c;
            }
        }
        start = end + 1;
    }
}

std::string NormalisePath(std::string_view path)
{
    std::string out;
    NormaliseInto(path, out, false);
    return out;
}

// Reads a quoted string with \\ \" \n \r \t and \xHH escapes from the front of
// s into out. On success removes it from s; false when malformed.
bool TakeQuotedInto(std::string_view &s, std::string &out)
{
    out.clear();
    if (s.empty() || s.front() != '"')
        return false;
    size_t i = 1;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return true;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= s.size())
            return false;
        char e = s[i + 1];
        switch (e) {
        case '\\':
            out += '\\';
            i += 2;
            break;
        case '"':
            out += '"';
            i += 2;
            break;
        case 'n':
            out += '\n';
            i += 2;
            break;
        case 'r':
            out += '\r';
            i += 2;
            break;
        case 't':
            out += '\t';
            i += 2;
            break;
        case 'x': {
            if (i + 3 >= s.size())
                return false;
            int hi = HexDigit(s[i + 2]);
            int lo = HexDigit(s[i + 3]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 4;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

std::optional<std::string> TakeQuoted(std::string_view &s)
{
    std::string out;
    if (!TakeQuotedInto(s, out))
        return std::nullopt;
    return out;
}

std::string Quote(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> ParseHexBytes(std::string_view s)
{
    std::string out;
    s = Trim(s);
    while (!s.empty()) {
        if (s.size() < 2)
            return std::nullopt;
        int hi = HexDigit(s[0]);
        int lo = HexDigit(s[1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        s.remove_prefix(2);
        if (!s.empty() && !IsBlank(s.front()))
            return std::nullopt;
        s = Trim(s);
    }
    return out;
}

std::string HexBytes(std::string_view data)
{
    std::string out;
    for (char c : data) {
        auto u = static_cast<unsigned char>(c);
        if (!out.empty())
            out += ' ';
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
    return out;
}

// Decimal digits with an optional minus sign, nothing else.
std::optional<int64_t> ParseDecimal(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 12)
        return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::string LittleEndian32(uint32_t v)
{
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}

// ---------------------------------------------------------------- values

struct StoredValue
{
    uint32_t type = 0;
    std::string data;
};

// The value part after '=' of a value line; nullopt when unreadable.
std::optional<StoredValue> ParseValueData(std::string_view s)
{
    s = Trim(s);
    size_t colon = s.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view word = s.substr(0, colon);
    std::string_view rest = s.substr(colon + 1);

    if (word == "number") {
        auto v = ParseDecimal(Trim(rest));
        if (!v || *v < INT32_MIN || *v > static_cast<int64_t>(UINT32_MAX))
            return std::nullopt;
        return StoredValue{kTypeNumber, LittleEndian32(static_cast<uint32_t>(*v))};
    }
    if (word == "text") {
        rest = Trim(rest);
        auto text = TakeQuoted(rest);
        if (!text || !Trim(rest).empty())
            return std::nullopt;
        return StoredValue{kTypeText, *text};
    }
    uint32_t type = kTypeBinary;
    if (word != "binary") {
        if (word.size() <= 4 || word.substr(0, 4) != "type")
            return std::nullopt;
        auto n = ParseDecimal(word.substr(4));
        if (!n || *n < 0 || *n > static_cast<int64_t>(UINT32_MAX))
            return std::nullopt;
        type = static_cast<uint32_t>(*n);
    }
    auto bytes = ParseHexBytes(rest);
    if (!bytes)
        return std::nullopt;
    return StoredValue{type, *bytes};
}

std::string FormatValueLine(std::string_view name, uint32_t type, std::string_view data)
{
    std::string line = Quote(name) + " = ";
    if (type == kTypeNumber && data.size() == 4) {
        uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = (u << 8) | static_cast<unsigned char>(data[i]);
        line += "number:" + std::to_string(static_cast<int32_t>(u));
    } else if (type == kTypeText) {
        line += "text:" + Quote(data);
    } else if (type == kTypeBinary) {
        line += "binary:" + HexBytes(data);
    } else {
        line += "type" + std::to_string(type) + ":" + HexBytes(data);
    }
    return line;
}
// ---------------------------------------------------------------- the lines

// Walks the file's lines once, front to back, and classifies each:
//   a section line "[path]" opens a key (a path the store cannot hold opens
//   none, and the lines under it belong to no key);
//   a value line '"name" = ...' under a key names a value;
//   everything else is kept as it is and means nothing to the store.
// Nothing is stored per line: the names and paths of the current line live
// in buffers that are reused, so any file is scanned in linear time with
// memory independent of its number of lines.
class LineScanner
{
public:
    enum class Kind { Other, Section, Value };

    explicit LineScanner(std::string_view text) : text_(text) {}

    bool Next()
    {
        if (next_ >= text_.size())
            return false;
        begin_ = next_;
        const size_t feed = text_.find('\n', begin_);
        end_ = feed == std::string_view::npos ? text_.size() : feed;
        next_ = feed == std::string_view::npos ? text_.size() : feed + 1;
        Classify();
        return true;
    }

    Kind kind() const { return kind_; }
    size_t begin() const { return begin_; } // first byte of the line
    size_t end() const { return end_; }     // its line feed, or the end of the text
    size_t next() const { return next_; }   // first byte of the next line
    // Section and Value: the folded path of the key the line belongs to.
    const std::string &key() const { return key_; }
    // Value: the name as written, and the text after the '='.
    const std::string &name() const { return name_; }
    std::string_view data() const { return data_; }

private:
    void Classify()
    {
        kind_ = Kind::Other;
        std::string_view s = Trim(text_.substr(begin_, end_ - begin_));
        if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
            NormaliseInto(s.substr(1, s.size() - 2), key_, true);
            if (!key_.empty())
                kind_ = Kind::Section;
            return;
        }
        if (s.empty() || s.front() != '"' || key_.empty() || !TakeQuotedInto(s, name_))
            return;
        s = Trim(s);
        if (!s.empty() && s.front() == '=') {
            kind_ = Kind::Value;
            data_ = s.substr(1);
        }
    }

    std::string_view text_;
    size_t begin_ = 0, end_ = 0, next_ = 0;
    Kind kind_ = Kind::Other;
    std::string key_, name_;
    std::string_view data_;
};

// What the reads need of a file, found in one scan: the keys that exist and
// the first line of each value. Lines that are neither cost nothing, and a
// value is filed under a number for its key rather than a copy of the key's
// path, so the index never holds much more than the file.
class Index
{
public:
    explicit Index(std::string_view text)
    {
        LineScanner scan(text);
        uint32_t keyId = 0;
        std::string id;
        while (scan.Next()) {
            if (scan.kind() == LineScanner::Kind::Section) {
                keyId = keyIds_.try_emplace(scan.key(), static_cast<uint32_t>(keyIds_.size())).first->second;
            } else if (scan.kind() == LineScanner::Kind::Value) {
                ValueId(keyId, scan.name(), id);
                values_.try_emplace(id, scan.data()); // the first line of a value counts
            }
        }
        sections_.reserve(keyIds_.size());
        for (const auto &entry : keyIds_)
            sections_.push_back(entry.first);
        std::sort(sections_.begin(), sections_.end());
    }

    // A key exists when its section exists or a section lies beneath it.
    bool HasKey(const std::string &foldedKey) const
    {
        if (keyIds_.count(foldedKey))
            return true;
        const std::string below = foldedKey + '\\';
        auto it = std::lower_bound(sections_.begin(), sections_.end(), std::string_view(below));
        return it != sections_.end() && it->substr(0, below.size()) == below;
    }

    // kStoreBadKey when the key does not exist; a value line the store cannot
    // read counts as a missing value.
    int32_t Find(const std::string &foldedKey, std::string_view name, StoredValue &out) const
    {
        auto key = keyIds_.find(foldedKey);
        if (key == keyIds_.end())
            return HasKey(foldedKey) ? kStoreNotFound : kStoreBadKey;
        std::string id;
        ValueId(key->second, name, id);
        auto it = values_.find(id);
        if (it == values_.end())
            return kStoreNotFound;
        std::optional<StoredValue> value = ParseValueData(it->second);
        if (!value)
            return kStoreNotFound;
        out = std::move(*value);
        return kStoreOk;
    }

private:
    static void ValueId(uint32_t keyId, std::string_view name, std::string &id)
    {
        id.assign(reinterpret_cast<const char *>(&keyId), sizeof keyId);
        for (char c : name)
            id += FoldAscii(c);
    }

    std::unordered_map<std::string, uint32_t> keyIds_; // folded path of each section -> its number
    std::vector<std::string_view> sections_;           // the same paths in order, for the keys above them
    std::unordered_map<std::string, std::string_view>
        values_; // key number and folded name -> data in the text
};

// The edits below work on text whose every line ends with a line feed.

// Adds a section for the key at the end, after a blank line unless the text
// already ends with one.
void AppendSection(std::string &text, const std::string &path)
{
    if (!text.empty()) {
        const size_t lastFeed = text.size() - 1;
        const size_t previousFeed = lastFeed == 0 ? std::string::npos : text.rfind('\n', lastFeed - 1);
        const size_t lastLine = previousFeed == std::string::npos ? 0 : previousFeed + 1;
        if (!Trim(std::string_view(text).substr(lastLine, lastFeed - lastLine)).empty())
            text += '\n';
    }
    text += '[';
    text += path;
    text += "]\n";
}

// Replaces the value's first line (the value keeps the name it was first
// stored under), or adds one after the last value of the key's first section
// (before any comment or blank lines that follow it), or a section with it.
void SetValueIn(std::string &text, const std::string &path, std::string_view name, uint32_t type,
                std::string_view data)
{
    const std::string key = Fold(path);
    size_t insertAt = std::string::npos;
    bool inFirstSection = false;
    LineScanner scan(text);
    while (scan.Next()) {
        if (scan.kind() == LineScanner::Kind::Section) {
            inFirstSection = insertAt == std::string::npos && scan.key() == key;
            if (inFirstSection)
                insertAt = scan.next();
        } else if (scan.kind() == LineScanner::Kind::Value && scan.key() == key) {
            if (EqualFolded(scan.name(), name)) {
                text.replace(scan.begin(), scan.end() - scan.begin(),
                             FormatValueLine(scan.name(), type, data));
                return;
            }
            if (inFirstSection)
                insertAt = scan.next();
        }
    }
    const std::string line = FormatValueLine(name, type, data) + '\n';
    if (insertAt == std::string::npos) {
        AppendSection(text, path);
        text += line;
    } else {
        text.insert(insertAt, line);
    }
}

// ---------------------------------------------------------------- the file

std::string ConfigHome()
{
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd *pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : "/tmp";
    }
    return std::string(home) + "/.config";
}

std::string StoreFolder()
{
    return ConfigHome() + "/tarrowin";
}

uint64_t g_fileReads = 0;

// The settings file as read: only a regular file, and at most the cap.
FileContent ReadContent(const std::string &path)
{
    ++g_fileReads;
    return ReadRegularFile(path, kMaxSettingsFileSize, "settings file");
}

const char kHeader[] =
    "# Tarrowin settings: one [key] section per key, one \"name\" = type:value line per value.";

// A reading of the file with its index, shared by a snapshot's reads.
struct Reading
{
    explicit Reading(FileContent c) : content(std::move(c)), index(content.text) {}
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

    FileContent content;
    Index index; // views into content.text
};
thread_local Reading *t_snapshot = nullptr;

// The reading for a query: the snapshot's, or a fresh one held in own.
const Reading &CurrentReading(std::optional<Reading> &own)
{
    if (t_snapshot)
        return *t_snapshot;
    own.emplace(ReadContent(SettingsFilePath()));
    return *own;
}

// Reads, changes and writes the file under the lock. change edits the text
// (every line of which ends with a line feed) and returns false when there
// is nothing to write.
template <typename Change> int32_t Modify(Change change)
{
    const std::string folder = StoreFolder();
    if (!MakeFolders(folder))
        return kStoreAccessDenied;
    WriteLock lock(folder, "settings.conf.lock");
    if (!lock.held())
        return kStoreAccessDenied;
    lock.RemoveLeftover();
    FileContent file = ReadContent(folder + "/settings.conf");
    // A file that exists but cannot be used is never overwritten: it may hold
    // values that are only unreadable for now, or be no settings file at all.
    if (file.state == FileContent::State::Unusable)
        return kStoreAccessDenied;
    const bool wasEmpty = file.text.empty();
    std::string text = std::move(file.text);
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    if (!change(text))
        return kStoreOk;
    if (wasEmpty)
        text.insert(0, std::string(kHeader) + "\n\n");
    // Never write a file the store would then refuse to read.
    if (text.size() > kMaxSettingsFileSize)
        return kStoreAccessDenied;
    if (!lock.Replace(file.target, text, file.mode))
        return kStoreAccessDenied;
    if (t_snapshot && t_snapshot->content.path == file.path) {
        file.state = FileContent::State::Read;
        file.text = std::move(text);
        delete t_snapshot;
        t_snapshot = new Reading(std::move(file));
    }
    return kStoreOk;
}

// ---------------------------------------------------------------- open keys

struct OpenKeys
{
    std::unordered_map<StoreKey, std::string> paths; // handle -> normalised path
    StoreKey next = 1;

    StoreKey Add(std::string path)
    {
        if (next == 0)
            next = 1;
        StoreKey key = next++;
        paths.emplace(key, std::move(path));
        return key;
    }
};

OpenKeys &Keys()
{
    static OpenKeys keys;
    return keys;
}

const std::string *PathOf(StoreKey key)
{
    auto it = Keys().paths.find(key);
    return it == Keys().paths.end() ? nullptr : &it->second;
}

// Finds a value for the two query calls.
int32_t Lookup(StoreKey key, std::string_view name, StoredValue &out)
{
    const std::string *path = PathOf(key);
    if (!path)
        return kStoreInvalidHandle;
    std::optional<Reading> own;
    const Reading &reading = CurrentReading(own);
    if (reading.content.state == FileContent::State::Unusable)
        return kStoreAccessDenied;
    return reading.index.Find(Fold(*path), name, out);
}

} // namespace

std::string SettingsFilePath()
{
    return StoreFolder() + "/settings.conf";
}

StoreSnapshot::StoreSnapshot()
{
    if (t_snapshot)
        return;
    owner_ = true;
    t_snapshot = new Reading(ReadContent(SettingsFilePath()));
}

StoreSnapshot::~StoreSnapshot()
{
    if (!owner_)
        return;
    delete t_snapshot;
    t_snapshot = nullptr;
}

const std::string &StoreSnapshot::problem() const
{
    return t_snapshot->content.problem;
}

uint64_t SettingsFileReads()
{
    return g_fileReads;
}

namespace {

// The normalised path of a key the store can hold, or the status that says
// why it cannot: only the current user's keys live here.
int32_t KeyPath(uint32_t hive, std::string_view path, std::string &normalised)
{
    if (hive != kHiveCurrentUser)
        return kStoreInvalidHandle;
    normalised = NormalisePath(path);
    return normalised.empty() ? kStoreBadKey : kStoreOk;
}

} // namespace

int32_t OpenKey(uint32_t hive, std::string_view path, uint32_t /*access*/, StoreKey &key)
{
    key = 0;
    std::string normalised;
    if (int32_t status = KeyPath(hive, path, normalised); status != kStoreOk)
        return status;
    std::optional<Reading> own;
    const Reading &reading = CurrentReading(own);
    if (reading.content.state == FileContent::State::Unusable)
        return kStoreAccessDenied;
    if (!reading.index.HasKey(Fold(normalised)))
        return kStoreNotFound;
    key = Keys().Add(std::move(normalised));
    return kStoreOk;
}

int32_t CreateKey(uint32_t hive, std::string_view path, uint32_t /*access*/, StoreKey &key)
{
    key = 0;
    std::string normalised;
    if (int32_t status = KeyPath(hive, path, normalised); status != kStoreOk)
        return status;
    int32_t status = Modify([&](std::string &text) {
        if (Index(text).HasKey(Fold(normalised)))
            return false;
        AppendSection(text, normalised);
        return true;
    });
    if (status == kStoreOk)
        key = Keys().Add(std::move(normalised));
    return status;
}

int32_t CloseKey(StoreKey key)
{
    return Keys().paths.erase(key) ? kStoreOk : kStoreInvalidHandle;
}

int32_t QueryValueInfo(StoreKey key, std::string_view name, uint32_t &type, uint32_t &size)
{
    StoredValue value;
    int32_t status = Lookup(key, name, value);
    if (status != kStoreOk)
        return status;
    type = value.type;
    size = static_cast<uint32_t>(value.data.size());
    return kStoreOk;
}

int32_t QueryValue(StoreKey key, std::string_view name, uint32_t &type, void *buffer, uint32_t &size)
{
    StoredValue value;
    int32_t status = Lookup(key, name, value);
    if (status != kStoreOk)
        return status;
    type = value.type;
    const uint32_t capacity = size;
    size = static_cast<uint32_t>(value.data.size());
    if (value.data.size() > capacity)
        return kStoreMoreData;
    if (!value.data.empty())
        std::memcpy(buffer, value.data.data(), value.data.size());
    return kStoreOk;
}

int32_t SetValue(StoreKey key, std::string_view name, uint32_t type, const void *data, uint32_t size)
{
    const std::string *path = PathOf(key);
    if (!path)
        return kStoreInvalidHandle;
    std::string bytes = size ? std::string(static_cast<const char *>(data), size) : std::string();
    std::string keyPath = *path;
    return Modify([&](std::string &text) {
        SetValueIn(text, keyPath, name, type, bytes);
        return true;
    });
}

int32_t SetValues(StoreKey key, std::span<const ValueWrite> values)
{
    const std::string *path = PathOf(key);
    if (!path)
        return kStoreInvalidHandle;
    std::string keyPath = *path;
    return Modify([&](std::string &text) {
        for (const ValueWrite &v : values)
            SetValueIn(text, keyPath, v.name, v.type, v.data);
        return true;
    });
}

namespace {

// A missing or bad key reads as unreadable; every other code passes.
int32_t TypedReadStatus(int32_t status)
{
    return (status == kStoreInvalidHandle || status == kStoreBadKey) ? kStoreUnreadable : status;
}

// The typed read of a value of an open key.
int32_t ReadOpenValue(StoreKey key, std::string_view name, StoreValue &value)
{
    uint32_t type = 0;
    uint32_t size = 0;
    int32_t status = QueryValueInfo(key, name, type, size);
    if (status != kStoreOk)
        return TypedReadStatus(status);
    switch (type) {
    case kTypeText: {
        std::string buffer(size, '\0');
        uint32_t got = size;
        status = QueryValue(key, name, type, buffer.data(), got);
        if (status == kStoreOk)
            value = buffer.substr(0, got);
        return TypedReadStatus(status);
    }
    case kTypeNumber:
    case kTypeBinary: {
        unsigned char bytes[4] = {};
        uint32_t got = sizeof bytes;
        status = QueryValue(key, name, type, bytes, got);
        if (status == kStoreOk) {
            uint32_t u = 0;
            for (int i = 3; i >= 0; --i)
                u = (u << 8) | bytes[i];
            value = static_cast<int32_t>(u);
        }
        return TypedReadStatus(status);
    }
    default:
        return kStoreUnreadable;
    }
}

} // namespace

int32_t ReadValue(uint32_t hive, std::string_view path, std::string_view name, StoreValue &value)
{
    value = std::monostate{};
    // The open and the two queries see one reading of the file.
    StoreSnapshot snapshot;
    StoreKey key = 0;
    if (OpenKey(hive, path, kAccessAll, key) != kStoreOk)
        return kStoreUnreadable;
    const int32_t status = ReadOpenValue(key, name, value);
    CloseKey(key);
    return status;
}

int32_t WriteNumbers(uint32_t hive, std::string_view path, std::span<const NumberWrite> numbers)
{
    std::vector<std::string> bytes;
    bytes.reserve(numbers.size());
    std::vector<ValueWrite> writes;
    for (const NumberWrite &n : numbers) {
        bytes.push_back(LittleEndian32(static_cast<uint32_t>(n.value)));
        writes.push_back({n.name, kTypeNumber, bytes.back()});
    }
    StoreKey key = 0;
    if (const int32_t status = OpenKey(hive, path, kAccessAll, key); status != kStoreOk)
        return status;
    const int32_t status = SetValues(key, writes);
    CloseKey(key);
    return status;
}

} // namespace platform
