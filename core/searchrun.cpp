// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/searchrun.h"

#include "solver/answerlist.h"

// The worker's side: its own copy of the answer list for the search's
// lookups, and the queue for everything the owner shows.
class SearchRun::Host : public solver::SearchHost
{
public:
    Host(SearchRun &run, const std::vector<std::string> &known) : run_(run)
    {
        // Seeding the list makes Append turn down an answer the owner already shows, so it is
        // never queued again.
        for (const std::string &answer : known)
            answers_.Append(answer);
    }

    void ShowProgress(int32_t combinationCount) override
    {
        {
            // The lock ends before the gate runs: a gate that blocks while holding it would also
            // block the owner in take().
            std::lock_guard lock(run_.mutex_);
            run_.pending_.progress = combinationCount;
        }
        if (run_.gate_)
            run_.gate_(combinationCount);
    }

    bool HasAnswer(const std::string &text) const override { return answers_.Contains(text); }

    void AppendAnswer(const std::string &text) override
    {
        // No lock is needed for answers_, which only the worker uses; the queue is shared.
        if (!answers_.Append(text))
            return;
        std::lock_guard lock(run_.mutex_);
        run_.pending_.answers.push_back(text);
    }

    std::size_t AnswerCount() const override { return answers_.Count(); }

private:
    SearchRun &run_;
    solver::AnswerList answers_;
};

// worker_ is declared last, so the mutex and queue exist before the thread starts and outlive its
// join. The lambda copies its arguments because the caller's references may end first.
SearchRun::SearchRun(const std::array<int32_t, 6> &numbers, int32_t target,
                     const std::vector<std::string> &known, Gate gate)
    : gate_(std::move(gate)), worker_([this, numbers, target, known](std::stop_token stop) {
          run(std::move(stop), numbers, target, known);
      })
{
}

// The worker (a jthread) is asked to stop and joined as it goes.
SearchRun::~SearchRun() = default;

void SearchRun::run(std::stop_token stop, std::array<int32_t, 6> numbers, int32_t target,
                    std::vector<std::string> known)
{
    solver::Solver solver;
    Host host(*this, known);
    solver::SearchReport report = solver.SolveTarget(numbers, target, host, std::move(stop));
    // Queued after the search returns, so the update carrying the report is the last with anything
    // in it.
    std::lock_guard lock(mutex_);
    pending_.report = std::move(report);
}

SearchRun::Update SearchRun::take()
{
    std::lock_guard lock(mutex_);
    Update update = std::move(pending_);
    // A moved-from optional still counts as set, so without this reset the next take would report
    // old progress or a second end.
    pending_ = Update{};
    return update;
}
