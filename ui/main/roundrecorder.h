// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps each finished round in the rounds file. The record (with what the
// complete search says the numbers can reach) is worked out and appended on
// a worker thread, one round after the other, so that the file's lock and
// its fsync never hold up the window. A round that cannot be written is
// reported on standard error; the game goes on.

#include "core/game.h"
#include "records/roundrecord.h"

#include <chrono>
#include <future>
#include <string>

class RoundRecorder
{
public:
    // path: the rounds file; empty records nothing.
    explicit RoundRecorder(std::string path = {});
    // Waits for the rounds still being written.
    ~RoundRecorder();
    RoundRecorder(const RoundRecorder &) = delete;
    RoundRecorder &operator=(const RoundRecorder &) = delete;

    void setPath(std::string path);
    const std::string &path() const { return path_; }

    void record(const FinishedRound &round);
    // Waits until every round handed over so far is written (or failed).
    void flush();

private:
    std::string path_;
    std::shared_future<void> last_;
};

// The record of a round finished at `when`, with the complete search's
// verdict on its numbers and target.
records::RoundRecord RecordOf(const FinishedRound &round, std::chrono::system_clock::time_point when);
