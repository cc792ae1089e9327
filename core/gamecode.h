// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Game codes: a short text that holds a round's six numbers and its target,
// such as "TW-W4WD3Z", so that a round can be passed on and played again.
//
// The numbers are board tiles (1 to 10 at most twice each, 25, 50, 75 and
// 100 at most once each); the target is 1 to 999999999.
//
// How a code is made, which must never change (codes are passed around):
//
// - The boards: every multiset of six tiles a board can deal (13243 of
//   them), each written largest first, in increasing order of those six
//   numbers compared one after the other, numbered from 0:
//   board 0 is 3 3 2 2 1 1, board 13242 is 100 75 50 25 10 10.
// - The value: for a target up to 2048, board x 2048 + (target - 1),
//   written as 5 digits in base 31, most significant first (13243 x 2048
//   is below 31^5); for a larger target, board x 2^30 + (target - 2049),
//   written as 9 digits (13243 x 2^30 is below 31^9). Every string of
//   digits reads as one value, so no round has two codes.
// - The alphabet of 31 characters, without look-alikes (no 0, 1, I, L, O):
//   23456789ABCDEFGHJKMNPQRSTUVWXYZ, the character at place k (from 0)
//   standing for the digit k.
// - Then the check digit c: with the digits d1 ... dn, the sum
//   1 x d1 + 2 x d2 + ... + n x dn + (n + 1) x c is a multiple of 31.
//   Since 31 is prime and the weights are 1 to 10, a single character
//   typed wrong, or two neighbours swapped, always breaks this.
// - The code is "TW-" followed by the digits and the check: 6 characters
//   after the dash for targets up to 2048, 10 for larger ones.
//
// Reading is forgiving of case, blanks (also non-breaking spaces) and dashes
// (also the typographic ones) anywhere. It refuses anything else with a
// problem kind and its values, never an English sentence, so the window
// words it through its translation; GameCodeProblemText words it in English
// for the command line. Plain C++, no toolkit.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kGameCodePrefix = "TW-";
inline constexpr int kShortCodeLength = 6; // characters after the prefix
inline constexpr int kLongCodeLength = 10;
inline constexpr int64_t kLargestShortCodeTarget = 2048;
inline constexpr int64_t kLargestCodeTarget = 999999999;

struct CodedRound
{
    std::array<int32_t, 6> numbers{}; // largest first
    int32_t target = 0;

    bool operator==(const CodedRound &) const = default;
};

// Why a text is not a code, or why a round has none.
struct GameCodeProblem
{
    enum class Kind {
        Empty,          // nothing but blanks and dashes
        NoPrefix,       // does not start with TW
        NotInAlphabet,  // character at place is not one a code uses
        TooShort,       // length below kShortCodeLength
        BetweenLengths, // length above kShortCodeLength, below kLongCodeLength
        TooLong,        // length above kLongCodeLength
        CheckFails,     // a character mistyped, or two swapped
        NotABoard,      // numbers no board deals
        TargetOutOfRange,
    };
    Kind kind = Kind::Empty;

    // NotInAlphabet: the character's place in the text, counted in
    // characters from 1, and the character (U+FFFD for a byte that is not
    // UTF-8).
    int place = 0;
    char32_t character = 0;
    // TooShort, BetweenLengths, TooLong: the characters after the prefix,
    // blanks and dashes left out.
    int length = 0;
    // NotABoard, when making a code: a number that is no tile (held 0), or
    // one given more often than the board holds it. When reading a code:
    // the code's board number, past the last board; -1 when making one.
    int32_t number = 0;
    int given = 0;
    int held = 0;
    int32_t boardNumber = -1;
    // TargetOutOfRange: the target asked for, or the code's.
    int64_t target = 0;

    bool operator==(const GameCodeProblem &) const = default;
};

// The code of six numbers (any order) and a target. Nothing, and the reason
// in problem when given, for numbers that are not a board's (NotABoard) or a
// target outside 1 to kLargestCodeTarget (TargetOutOfRange).
std::optional<std::string> MakeGameCode(const std::array<int32_t, 6> &numbers, int64_t target,
                                        GameCodeProblem *problem = nullptr);

struct GameCodeReading
{
    std::optional<CodedRound> round; // the code's round, or nothing
    GameCodeProblem problem;         // when there is no round: why
};

// The round a code holds. Any text is safe to give.
GameCodeReading ReadGameCode(std::string_view text);

// The problem in English, for the command line: "the code is too short: 4
// characters after TW-, where a code has 6 or 10".
std::string GameCodeProblemText(const GameCodeProblem &problem);
