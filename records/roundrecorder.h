// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of rounds as the game uses it: each finished round handed over
// and kept in the rounds file, and the questions the game asks of what was
// played before (today's game, a game code).

#include "base/calendardate.h"
#include "platform/safefile.h"
#include "records/roundrecord.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace records {

// What the game needs of the record of rounds.
class RoundLog
{
public:
    virtual ~RoundLog() = default;
    // Keeps a finished round. `complete`, when given, fills in what takes a
    // search to know (whether the target could be reached, ...) before the
    // round is written, off the caller's thread. A round without its time
    // gets the moment it was handed over. An unfinished round (today's game
    // whose clock has started) is kept as it stands until the same round,
    // settled, takes its place.
    virtual void record(RoundRecord round, std::function<void(RoundRecord &)> complete = {}) = 0;
    // Whether the daily game of `date` was played already (a counted daily
    // round of it is kept), and whether a round of `code` was.
    virtual bool dailyPlayed(const CalendarDate &date) = 0;
    virtual bool codePlayed(const std::string &code) = 0;
    // Whether rounds handed over are still being written, and why the last
    // one written could not be kept (nothing when it was).
    virtual bool writing() const { return false; }
    virtual std::optional<platform::FileProblem> lastProblem() const { return std::nullopt; }
};

// The record of rounds in a rounds file (roundstore.h). Each round is
// completed and appended on a worker thread, one after the other, so that
// the file's lock and its fsync never hold up the window. A round that
// cannot be written is reported on standard error; the game goes on.
class RoundRecorder : public RoundLog
{
public:
    // path: the rounds file; empty records nothing (and nothing was played
    // before).
    explicit RoundRecorder(std::string path = {});
    // Waits for the rounds still being written.
    ~RoundRecorder() override;
    RoundRecorder(const RoundRecorder &) = delete;
    RoundRecorder &operator=(const RoundRecorder &) = delete;

    void setPath(std::string path);
    const std::string &path() const { return path_; }

    void record(RoundRecord round, std::function<void(RoundRecord &)> complete = {}) override;
    // Read from the file, once the rounds handed over so far are in it.
    bool dailyPlayed(const CalendarDate &date) override;
    bool codePlayed(const std::string &code) override;

    // Waits until every round handed over so far is written (or failed).
    void flush();
    bool writing() const override;
    std::optional<platform::FileProblem> lastProblem() const override;

private:
    std::vector<RoundRecord> roundsSoFar();

    std::string path_;
    std::shared_future<void> last_;
    // The line of the unfinished round written last, which its settled
    // round replaces. Only the writing worker touches it, one after the
    // other.
    std::shared_ptr<std::string> unfinishedLine_ = std::make_shared<std::string>();
    // The last write's problem, set on the worker.
    struct Outcome
    {
        std::mutex mutex;
        std::optional<platform::FileProblem> problem; // guarded by mutex
    };
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

} // namespace records
