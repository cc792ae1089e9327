// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/answerlist.h"

namespace solver {

// The set decides whether a text is new; only then does the list record it.
bool AnswerList::Contains(std::string_view text) const
{
    return known_.find(text) != known_.end();
}

bool AnswerList::Append(std::string text)
{
    if (!known_.insert(text).second) {
        return false;
    }
    // The insert above copied text, so it can be moved here.
    entries_.push_back(std::move(text));
    return true;
}

void AnswerList::Clear()
{
    entries_.clear();
    known_.clear();
}

} // namespace solver
