// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One answer search on a worker thread of its own. The worker hands its
// progress, its answers and its end to a queue that the owner drains with
// take(); a stop request is the worker's stop token, which the search reads
// at its check points. Destroying the run asks it to stop and waits for the
// worker.

#include "solver/solver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class SearchRun
{
public:
    // Called on the worker at every progress check point with the count, after
    // the count is queued; it may block. Tests hold a search at a known point
    // with it.
    using Gate = std::function<void(int32_t combinationCount)>;

    // Searches for `target` among `numbers` (largest first); `known` are the
    // answers already listed, which are kept and not listed again.
    SearchRun(const std::array<int32_t, 6> &numbers, int32_t target, const std::vector<std::string> &known,
              Gate gate = {});
    ~SearchRun();
    SearchRun(const SearchRun &) = delete;
    SearchRun &operator=(const SearchRun &) = delete;

    void requestStop() { worker_.request_stop(); }

    // What the worker produced since the last take.
    struct Update
    {
        std::optional<int32_t> progress;            // the latest combination count shown
        std::vector<std::string> answers;           // new answers, in the order found
        std::optional<solver::SearchReport> report; // set once the search has ended
    };
    Update take();

private:
    class Host;
    void run(std::stop_token stop, std::array<int32_t, 6> numbers, int32_t target,
             std::vector<std::string> known);

    Gate gate_;
    std::mutex mutex_;
    Update pending_; // guarded by mutex_
    std::jthread worker_;
};
