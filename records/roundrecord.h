// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One finished round as the record of rounds keeps it, and its line in the
// rounds file: one JSON object per line (JSON Lines), for example
//
//   {"v":1,"time":"2025-06-01T14:22:05Z","numbers":[100,75,6,5,3,1],
//    "target":523,"manual":false,"timeAllowed":45,"secondsUsed":38,
//    "answer":"100x5+25","value":525,"distance":2,"points":7,
//    "reachable":true,"nearest":[523]}
//
// (on one line). A round that ended without an answer has "answer", "value"
// and "distance" null and 0 points. "nearest" holds the value nearest the
// target that the numbers can reach (the target itself when reachable), or
// the two values when one below and one above are equally near.
//
// Reading is tolerant of what a later version may add: fields it does not
// know are ignored, whatever their values. A line misses out only when a
// field it knows is absent or of the wrong kind, or the line is no JSON
// object.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

struct PlayerAnswer
{
    std::string expression; // as the player entered it, UTF-8
    int64_t value = 0;
    int64_t distance = 0; // from the target, never negative

    bool operator==(const PlayerAnswer &) const = default;
};

struct RoundRecord
{
    std::string time; // UTC, ISO 8601: "2025-06-01T14:22:05Z"
    std::array<int32_t, 6> numbers{};
    int32_t target = 0;
    bool manual = false; // a manual setup rather than a dealt round
    int32_t timeAllowed = 0;
    int32_t secondsUsed = 0;            // when STOP was pressed, or the whole time
    std::optional<PlayerAnswer> answer; // nothing: the round ended without one
    int32_t points = 0;
    bool reachable = false;       // the target can be reached exactly
    std::vector<int64_t> nearest; // one value, or two equally near

    bool operator==(const RoundRecord &) const = default;
};

// A time as the record writes it, to the second.
std::string UtcIsoTime(std::chrono::system_clock::time_point when);

// The record's line, without the line feed.
std::string FormatRecordLine(const RoundRecord &record);

// The record a line holds; nothing when it holds none (see above).
std::optional<RoundRecord> ParseRecordLine(std::string_view line);

} // namespace records
