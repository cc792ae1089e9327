// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "solver/answerlist.h"

namespace solver {

// What the search needs from the program around it. The game's worker
// (core/searchrun.h) queues the progress and the answers for the window; the
// command-line tool and the tests do without a window. Stopping is not the
// host's business: the search is handed a stop token of its own.
//
// The search calls the host only at its check points and when it finds an
// answer, never once per combination.
class SearchHost
{
public:
    virtual ~SearchHost() = default;

    // The running count, to be shown as ProgressText(combinationCount).
    virtual void ShowProgress(int32_t combinationCount) = 0;

    // A check point, after the progress (if any) was shown: where a stop
    // takes effect. A stop requested by the time this returns ends the
    // search here.
    virtual void CheckPoint() {}

    // The answer list: exact, case-sensitive lookup; append at the end.
    virtual bool HasAnswer(const std::string &text) const = 0;
    virtual void AppendAnswer(const std::string &text) = 0;
    virtual std::size_t AnswerCount() const = 0;
};

// A host without a window: answers go to an AnswerList, progress and check
// points do nothing.
class HeadlessHost : public SearchHost
{
public:
    void ShowProgress(int32_t) override {}
    bool HasAnswer(const std::string &text) const override { return answers_.Contains(text); }
    void AppendAnswer(const std::string &text) override { answers_.Append(text); }
    std::size_t AnswerCount() const override { return answers_.Count(); }

    const AnswerList &Answers() const { return answers_; }

private:
    AnswerList answers_;
};

} // namespace solver
