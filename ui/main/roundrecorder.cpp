// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/roundrecorder.h"

#include "records/roundstore.h"
#include "solver/complete.h"

#include <cstdio>
#include <exception>
#include <utility>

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
    // Each task waits for the one before it, so waiting for the last covers the whole chain.
    // Before the first round the future is not valid and there is nothing to wait for.
    if (last_.valid())
        last_.wait();
}

records::RoundRecord RecordOf(const FinishedRound &round, std::chrono::system_clock::time_point when)
{
    records::RoundRecord r;
    r.time = records::UtcIsoTime(when);
    r.numbers = round.numbers;
    r.target = round.target;
    r.manual = round.manual;
    r.dailyDate = round.dailyDate;
    r.practice = round.practice;
    r.code = round.code;
    r.timeAllowed = round.timeAllowed;
    r.secondsUsed = round.secondsUsed;
    if (round.answer) {
        r.answer = records::PlayerAnswer{*round.answer, round.score.value, round.score.distance};
        r.points = round.score.points;
    }
    const solver::CompleteResult best = solver::SolveComplete(round.numbers, round.target);
    r.reachable = !best.answers.empty();
    // A reachable target goes in first as its own nearest value; values from the search follow it.
    if (r.reachable)
        r.nearest = {round.target};
    for (const solver::NearestValue &v : best.nearest)
        r.nearest.push_back(v.value);
    return r;
}

void RoundRecorder::record(const FinishedRound &round)
{
    if (path_.empty())
        return;
    // Taken on the caller's thread, since the task may wait behind earlier rounds before it builds
    // the record.
    const auto when = std::chrono::system_clock::now();
    // Each round waits for the one before, so the file keeps their order.
    std::shared_future<void> before = last_;
    // The task holds copies of the path and the round. Its copy of `before` also keeps the old
    // state alive, so replacing last_ does not block here.
    last_ = std::async(std::launch::async, [path = path_, round, when, before] {
                if (before.valid())
                    before.wait();
                std::string problem;
                try {
                    problem = records::AppendRound(path, RecordOf(round, when));
                } catch (const std::exception &e) {
                    // An exception left in the future would go unseen, since flush() waits but
                    // does not call get().
                    problem = e.what();
                }
                if (!problem.empty())
                    std::fprintf(stderr, "tarrowin: this round was not recorded: %s\n", problem.c_str());
            }).share();
}
