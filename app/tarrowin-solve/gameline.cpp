// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-solve/gameline.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "base/utf8.h"

namespace solvecli {
namespace {

// Turns untrusted text into games and into messages fit for a terminal. A batch line is split into
// fields, the fields are parsed one by one with range checks, and the first failure ends the parse
// with its reason in error. Field text quoted in those reasons goes through the same
// character-by-character filter that Visible uses.
constexpr std::size_t kQuotedLength = 24;

// Appends the character of text at `at` as Visible shows it; returns its
// length in bytes.
std::size_t AppendVisible(std::string &out, std::string_view text, std::size_t at)
{
    const auto [cp, size] = ReadUtf8(text, at);
    // A real U+FFFD takes three bytes in UTF-8, so size 1 marks a bad byte and the genuine
    // character is kept.
    const bool malformed = cp == 0xfffd && size == 1;
    if (malformed || cp < 0x20 || (cp >= 0x7f && cp <= 0x9f)) {
        out += '?';
    } else {
        out.append(text.substr(at, size));
    }
    return size;
}

} // namespace

std::string Visible(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        at += AppendVisible(out, text, at);
    }
    return out;
}

std::string Quoted(std::string_view field)
{
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    // Counts characters, not bytes, so the cut falls between characters; a field of exactly 24
    // comes back whole.
    for (; at < field.size() && characters < kQuotedLength; ++characters) {
        at += AppendVisible(out, field, at);
    }
    if (at == field.size()) {
        return out;
    }
    // Goes on counting from 24 without copying: a field of 30 characters ends in "... (30
    // characters)".
    for (; at < field.size(); ++characters) {
        at += ReadUtf8(field, at).second;
    }
    return out + "... (" + std::to_string(characters) + " characters)";
}

std::optional<int64_t> ParseWhole(std::string_view field, const std::string &what, const std::string &range,
                                  int64_t largest, std::string &error)
{
    int64_t value = 0;
    const char *end = field.data() + field.size();
    const auto [stop, ec] = std::from_chars(field.data(), end, value);
    // Digits too many for 64 bits are still a number, so the message gives the allowed range.
    if (ec == std::errc::result_out_of_range) {
        error = what + " is " + Quoted(field) + range;
        return std::nullopt;
    }
    // from_chars accepts no leading blank or '+' and stops at the first non-digit: "12a" leaves
    // stop short of end, and an empty field sets ec. "-5" parses and fails the range check below.
    if (ec != std::errc() || stop != end) {
        error = what + " is \"" + Quoted(field) + "\", not a whole number";
        return std::nullopt;
    }
    if (value < 1 || value > largest) {
        error = what + " is " + Quoted(field) + range;
        return std::nullopt;
    }
    return value;
}

std::optional<Game> ParseGame(const std::vector<std::string_view> &fields, std::string &error)
{
    // Checked first, as the loop below indexes seven fields.
    if (fields.size() != 7) {
        error = "expected six numbers and a target, got " + std::to_string(fields.size()) +
                (fields.size() == 1 ? " value" : " values");
        return std::nullopt;
    }
    Game game;
    for (std::size_t k = 0; k < 7; ++k) {
        const bool isTarget = k == 6;
        const std::string what = isTarget ? "the target" : "number " + std::to_string(k + 1);
        const std::string range = isTarget ? "; the target must be 1 to " + std::to_string(kLargestTarget)
                                           : "; numbers must be 1 to " + std::to_string(kLargestNumber);
        // Both limits fit in int32_t, so the narrowing cast below loses nothing.
        const std::optional<int64_t> value =
            ParseWhole(fields[k], what, range, isTarget ? kLargestTarget : kLargestNumber, error);
        if (!value) {
            return std::nullopt;
        }
        (isTarget ? game.target : game.numbers[k]) = static_cast<int32_t>(*value);
    }
    // Largest first, as the game sorts the picked tiles.
    std::sort(game.numbers.begin(), game.numbers.begin() + 6, std::greater<>());
    return game;
}

std::vector<std::string_view> SplitBlanks(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos) {
            break;
        }
        // The last field may have no separator after it; min then turns npos into the end of the
        // line. The fields are views into line, which must outlive them.
        const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
        fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

LineKind ParseGameLine(std::string_view line, Game &game, std::string &error)
{
    const std::vector<std::string_view> fields = SplitBlanks(line);
    // A field is never empty, so front() is valid. Only a '#' that starts the first field makes a
    // comment; a later one is parsed as part of the game.
    if (fields.empty() || fields.front().front() == '#') {
        return LineKind::Skip;
    }
    const std::optional<Game> parsed = ParseGame(fields, error);
    if (!parsed) {
        return LineKind::Error;
    }
    // Assigned only on success, so a skipped or wrong line leaves the caller's game as it was.
    game = *parsed;
    return LineKind::Game;
}

} // namespace solvecli
