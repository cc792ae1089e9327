// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/searchrun.h"

#include "solver/answerlist.h"

// The worker's side: its own copy of the answer list for the search's
// lookups, and the queue for everything the owner shows.
class SearchRun::Host : public solver::SearchHost
{
public:
    Host(SearchRun &run, solver::Solver &solver, const std::vector<std::string> &known)
        : run_(run), solver_(solver)
    {
        for (const std::string &answer : known)
            answers_.Append(answer);
    }

    void ShowProgress(int32_t combinationCount) override
    {
        {
            std::lock_guard lock(run_.mutex_);
            run_.pending_.progress = combinationCount;
        }
        if (run_.gate_)
            run_.gate_(combinationCount);
    }

    // The search reads the solver's own running flag right after this
    // returns; a stop asked for on another thread reaches it here.
    void Yield() override
    {
        if (run_.stop_)
            solver_.Stop();
    }

    bool HasAnswer(const std::string &text) const override { return answers_.Contains(text); }

    void AppendAnswer(const std::string &text) override
    {
        if (!answers_.Append(text))
            return;
        std::lock_guard lock(run_.mutex_);
        run_.pending_.answers.push_back(text);
    }

    std::size_t AnswerCount() const override { return answers_.Count(); }

private:
    SearchRun &run_;
    solver::Solver &solver_;
    solver::AnswerList answers_;
};

SearchRun::SearchRun(const std::array<int32_t, 6> &numbers, int32_t target,
                     const std::vector<std::string> &known, Gate gate)
    : gate_(std::move(gate)), worker_(&SearchRun::run, this, numbers, target, known)
{
}

SearchRun::~SearchRun()
{
    requestStop();
    worker_.join();
}

void SearchRun::run(std::array<int32_t, 6> numbers, int32_t target, std::vector<std::string> known)
{
    solver::Solver solver;
    Host host(*this, solver, known);
    solver::SearchReport report = solver.SolveTarget(numbers, target, host);
    std::lock_guard lock(mutex_);
    pending_.report = std::move(report);
}

SearchRun::Update SearchRun::take()
{
    std::lock_guard lock(mutex_);
    Update update = std::move(pending_);
    pending_ = Update{};
    return update;
}
