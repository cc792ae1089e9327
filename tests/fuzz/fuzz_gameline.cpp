// SPDX-License-Identifier: GPL-3.0-or-later
// One line of tarrowin-solve's batch input, against a plain reference
// reading of the same line: the same lines are skipped, taken as games (with
// the same numbers, largest first, and target) or turned down (naming the
// first field that is wrong, in a message of bounded length); a game written
// back as a line reads back the same.

#include "app/tarrowin-solve/gameline.h"
#include "tests/fuzz/check.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using solvecli::Game;
using solvecli::LineKind;

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (IsSeparator(c)) {
            if (!field.empty())
                fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty())
        fields.push_back(field);
    return fields;
}

// The value of a field of decimal digits if it is in [1, largest].
std::optional<int64_t> Whole(const std::string &field, int64_t largest)
{
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    for (char c : field) {
        value = value * 10 + (c - '0');
        if (value > largest)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return value;
}

struct Expected
{
    LineKind kind = LineKind::Skip;
    Game game;
    std::string errorStart;
};

Expected Reference(std::string_view line)
{
    Expected e;
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || fields.front().front() == '#')
        return e;
    e.kind = LineKind::Error;
    if (fields.size() != 7) {
        e.errorStart = "expected six numbers and a target, got " + std::to_string(fields.size());
        return e;
    }
    for (std::size_t k = 0; k < 7; ++k) {
        const bool target = k == 6;
        const auto value = Whole(fields[k], target ? solvecli::kLargestTarget : solvecli::kLargestNumber);
        if (!value) {
            e.errorStart = target ? "the target is " : "number " + std::to_string(k + 1) + " is ";
            return e;
        }
        (target ? e.game.target : e.game.numbers[k]) = static_cast<int32_t>(*value);
    }
    std::sort(e.game.numbers.begin(), e.game.numbers.begin() + 6, std::greater<>());
    e.kind = LineKind::Game;
    return e;
}

bool SameGame(const Game &a, const Game &b)
{
    return a.numbers == b.numbers && a.target == b.target;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char *>(data), size);
    Game game;
    std::string error;
    const LineKind kind = solvecli::ParseGameLine(line, game, error);
    const Expected expected = Reference(line);
    FUZZ_CHECK(kind == expected.kind, "line \"%s\": kind %d, the reference says %d",
               fuzz::Printable(line).c_str(), static_cast<int>(kind), static_cast<int>(expected.kind));
    if (kind == LineKind::Error) {
        FUZZ_CHECK(error.starts_with(expected.errorStart),
                   "line \"%s\": the message \"%s\" should start \"%s\"", fuzz::Printable(line).c_str(),
                   fuzz::Printable(error).c_str(), expected.errorStart.c_str());
        // A field is quoted by at most its first characters, however long.
        FUZZ_CHECK(error.size() < 160, "a message of %zu characters", error.size());
    }
    if (kind != LineKind::Game)
        return 0;
    FUZZ_CHECK(SameGame(game, expected.game), "line \"%s\": another game than the reference's",
               fuzz::Printable(line).c_str());
    std::string again;
    for (int k = 0; k < 6; ++k)
        again += std::to_string(game.numbers[k]) + ' ';
    again += std::to_string(game.target);
    Game reread;
    FUZZ_CHECK(solvecli::ParseGameLine(again, reread, error) == LineKind::Game && SameGame(reread, game),
               "the game written back as \"%s\" reads differently", again.c_str());
    return 0;
}
