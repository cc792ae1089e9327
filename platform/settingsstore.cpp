#include "platform/settingsstore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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
// no leading or trailing backslash. Empty when the store cannot hold the path
// (no component at all, or a control character that a line cannot carry).
std::string NormalisePath(std::string_view path)
{
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            for (char c : part)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    return {};
            if (!out.empty())
                out += '\\';
            out += part;
        }
        start = end + 1;
    }
    return out;
}

// Reads a quoted string with \\ \" \n \r \t and \xHH escapes from the front of
// s. Returns the decoded text and removes it from s; nullopt when malformed.
std::optional<std::string> TakeQuoted(std::string_view &s)
{
    if (s.empty() || s.front() != '"')
        return std::nullopt;
    std::string out;
    size_t i = 1;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= s.size())
            return std::nullopt;
        char e = s[i + 1];
        switch (e) {
        case '\\': out += '\\'; i += 2; break;
        case '"': out += '"'; i += 2; break;
        case 'n': out += '\n'; i += 2; break;
        case 'r': out += '\r'; i += 2; break;
        case 't': out += '\t'; i += 2; break;
        case 'x': {
            if (i + 3 >= s.size())
                return std::nullopt;
            int hi = HexDigit(s[i + 2]);
            int lo = HexDigit(s[i + 3]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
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

// ---------------------------------------------------------------- the document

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

struct Line
{
    enum class Kind { Other, Section, Value };
    std::string raw;  // exactly as in the file, without its line feed
    Kind kind = Kind::Other;
    std::string key;  // Section and Value: the folded path of the section
    std::string name; // Value: the name as written
    std::optional<StoredValue> value; // Value: nullopt when the line is unreadable
};

struct Document
{
    std::vector<Line> lines;

    static Document Parse(std::string_view text)
    {
        Document doc;
        std::string currentKey;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            Line line;
            line.raw = std::string(text.substr(start, end - start));
            std::string_view s = Trim(line.raw);
            if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
                std::string path = NormalisePath(s.substr(1, s.size() - 2));
                if (!path.empty()) {
                    line.kind = Line::Kind::Section;
                    line.key = Fold(path);
                }
                currentKey = line.key;
            } else if (!s.empty() && s.front() == '"' && !currentKey.empty()) {
                auto name = TakeQuoted(s);
                s = Trim(s);
                if (name && !s.empty() && s.front() == '=') {
                    line.kind = Line::Kind::Value;
                    line.key = currentKey;
                    line.name = *name;
                    line.value = ParseValueData(s.substr(1));
                }
            }
            doc.lines.push_back(std::move(line));
            start = end + 1;
        }
        return doc;
    }

    std::string Serialise() const
    {
        std::string out;
        for (const Line &line : lines) {
            out += line.raw;
            out += '\n';
        }
        return out;
    }

    // A key exists when its section exists or a section lies beneath it.
    bool HasKey(const std::string &foldedKey) const
    {
        for (const Line &line : lines) {
            if (line.kind != Line::Kind::Section)
                continue;
            if (line.key == foldedKey)
                return true;
            if (line.key.size() > foldedKey.size() && line.key.compare(0, foldedKey.size(), foldedKey) == 0 &&
                line.key[foldedKey.size()] == '\\')
                return true;
        }
        return false;
    }

    // The first line of the key holding the name, readable or not.
    const Line *FindValue(const std::string &foldedKey, std::string_view name) const
    {
        for (const Line &line : lines)
            if (line.kind == Line::Kind::Value && line.key == foldedKey && EqualFolded(line.name, name))
                return &line;
        return nullptr;
    }

    void AddSection(const std::string &path)
    {
        if (!lines.empty() && !Trim(lines.back().raw).empty())
            lines.push_back(Line{});
        Line section;
        section.raw = "[" + path + "]";
        section.kind = Line::Kind::Section;
        section.key = Fold(path);
        lines.push_back(std::move(section));
    }

    // Replaces the value's first line, or adds one after the last value of the
    // key's first section (before any comment or blank lines that follow it).
    void SetValue(const std::string &path, std::string_view name, uint32_t type, std::string_view data)
    {
        const std::string key = Fold(path);
        Line line;
        line.raw = FormatValueLine(name, type, data);
        line.kind = Line::Kind::Value;
        line.key = key;
        line.name = std::string(name);
        line.value = StoredValue{type, std::string(data)};

        for (Line &existing : lines) {
            if (existing.kind == Line::Kind::Value && existing.key == key && EqualFolded(existing.name, name)) {
                // The value keeps the name it was first stored under.
                existing.raw = FormatValueLine(existing.name, type, data);
                existing.value = line.value;
                return;
            }
        }
        size_t section = lines.size();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == Line::Kind::Section && lines[i].key == key) {
                section = i;
                break;
            }
        if (section == lines.size()) {
            AddSection(path);
            lines.push_back(std::move(line));
            return;
        }
        size_t insertAt = section + 1;
        for (size_t i = section + 1; i < lines.size() && lines[i].kind != Line::Kind::Section; ++i)
            if (lines[i].kind == Line::Kind::Value)
                insertAt = i + 1;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
    }
};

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

// Reads the whole settings file. A file that does not exist reads as empty.
bool ReadFile(const std::string &path, std::string &out)
{
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    char buffer[8192];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool MakeFolders(const std::string &folder)
{
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/')
            continue;
        std::string part = folder.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Replaces the file's content so that a reader or a crash sees either the old
// or the new content, never a mix.
bool ReplaceFile(const std::string &folder, const std::string &path, std::string_view content)
{
    std::string temp = folder + "/.settings.conf.XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, content) && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (ok)
        ok = rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

// Holds the store's lock for a read-modify-write. Other copies of the program
// wait here, so each write sees the previous one.
class WriteLock
{
public:
    explicit WriteLock(const std::string &folder)
    {
        fd_ = open((folder + "/settings.conf.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return;
        while (flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~WriteLock()
    {
        if (fd_ >= 0)
            close(fd_);  // closing releases the lock
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

const char kHeader[] = "# Tarrowin settings: one [key] section per key, one \"name\" = type:value line per value.";

// A writer that died between creating its temporary file and renaming it
// leaves the temporary file behind. Only a lock holder writes, so under the
// lock any such file is a leftover.
void RemoveLeftovers(const std::string &folder)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, ".settings.conf.", 15) == 0)
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// Reads, changes and writes the document under the lock. change returns false
// when there is nothing to write.
template <typename Change>
int32_t Modify(Change change)
{
    const std::string folder = StoreFolder();
    if (!MakeFolders(folder))
        return kStoreAccessDenied;
    WriteLock lock(folder);
    if (!lock.held())
        return kStoreAccessDenied;
    const std::string path = folder + "/settings.conf";
    std::string text;
    // A file that exists but cannot be read is never overwritten: it may hold
    // values that are only unreadable for now.
    if (!ReadFile(path, text))
        return kStoreAccessDenied;
    RemoveLeftovers(folder);
    Document doc = Document::Parse(text);
    if (!change(doc))
        return kStoreOk;
    if (text.empty()) {
        Line header;
        header.raw = kHeader;
        doc.lines.insert(doc.lines.begin(), {header, Line{}});
    }
    return ReplaceFile(folder, path, doc.Serialise()) ? kStoreOk : kStoreAccessDenied;
}

// ---------------------------------------------------------------- open keys

struct OpenKeys
{
    std::unordered_map<StoreKey, std::string> paths;  // handle -> normalised path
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
    std::string text;
    if (!ReadFile(SettingsFilePath(), text))
        return kStoreAccessDenied;
    Document doc = Document::Parse(text);
    const std::string folded = Fold(*path);
    if (!doc.HasKey(folded))
        return kStoreBadKey;
    const Line *line = doc.FindValue(folded, name);
    if (!line || !line->value)
        return kStoreNotFound;
    out = *line->value;
    return kStoreOk;
}

}  // namespace

std::string SettingsFilePath()
{
    return StoreFolder() + "/settings.conf";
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

}  // namespace

int32_t OpenKey(uint32_t hive, std::string_view path, uint32_t /*access*/, StoreKey &key)
{
    key = 0;
    std::string normalised;
    if (int32_t status = KeyPath(hive, path, normalised); status != kStoreOk)
        return status;
    std::string text;
    if (!ReadFile(SettingsFilePath(), text))
        return kStoreAccessDenied;
    if (!Document::Parse(text).HasKey(Fold(normalised)))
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
    int32_t status = Modify([&](Document &doc) {
        if (doc.HasKey(Fold(normalised)))
            return false;
        doc.AddSection(normalised);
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
    return Modify([&](Document &doc) {
        doc.SetValue(keyPath, name, type, bytes);
        return true;
    });
}

}  // namespace platform
