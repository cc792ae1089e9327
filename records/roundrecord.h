// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One finished round as the record of rounds keeps it, and its line in the
// rounds file: one JSON object per line (JSON Lines), for example
//
//   {"v":3,"time":"2025-06-01T14:22:05Z","kind":"daily",
//    "dailyDate":"2025-06-01","practice":false,"code":"TW-AY645B",
//    "numbers":[25,10,9,6,3,1],"target":529,"manual":false,
//    "timeAllowed":45,"secondsUsed":38,"answer":"25x(10+9+3-1)+6",
//    "value":531,"distance":2,"points":7,"reachable":true,"nearest":[529],
//    "difficulty":3,"harderThan":47}
//
// (on one line). A round that ended without an answer has "answer", "value"
// and "distance" null and 0 points. "nearest" holds the value nearest the
// target that the numbers can reach (the target itself when reachable), or
// the two values when one below and one above are equally near.
//
// Version 2 added "kind" ("dealt", "manual" or "daily"), "dailyDate" (the
// date of the daily game, daily rounds only), "practice" (a later attempt at
// a daily game, or a game code played again: not counted) and "code" (the
// round's game code, or null). Version 3 writes the kind "code" for a round
// played from a game code, which version 2 wrote as "dealt" (and which
// version 2 reads as "manual" says, as a dealt round). "manual" is still
// written, so that version 1 reads these lines too. In a line without a
// kind (version 1) the kind is what "manual" says, the round is no practice
// and its code is not known. A line whose kind contradicts "manual", or a
// daily round without its date, holds no record; a kind this version does
// not know reads as "manual" says.
//
// Version 3 also adds "unfinished": true, on the line written when today's
// game's clock starts (see RoundRecord::unfinished); settled lines leave it
// out. And it adds the game's difficulty, "difficulty" (its step on the
// scale, 1 gentle to 5 fiendish) with "harderThan" (the share of all games,
// in percent, that are easier). Lines written before the record kept it have
// neither; the two are read together, and a pair that is not a step and a
// percentage reads as not known, to be worked out again from the numbers and
// the target (the round itself is kept).
//
// Reading is tolerant of what a later version may add: fields it does not
// know are ignored, whatever their values. A line misses out only when a
// field it knows is absent (of those version 1 has) or of the wrong kind, or
// the line is no JSON object.

#include "base/calendardate.h"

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

enum class RoundKind {
    Dealt,  // six tiles picked off a dealt board
    Manual, // the manual setup's six numbers and target; its answers are listed at once
    Daily,  // today's game: the day's six numbers, the roll ending on the day's target
    Code,   // the round of a game code, played as the daily game is
};

// The steps of the scale of difficulty (solver/rating.h), 1 to this.
inline constexpr int kDifficultySteps = 5;

// How hard a round's game is, as the complete search rates it.
struct RoundDifficulty
{
    int32_t step = 1;              // 1 (gentle) to kDifficultySteps (fiendish)
    int32_t harderThanPercent = 0; // 0 to 100: the share of all games that are easier

    bool operator==(const RoundDifficulty &) const = default;
};

struct RoundRecord
{
    std::string time; // UTC, ISO 8601: "2025-06-01T14:22:05Z"
    std::array<int32_t, 6> numbers{};
    int32_t target = 0;
    RoundKind kind = RoundKind::Dealt;
    int32_t timeAllowed = 0;
    int32_t secondsUsed = 0;            // when STOP was pressed, or the whole time
    std::optional<PlayerAnswer> answer; // nothing: the round ended without one
    int32_t points = 0;
    bool reachable = false;       // the target can be reached exactly
    std::vector<int64_t> nearest; // one value, or two equally near
    // Not known in lines written before the record kept it, until worked out.
    std::optional<RoundDifficulty> difficulty;
    // A daily round's date of the daily game it played, which may be the
    // day before the round's time when it was played across midnight; only
    // a daily round has one.
    std::optional<CalendarDate> dailyDate;
    bool practice = false; // a later attempt at a daily game or a code: kept, not counted
    std::string code;      // the round's game code; empty when not known
    // Written when today's game's clock started, so that the attempt counts
    // even if the game is killed before it settles; the settled round's line
    // takes its place. A line still unfinished is a round without an answer.
    bool unfinished = false;

    // Whether the statistics count the round: manual setups, whose answers
    // are listed at once, and practice rounds do not count.
    bool counts() const { return kind != RoundKind::Manual && !practice; }

    bool operator==(const RoundRecord &) const = default;
};

// A time as the record writes it, to the second.
std::string UtcIsoTime(std::chrono::system_clock::time_point when);

// The record's line, without the line feed.
std::string FormatRecordLine(const RoundRecord &record);

// The record a line holds; nothing when it holds none (see above).
std::optional<RoundRecord> ParseRecordLine(std::string_view line);

// Whether the daily game of date has been played already: a counted daily
// round of that date is among rounds. A later attempt is practice.
bool DailyGamePlayed(const std::vector<RoundRecord> &rounds, const CalendarDate &date);

// Whether a round of this game code, of any kind, is among rounds: the
// player has seen it, and playing it again is practice.
bool CodePlayed(const std::vector<RoundRecord> &rounds, std::string_view code);

} // namespace records
