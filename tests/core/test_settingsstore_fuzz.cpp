// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random settings files: generated ones, whose every read is known in
// advance, and mutated ones (bytes flipped, inserted, dropped, cut short),
// which must never crash a read or a write, never give a status outside the
// store's set, and keep every line that a write does not concern.
#include "tests/core/privatesettings.h"
#include "tests/core/storeaccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Checks the store against a model of its file format, then against damaged files for which no
// exact answer is known. Generate draws lines and records the meaning of each, and Model turns
// them into file text and predicts every read. Mutate damages such text, after which only general
// rules are checked: a known status, a value exactly when the status is 0, and no old line lost by
// a write. The key and name tables are short so that repeated sections and duplicate values come
// up often.
const char *const kKeys[] = {"Software\\Velmaro\\Tarrowin", "Software\\Velmaro", "Other\\Place", "a\\b\\c"};
// TimeAllowed and timeallowed name the same value, the empty name is a legal one, and the name
// with a quote needs escaping in the file.
const char *const kNames[] = {"TimeAllowed",      "NoSounds", "timeallowed", "X", "",
                              "Name With Spaces", "q\"uote"};

// Changes A to Z only, byte by byte, so the result does not depend on the locale and other bytes
// stay as they are.
std::string Fold(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Puts a backslash before each quote and backslash, so q"uote is written as q\"uote and the
// closing quote of a name stays recognisable.
std::string Escape(const std::string &s)
{
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Writes two digits per byte with single spaces between, such as 34 12, and nothing for empty
// data. The loop variable is unsigned because a negative char would index outside the digits.
std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// One line of a generated file, with what the store must make of it.
struct ModelLine
{
    // A BrokenValue has a proper name but unreadable data, so it still takes part in the lookup by
    // name; Junk never does.
    enum Kind { Junk, Section, Value, BrokenValue } kind = Junk;
    std::string key; // folded, for Section and the values under it
    std::string name;
    // 1 is text, 3 binary and 4 a number; the generator also draws other types up to 11.
    uint32_t type = 0;
    // The raw bytes, lowest byte first for a number, whatever notation the line uses.
    std::string data;
    std::string text; // the line as written
};

struct Model
{
    std::vector<ModelLine> lines;

    std::string File() const
    {
        std::string out;
        for (const ModelLine &l : lines)
            out += l.text + "\n";
        return out;
    }

    // A key exists when a section names it or a key below it, so a section
    // software\velmaro\tarrowin also makes software\velmaro exist. The added backslash stops a key
    // that merely begins with the same letters from counting. The key must come in folded.
    bool HasKey(const std::string &key) const
    {
        for (const ModelLine &l : lines)
            if (l.kind == ModelLine::Section && (l.key == key || l.key.rfind(key + "\\", 0) == 0))
                return true;
        return false;
    }

    // The status and value that a typed read must give.
    std::pair<int32_t, platform::StoreValue> Expected(const std::string &key, const std::string &name) const
    {
        if (!HasKey(key))
            return {-1, std::monostate{}};
        // The first line with the key and name decides, even across repeated sections. A broken
        // line therefore hides a good duplicate further down.
        for (const ModelLine &l : lines) {
            if ((l.kind != ModelLine::Value && l.kind != ModelLine::BrokenValue) || l.key != key ||
                Fold(l.name) != Fold(name))
                continue;
            if (l.kind == ModelLine::BrokenValue)
                return {2, std::monostate{}};
            if (l.type == 1)
                return {0, l.data};
            if (l.type == 3 || l.type == 4) {
                if (l.data.size() > 4)
                    return {234, std::monostate{}};
                // Works from the last byte to the first: 34 12 gives 0x12 and then 0x1234. Fewer
                // than four bytes leave the upper ones zero, and empty data gives 0.
                uint32_t u = 0;
                for (size_t i = l.data.size(); i-- > 0;)
                    u = (u << 8) | static_cast<unsigned char>(l.data[i]);
                return {0, static_cast<int32_t>(u)};
            }
            // The value is there, but its type has no typed form, which gives the same status as a
            // missing key.
            return {-1, std::monostate{}};
        }
        return {2, std::monostate{}};
    }
};

Model Generate(std::mt19937 &random)
{
    auto pick = [&](auto &array) { return std::string(array[random() % std::size(array)]); };
    Model model;
    // The folded key of the latest section. While it is empty, the rolls for values fall through
    // to junk, so the model never has a value without a key.
    std::string current;
    // 0 to 13 lines, so an empty file occurs too.
    const int count = static_cast<int>(random() % 14);
    for (int i = 0; i < count; ++i) {
        ModelLine line;
        // Of ten rolls, 0 to 2 give a section, 3 to 6 a value, 7 a broken value, and 8 and 9 junk.
        const unsigned roll = random() % 10;
        if (roll < 3) {
            const std::string key = pick(kKeys);
            line.kind = ModelLine::Section;
            line.key = Fold(key);
            // A closing backslash in the header must make no difference, so the model keeps the
            // key without it.
            line.text = "[" + (random() % 2 ? key : key + "\\") + "]";
            current = line.key;
        } else if (roll < 7 && !current.empty()) {
            line.kind = ModelLine::Value;
            line.key = current;
            line.name = pick(kNames);
            const std::string quoted = "\"" + Escape(line.name) + "\"" + (random() % 2 ? " = " : "=");
            const unsigned t = random() % 4;
            if (t == 0) {
                const auto n = static_cast<int32_t>(random());
                line.type = 4;
                for (int b = 0; b < 4; ++b)
                    line.data += static_cast<char>((static_cast<uint32_t>(n) >> (8 * b)) & 0xff);
                line.text = quoted + "number:" + std::to_string(n);
            } else if (t == 1) {
                line.type = 1;
                // Digits only, so they need no escaping, and a read has to return them as text and
                // not as a number.
                line.data = std::to_string(random() % 200);
                line.text = quoted + "text:\"" + line.data + "\"";
            } else {
                // The drawn type may be 1, 3 or 4 as well, in which case the type notation must
                // read just like the named one.
                line.type = t == 2 ? 3 : static_cast<uint32_t>(random() % 12);
                // 0 to 9 bytes, on both sides of the four that a number can hold.
                for (unsigned b = random() % 10; b > 0; --b)
                    line.data += static_cast<char>(random() & 0xff);
                line.text =
                    quoted + (t == 2 ? "binary:" : "type" + std::to_string(line.type) + ":") + Hex(line.data);
            }
        } else if (roll < 8 && !current.empty()) {
            line.kind = ModelLine::BrokenValue;
            line.key = current;
            line.name = pick(kNames);
            line.text = "\"" + Escape(line.name) + "\" = number:" + std::to_string(random() % 100) + "z";
        } else {
            // Never starts with a quote or a bracket, so it can only be junk.
            line.text = "junk";
            for (unsigned b = random() % 12; b > 0; --b) {
                char c = static_cast<char>(random() & 0xff);
                // A newline would split the junk in two, and its second half might begin with a
                // quote or bracket and gain a meaning the model does not know.
                line.text += c == '\n' ? ' ' : c;
            }
        }
        model.lines.push_back(line);
    }
    return model;
}

std::string Mutate(std::string text, std::mt19937 &random)
{
    // One to four edits. The loop stops once the text is empty, since the remainder by a size of
    // zero is undefined.
    for (unsigned n = 1 + random() % 4; n > 0 && !text.empty(); --n) {
        const size_t at = random() % text.size();
        switch (random() % 4) {
        case 0:
            text[at] = static_cast<char>(random() & 0xff);
            break;
        case 1:
            // Inserts one of ten characters, mostly ones with a meaning in the format, which reach
            // the parser's branches sooner than random bytes do.
            text.insert(at, 1, "\"[]=:\\\n x0"[random() % 10]);
            break;
        case 2:
            text.erase(at, 1 + random() % 3);
            break;
        default:
            // Cuts off everything from this position on; position 0 leaves an empty file.
            text.resize(at);
            break;
        }
    }
    return text;
}

// getline drops the newline and adds no empty entry after a final one, so a last line compares
// equal whether or not the rewrite has ended it with a newline.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class SettingsStoreFuzz : public ::testing::Test
{
protected:
    PrivateSettings settings;

    void Write(const std::string &text) const { settings.write(text); }
    std::string Read() const { return settings.read(); }
};

TEST_F(SettingsStoreFuzz, GeneratedFilesReadExactlyAsWritten)
{
    // A fixed seed repeats the same files on every run, so the round number in a failure is enough
    // to find its file again.
    std::mt19937 random(20261215);
    for (int round = 0; round < 1500; ++round) {
        const Model model = Generate(random);
        Write(model.File());
        for (const char *key : kKeys)
            for (const char *name : kNames) {
                // The model wants a folded key, while the store below gets the original spelling
                // and has to do its own folding.
                const auto [status, value] = model.Expected(Fold(key), name);
                // A number no failed read may leave behind, because the model expects
                // std::monostate then.
                platform::StoreValue read = int32_t{12345};
                ASSERT_EQ(platform::ReadValue(platform::kHiveCurrentUser, key, name, read), status)
                    << "round " << round << " " << key << "/" << name << "\n"
                    << model.File();
                ASSERT_EQ(read, value) << "round " << round << " " << key << "/" << name << "\n"
                                       << model.File();
            }
    }
}

TEST_F(SettingsStoreFuzz, MutatedFilesNeverBreakAReadOrLoseALine)
{
    std::mt19937 random(99);
    for (int round = 0; round < 1500; ++round) {
        const std::string before = Mutate(Generate(random).File(), random);
        Write(before);
        for (const char *key : kKeys)
            for (const char *name : kNames) {
                const StoreRead read = ReadStored(key, name);
                ASSERT_TRUE(read.status == 0 || read.status == -1 || read.status == 2 || read.status == 234)
                    << read.status;
                ASSERT_EQ(read.status == 0, !std::holds_alternative<std::monostate>(read.value))
                    << "round " << round;
            }

        const std::string key = kKeys[random() % std::size(kKeys)];
        // Not among the generated names, so the write adds a line instead of replacing one, and
        // all the old lines can be expected to survive.
        const std::string name = "Fuzz";
        const auto value = static_cast<int32_t>(random());
        // The damage may have destroyed the key's section, and a write does not create a missing
        // key.
        CreateStoreKey(key);
        WriteNumber(key, name, value);
        ASSERT_EQ(ReadStored(key, name), (StoreRead{0, value})) << "round " << round << "\n" << before;

        // Every line of the old file is still there, in its order.
        const std::vector<std::string> old = Lines(before), now = Lines(Read());
        // Position in the new file, which only moves forward. Lines the store added are skipped:
        // with old A B and new A N B, the matches are at 0 and 2.
        size_t j = 0;
        for (const std::string &line : old) {
            while (j < now.size() && now[j] != line)
                ++j;
            ASSERT_LT(j, now.size()) << "round " << round << " lost the line: " << line;
            // Steps past the match, so two equal old lines need two copies in the new file.
            ++j;
        }
    }
}

} // namespace
