// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/roundrecorder.h"

#include "records/roundstore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

namespace records {

// Turns each round handed over into a background task that completes it, appends it to the rounds
// file and notes any failure. Each task first waits for the one before it, so waiting for the
// newest waits for them all. Questions about earlier rounds drain that chain, then read the file
// afresh.
RoundRecorder::RoundRecorder(std::string path) : path_(std::move(path))
{
}

RoundRecorder::~RoundRecorder()
{
    flush();
}

void RoundRecorder::setPath(std::string path)
{
    flush();
    path_ = std::move(path);
}

void RoundRecorder::flush()
{
    // A default-made future is not valid and must not be waited on: that is the state before the
    // first round.
    if (last_.valid())
        last_.wait();
}

void RoundRecorder::record(RoundRecord round, std::function<void(RoundRecord &)> complete)
{
    if (path_.empty())
        return;
    // Stamped on the caller's thread, so time spent queued behind earlier writes does not shift
    // it.
    if (round.time.empty())
        round.time = UtcIsoTime(std::chrono::system_clock::now());
    // Each round waits for the one before, so the file keeps their order.
    std::shared_future<void> before = last_;
    // The task holds copies and shared pointers, not this object. Its copy of the earlier future
    // also keeps replacing last_ from blocking here, as dropping the last reference to a
    // std::async state would.
    last_ = std::async(std::launch::async, [path = path_, round = std::move(round),
                                            complete = std::move(complete), before,
                                            unfinished = unfinishedLine_, outcome = outcome_]() mutable {
                if (before.valid())
                    before.wait();
                std::string problem;
                platform::FileProblem why;
                try {
                    if (complete)
                        complete(round);
                    // The settled round takes the place of its unfinished
                    // line; any other round leaves that line as it is.
                    std::string replacing;
                    if (!round.unfinished && !unfinished->empty()) {
                        const std::optional<RoundRecord> started = ParseRecordLine(*unfinished);
                        if (started && started->dailyDate == round.dailyDate && started->code == round.code &&
                            started->numbers == round.numbers && started->target == round.target)
                            replacing = std::exchange(*unfinished, {});
                    }
                    problem = AppendRound(path, round, kMaxRoundsFileSize, replacing, &why);
                    // Remembered only once written, and in the same format, because AppendRound
                    // finds the line to replace by its exact text.
                    if (round.unfinished && problem.empty())
                        *unfinished = FormatRecordLine(round);
                } catch (const std::exception &e) {
                    problem = e.what();
                    // AppendRound fills in why only when it returns a problem, so a throw, even
                    // one from complete, needs its own; ENOMEM stands for any exception.
                    why = platform::FileProblem{.kind = platform::FileProblem::Kind::System,
                                                .path = path,
                                                .target = path,
                                                .error = ENOMEM};
                }
                {
                    std::lock_guard lock(outcome->mutex);
                    // A successful write clears an earlier failure.
                    outcome->problem = problem.empty() ? std::nullopt : std::optional(why);
                }
                if (!problem.empty())
                    std::fprintf(stderr, "tarrowin: this round was not recorded: %s\n", problem.c_str());
            }).share();
}

bool RoundRecorder::writing() const
{
    // A zero wait only polls.
    return last_.valid() && last_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<platform::FileProblem> RoundRecorder::lastProblem() const
{
    std::lock_guard lock(outcome_->mutex);
    return outcome_->problem;
}

std::vector<RoundRecord> RoundRecorder::roundsSoFar()
{
    flush();
    if (path_.empty())
        return {};
    // A missing or unusable file gives no rounds, so it reads as nothing played.
    return ReadRounds(path_).rounds;
}

bool RoundRecorder::dailyPlayed(const CalendarDate &date)
{
    return DailyGamePlayed(roundsSoFar(), date);
}

bool RoundRecorder::codePlayed(const std::string &code)
{
    return CodePlayed(roundsSoFar(), code);
}

} // namespace records
