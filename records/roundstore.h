// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of rounds: one line per finished round (see roundrecord.h) in
// rounds.jsonl in the player's data folder, which the game passes in
// ($XDG_DATA_HOME/tarrowin, ~/.local/share/tarrowin by default).
//
// The file is handled as carefully as the settings file, with the same
// checks and messages (platform/safefile.h): only a regular file of at most
// the cap is read or written; a link is followed to the file it finally
// names and stays a link; anything else in its place (a folder, a pipe, a
// device, a link loop, a larger file) is reported and left untouched.
//
// An append takes the store's lock (rounds.jsonl.lock beside the file),
// writes the line with one call and fsyncs it, so two running games never
// interleave or lose a record. When the line would take the file past the
// cap, the oldest lines are dropped, down to three quarters of the cap so
// that this is rare, and the file is replaced atomically; that is the only
// way a line ever leaves the file. Lines the program cannot read are kept
// and counted. A last line without its line feed is what a writer killed in
// mid-write leaves: it is skipped when it does not read, reported once on
// standard error, and the next append starts on a line of its own.

#include "platform/safefile.h"
#include "records/roundrecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// The largest rounds file read or written: about 14000 rounds.
inline constexpr std::size_t kMaxRoundsFileSize = std::size_t{4} << 20;

// rounds.jsonl in folder.
std::string RoundsFilePath(const std::string &dataFolder);

// What a reading of the rounds file found.
struct RoundsReading
{
    enum class State { Read, Missing, Unusable };
    State state = State::Missing;
    std::string problem;             // Unusable: one line naming the file and why, in English
    platform::FileProblem why;       // Unusable: the same as a kind with its values
    std::vector<RoundRecord> rounds; // in the order played
    int skippedLines = 0;            // complete lines that hold no record
    bool tornLastLine = false;       // an unfinished last line was skipped
};

// Reads the file at path (an absolute path). Never changes it.
RoundsReading ReadRounds(const std::string &path, std::size_t cap = kMaxRoundsFileSize);

// Appends a record to the file at path, creating it and its folder when
// missing. Empty on success; otherwise one line saying why nothing was
// written. `replacing`, when given, is the line (without its line feed) of
// the unfinished record this one settles: where the file holds it, the
// record takes its place (the file is replaced atomically), and is
// appended where it does not. `why`, when given, gets the problem as a kind
// with its values, for a window to word.
std::string AppendRound(const std::string &path, const RoundRecord &record,
                        std::size_t cap = kMaxRoundsFileSize, std::string_view replacing = {},
                        platform::FileProblem *why = nullptr);

// Moves the file at path aside (the link itself when it is one) to a new
// name beside it, "rounds.jsonl.backup-20250601T142205Z", never replacing a
// file, and returns that name; on failure nothing, with the reason in
// problem (one line in English) and, when given, in why (its kind and
// values). The next append starts a new file.
std::optional<std::string> MoveRoundsAside(const std::string &path, std::string &problem,
                                           platform::FileProblem *why = nullptr);

} // namespace records
