// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace solver {

// The answers of a search in the order they were first found, each once.
// Texts are compared exactly (case and all); the lookup goes through a hash
// set kept beside the list, since a heavy game finds thousands of answers
// and tens of thousands of repeats.
class AnswerList
{
public:
    bool Contains(std::string_view text) const;

    // Appends text unless it is already listed; true when it was appended.
    bool Append(std::string text);

    std::size_t Count() const { return entries_.size(); }
    const std::vector<std::string> &Entries() const { return entries_; }
    void Clear();

private:
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<std::string> entries_;
    std::unordered_set<std::string, Hash, std::equal_to<>> known_;
};

} // namespace solver
