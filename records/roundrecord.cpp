// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/roundrecord.h"

#include "base/utf8.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>

namespace records {
namespace {

// ---------------------------------------------------------------- writing

void AppendQuoted(std::string &out, std::string_view s)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : s) {
        // Unsigned, because a plain char may be signed: UTF-8 bytes from 0x80 up would then be
        // negative and be taken for control characters below 0x20. As it is they are copied
        // unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes a JSON array without spaces, such as [1,2,3]; an empty range gives [], which
// ParseRecordLine refuses for either of its arrays.
template <typename Number> void AppendNumbers(std::string &out, const Number &numbers)
{
    out += '[';
    bool first = true;
    for (auto n : numbers) {
        if (!first)
            out += ',';
        first = false;
        out += std::to_string(n);
    }
    out += ']';
}

// ---------------------------------------------------------------- reading

// A JSON value as far as a record needs it. Numbers keep whether they are
// whole and fit 64 bits; values of fields the record does not know are
// parsed (to find where they end) and dropped.
struct Value
{
    // Null is the starting kind, and Parse() relies on it: for the word null it leaves the value
    // as it was made.
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    bool whole = false; // Number: an integer that fits int64_t
    int64_t integer = 0;
    std::string text;
    std::vector<Value> items; // Array
};

// Bounds the recursion of Parse(), so a line of many opening brackets fails instead of exhausting
// the stack. The record's own object is not counted: its members' values are at depth 1, and a
// value at depth 17 fails, a plain number included.
constexpr int kDeepest = 16;

// A recursive-descent reader with a single cursor, pos_, that moves only forward. Once a method
// has returned false the cursor may stand anywhere, so the whole parse must be given up. Only a
// view of the text is held, so the text must outlive the parser.
class Parser
{
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // The top-level object's members; false when the line is anything else.
    bool Object(std::map<std::string, Value, std::less<>> &members)
    {
        Blanks();
        if (!Take('{'))
            return false;
        Blanks();
        if (Take('}'))
            return End();
        for (;;) {
            Blanks();
            std::string name;
            if (!String(name))
                return false;
            Blanks();
            if (!Take(':'))
                return false;
            Value value;
            if (!Parse(value, 1))
                return false;
            // A name given twice could mean either value: not a record.
            if (!members.emplace(std::move(name), std::move(value)).second)
                return false;
            Blanks();
            if (Take('}'))
                return End();
            if (!Take(','))
                return false;
        }
    }

private:
    // Only blanks may follow the closing brace, so two objects on one line, or one with stray text
    // behind it, are refused.
    bool End()
    {
        Blanks();
        return pos_ == s_.size();
    }

    void Blanks()
    {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }

    // Moves the cursor only on a match, so callers can try one character after another.
    bool Take(char c)
    {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // What follows the word is not checked here: in "truex" the word is taken, and the caller then
    // fails on the x, where it wants a comma or a closing bracket. substr() shortens at the end of
    // the text, so a cut-off word simply compares unequal.
    bool Word(std::string_view w)
    {
        if (s_.substr(pos_, w.size()) != w)
            return false;
        pos_ += w.size();
        return true;
    }

    // Chooses the form by the first character. `v` must be freshly made, since just the members
    // that differ from their defaults are set.
    bool Parse(Value &v, int depth)
    {
        if (depth > kDeepest)
            return false;
        Blanks();
        if (pos_ >= s_.size())
            return false;
        const char c = s_[pos_];
        if (c == '"') {
            v.kind = Value::Kind::String;
            return String(v.text);
        }
        if (c == '{') {
            // Members of nested objects are never needed: checked, dropped.
            ++pos_;
            // Only the kind is recorded. Names are checked for syntax but not for repeats, unlike
            // those of the top-level object.
            v.kind = Value::Kind::Object;
            Blanks();
            if (Take('}'))
                return true;
            for (;;) {
                Blanks();
                std::string name;
                Value inner;
                if (!String(name))
                    return false;
                Blanks();
                if (!Take(':') || !Parse(inner, depth + 1))
                    return false;
                Blanks();
                if (Take('}'))
                    return true;
                if (!Take(','))
                    return false;
            }
        }
        if (c == '[') {
            ++pos_;
            v.kind = Value::Kind::Array;
            Blanks();
            if (Take(']'))
                return true;
            for (;;) {
                // Made anew in each round, so nothing of the previous item is left in it.
                Value item;
                if (!Parse(item, depth + 1))
                    return false;
                v.items.push_back(std::move(item));
                Blanks();
                if (Take(']'))
                    return true;
                if (!Take(','))
                    return false;
            }
        }
        if (Word("true")) {
            v.kind = Value::Kind::Bool;
            v.boolean = true;
            return true;
        }
        if (Word("false")) {
            v.kind = Value::Kind::Bool;
            return true;
        }
        if (Word("null"))
            return true;
        return Number(v);
    }

    // Takes a run of digits and fails if there is none, which is what refuses "-", "1." and "1e".
    bool Digits()
    {
        const size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9')
            ++pos_;
        return pos_ > start;
    }

    // JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(Value &v)
    {
        // Kept so that the conversion below sees the whole number with its minus sign.
        const size_t start = pos_;
        Take('-');
        // A leading zero ends the integer part: of "012" only the 0 is taken, and the caller then
        // fails on the 1.
        if (pos_ < s_.size() && s_[pos_] == '0')
            ++pos_;
        else if (!Digits())
            return false;
        bool integral = true;
        if (Take('.')) {
            integral = false;
            if (!Digits())
                return false;
        }
        // An exponent makes the number not whole even when its value is, so 1e3 is valid JSON but
        // Integer() refuses it. The same goes for 5.0.
        if (Take('e') || Take('E')) {
            integral = false;
            if (!Take('+'))
                Take('-');
            if (!Digits())
                return false;
        }
        v.kind = Value::Kind::Number;
        if (integral) {
            const char *first = s_.data() + start;
            const char *last = s_.data() + pos_;
            // A number too large for 64 bits, such as 9223372036854775808, is still a valid value:
            // `whole` stays false and the line fails only if a field the record needs holds it.
            const auto [end, ec] = std::from_chars(first, last, v.integer);
            v.whole = ec == std::errc() && end == last;
        }
        return true;
    }

    // Exactly four hex digits in either case, the first the most significant: "00e9" gives 0xe9.
    bool Hex4(uint32_t &out)
    {
        if (pos_ + 4 > s_.size())
            return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Appends the decoded text to `out`, so callers pass an empty string. Bytes from 0x80 up are
    // copied without checking that they form valid UTF-8.
    bool String(std::string &out)
    {
        if (!Take('"'))
            return false;
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == '"')
                return true;
            // JSON allows control characters in a string only as escapes; a raw one makes the line
            // invalid.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                return false;
            const char e = s_[pos_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t cp = 0;
                if (!Hex4(cp))
                    return false;
                if (cp >= 0xd800 && cp < 0xdc00) {
                    uint32_t low = 0;
                    if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xdc00 || low >= 0xe000)
                        return false;
                    cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                } else if (cp >= 0xdc00 && cp < 0xe000) {
                    // A second half with no first half before it stands for no character.
                    return false;
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

using Members = std::map<std::string, Value, std::less<>>;

// A missing member and one of another kind both give null; where the difference matters, callers
// look the name up in the map themselves. The result points into `m` and is valid only while `m`
// lives.
const Value *Find(const Members &m, std::string_view name, Value::Kind kind)
{
    const auto it = m.find(name);
    return it != m.end() && it->second.kind == kind ? &it->second : nullptr;
}

// True only for a member that is present and null; an absent one does not count.
bool IsNull(const Members &m, std::string_view name)
{
    return Find(m, name, Value::Kind::Null) != nullptr;
}

// Both bounds are included. `out` is written only on success.
bool Integer(const Members &m, std::string_view name, int64_t least, int64_t most, int64_t &out)
{
    const Value *v = Find(m, name, Value::Kind::Number);
    if (!v || !v->whole || v->integer < least || v->integer > most)
        return false;
    out = v->integer;
    return true;
}

// The upper bound passed on here is what makes the narrowing below lossless.
bool Int32(const Members &m, std::string_view name, int32_t least, int32_t &out)
{
    int64_t v = 0;
    if (!Integer(m, name, least, INT32_MAX, v))
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool Boolean(const Members &m, std::string_view name, bool &out)
{
    const Value *v = Find(m, name, Value::Kind::Bool);
    if (v)
        out = v->boolean;
    return v != nullptr;
}

// The fields version 2 added, each optional (see roundrecord.h); `manual`
// is what the line's "manual" says.
bool ReadVersion2Fields(const Members &m, bool manual, RoundRecord &r)
{
    // Set first, because it stands when the line has no kind or one this code does not know.
    r.kind = manual ? RoundKind::Manual : RoundKind::Dealt;
    // Absent keeps the record's default, but present with anything other than true or false, null
    // included, refuses the line.
    if (m.contains("practice") && !Boolean(m, "practice", r.practice))
        return false;
    if (m.contains("unfinished") && !Boolean(m, "unfinished", r.unfinished))
        return false;
    // Null and absent both mean no code, matching the null FormatRecordLine writes for an empty
    // one.
    if (const auto code = m.find("code"); code != m.end()) {
        if (code->second.kind == Value::Kind::String)
            r.code = code->second.text;
        else if (code->second.kind != Value::Kind::Null)
            return false;
    }
    const auto kind = m.find("kind");
    if (kind == m.end())
        return true;
    if (kind->second.kind != Value::Kind::String)
        return false;
    const std::string &name = kind->second.text;
    const bool known = name == "dealt" || name == "manual" || name == "daily" || name == "code";
    if (!known)
        return true; // a later version's kind: as "manual" says
    // The two fields must agree: "daily" with "manual" true is refused, and so is "manual" with
    // "manual" false.
    if (manual != (name == "manual"))
        return false;
    if (name == "daily")
        r.kind = RoundKind::Daily;
    else if (name == "code")
        r.kind = RoundKind::Code;
    const auto date = m.find("dailyDate");
    const bool dated = date != m.end() && date->second.kind != Value::Kind::Null;
    // A date belongs to daily games alone; on the other known kinds it must be absent or null.
    if (name != "daily")
        return !dated;
    if (!dated || date->second.kind != Value::Kind::String)
        return false;
    r.dailyDate = ParseCalendarDate(date->second.text);
    return r.dailyDate.has_value();
}

// The game's difficulty, when the line holds a step of the scale and a
// percentage; anything else leaves it to be worked out again.
std::optional<RoundDifficulty> ReadDifficulty(const Members &m)
{
    int64_t step = 0;
    int64_t percent = 0;
    // Both fields or neither: a step without its percentage is dropped, and the line itself is
    // still accepted.
    if (!Integer(m, "difficulty", 1, kDifficultySteps, step) || !Integer(m, "harderThan", 0, 100, percent))
        return std::nullopt;
    return RoundDifficulty{static_cast<int32_t>(step), static_cast<int32_t>(percent)};
}

// The names come with their quotes, ready to append. ReadVersion2Fields compares against the same
// names, so a new kind has to be added in both places.
const char *KindName(RoundKind kind)
{
    switch (kind) {
    case RoundKind::Dealt:
        break;
    case RoundKind::Manual:
        return "\"manual\"";
    case RoundKind::Daily:
        return "\"daily\"";
    case RoundKind::Code:
        return "\"code\"";
    }
    return "\"dealt\"";
}

} // namespace

std::string UtcIsoTime(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    // Fills the caller's own buffer, where gmtime would use a static one shared between threads.
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// Builds one JSON object without a line end. Line breaks inside strings are escaped by
// AppendQuoted, so a record stays on one line.
std::string FormatRecordLine(const RoundRecord &r)
{
    // ParseRecordLine does not look at "v"; it goes by the fields that are present.
    std::string out = "{\"v\":3,\"time\":";
    AppendQuoted(out, r.time);
    out += ",\"kind\":";
    out += KindName(r.kind);
    // Written whenever it is set, while the reader accepts a date only with the daily kind and
    // demands one there. A record reads back only if it has a date exactly when it is a daily
    // game.
    if (r.dailyDate)
        out += ",\"dailyDate\":\"" + FormatCalendarDate(*r.dailyDate) + "\"";
    out += std::string(",\"practice\":") + (r.practice ? "true" : "false");
    out += ",\"code\":";
    if (r.code.empty())
        out += "null";
    else
        AppendQuoted(out, r.code);
    out += ",\"numbers\":";
    AppendNumbers(out, r.numbers);
    out += ",\"target\":" + std::to_string(r.target);
    // Derived from the kind, so the two fields agree as the reader requires.
    out += std::string(",\"manual\":") + (r.kind == RoundKind::Manual ? "true" : "false");
    out += ",\"timeAllowed\":" + std::to_string(r.timeAllowed);
    out += ",\"secondsUsed\":" + std::to_string(r.secondsUsed);
    if (r.answer) {
        out += ",\"answer\":";
        AppendQuoted(out, r.answer->expression);
        out += ",\"value\":" + std::to_string(r.answer->value);
        out += ",\"distance\":" + std::to_string(r.answer->distance);
    } else {
        // Without an answer the reader wants all three present as null, and "points" at 0.
        out += ",\"answer\":null,\"value\":null,\"distance\":null";
    }
    out += ",\"points\":" + std::to_string(r.points);
    if (r.unfinished)
        out += ",\"unfinished\":true";
    out += std::string(",\"reachable\":") + (r.reachable ? "true" : "false");
    out += ",\"nearest\":";
    AppendNumbers(out, r.nearest);
    if (r.difficulty) {
        out += ",\"difficulty\":" + std::to_string(r.difficulty->step);
        out += ",\"harderThan\":" + std::to_string(r.difficulty->harderThanPercent);
    }
    out += '}';
    return out;
}

// All or nothing: a required field that is missing, of the wrong kind or out of range gives no
// record, while unknown fields are ignored.
std::optional<RoundRecord> ParseRecordLine(std::string_view line)
{
    Members m;
    if (!Parser(line).Object(m))
        return std::nullopt;
    RoundRecord r;
    const Value *time = Find(m, "time", Value::Kind::String);
    const Value *numbers = Find(m, "numbers", Value::Kind::Array);
    const Value *nearest = Find(m, "nearest", Value::Kind::Array);
    // The counts are checked before the loop below indexes six items; "nearest" holds one or two
    // numbers.
    if (!time || !numbers || numbers->items.size() != 6 || !nearest || nearest->items.empty() ||
        nearest->items.size() > 2)
        return std::nullopt;
    r.time = time->text;
    for (size_t k = 0; k < 6; ++k) {
        const Value &n = numbers->items[k];
        if (n.kind != Value::Kind::Number || !n.whole || n.integer < 1 || n.integer > INT32_MAX)
            return std::nullopt;
        r.numbers[k] = static_cast<int32_t>(n.integer);
    }
    for (const Value &n : nearest->items) {
        if (n.kind != Value::Kind::Number || !n.whole)
            return std::nullopt;
        r.nearest.push_back(n.integer);
    }
    bool manual = false;
    if (!Int32(m, "target", 1, r.target) || !Boolean(m, "manual", manual) ||
        !Int32(m, "timeAllowed", 0, r.timeAllowed) || !Int32(m, "secondsUsed", 0, r.secondsUsed) ||
        !Int32(m, "points", 0, r.points) || !Boolean(m, "reachable", r.reachable))
        return std::nullopt;

    // An answer that is not a string lands in the branch below, which accepts only null.
    if (const Value *answer = Find(m, "answer", Value::Kind::String)) {
        PlayerAnswer a;
        a.expression = answer->text;
        // The full int64 range means any whole number will do; only the distance must not be
        // negative.
        if (!Integer(m, "value", INT64_MIN, INT64_MAX, a.value) ||
            !Integer(m, "distance", 0, INT64_MAX, a.distance))
            return std::nullopt;
        r.answer = std::move(a);
    } else if (!IsNull(m, "answer") || !IsNull(m, "value") || !IsNull(m, "distance") || r.points != 0) {
        return std::nullopt;
    }
    r.difficulty = ReadDifficulty(m);
    return ReadVersion2Fields(m, manual, r) ? std::optional<RoundRecord>(std::move(r)) : std::nullopt;
}

bool DailyGamePlayed(const std::vector<RoundRecord> &rounds, const CalendarDate &date)
{
    // An unset dailyDate equals no date, so games of other kinds never match.
    return std::any_of(rounds.begin(), rounds.end(),
                       [&](const RoundRecord &r) { return r.counts() && r.dailyDate == date; });
}

bool CodePlayed(const std::vector<RoundRecord> &rounds, std::string_view code)
{
    // Records without a code hold an empty string, so an empty `code` would match them all. Unlike
    // DailyGamePlayed, this does not ask counts().
    return !code.empty() &&
           std::any_of(rounds.begin(), rounds.end(), [&](const RoundRecord &r) { return r.code == code; });
}

} // namespace records
