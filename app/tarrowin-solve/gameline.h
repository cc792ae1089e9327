// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The games tarrowin-solve reads: six numbers and a target, as command-line
// arguments or as one line of its batch input. Kept apart from the command
// so the parsing can be checked on any input directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvecli {

inline constexpr int32_t kLargestNumber = 9999;
inline constexpr int32_t kLargestTarget = 2147483647;

struct Game
{
    std::array<int32_t, 7> numbers{}; // slots 0 to 5 largest first, slot 6 unused
    int32_t target = 0;
};

// Text from the command line or from input as a message may show it: each
// control character (U+0000 to U+001F, U+007F to U+009F) and each byte that
// is not part of a well-formed UTF-8 character becomes '?', so nothing read
// can move the terminal's cursor, clear it or retitle it, and nothing is cut
// at a NUL.
std::string Visible(std::string_view text);

// A field as error messages show it: Visible, and only its first 24
// characters with its length in characters when it is longer, so a huge
// field does not flood the terminal. Never cut inside a character.
std::string Quoted(std::string_view field);

// Reads a whole number in [1, largest] from field; on failure returns
// nothing and sets error, naming the field as `what` and ending with range.
std::optional<int64_t> ParseWhole(std::string_view field, const std::string &what, const std::string &range,
                                  int64_t largest, std::string &error);

// Reads a game from seven texts; on failure returns nothing and sets error.
std::optional<Game> ParseGame(const std::vector<std::string_view> &fields, std::string &error);

// The fields of a line, separated by blanks, tabs and carriage returns.
std::vector<std::string_view> SplitBlanks(std::string_view line);

// One line of batch input: nothing to do (blank, or a '#' comment), a game,
// or a line that is not a game (with the reason in error).
enum class LineKind { Skip, Game, Error };
LineKind ParseGameLine(std::string_view line, Game &game, std::string &error);

} // namespace solvecli
