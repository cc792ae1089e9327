// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain model of the complete search for the tests: it builds every
// expression tree over every subset of a few numbers, brings each to its
// normal form by flattening chains of + and - and of x and / and sorting
// their members, and keeps the forms without a part that does nothing. It
// shares no code with the search, which builds only what reaches the target.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

struct Form;
using FormPtr = std::shared_ptr<const Form>;

// A number, or a sum ('s') or product ('p') of parts, each direct (added,
// multiplied) or inverse (subtracted, divided by).
struct Form
{
    int64_t value = 0;
    char kind = 'n';
    std::vector<std::pair<bool, FormPtr>> parts;
    std::string text; // as the search writes it, outer brackets included
};

FormPtr Number(int64_t n);

// a op b in normal form (op one of + - x /); nothing when the operation is
// not allowed (a result that is not a positive whole number).
FormPtr Apply(const FormPtr &a, const FormPtr &b, char op);

// True when some node has a factor equal to 1, or direct and inverse parts
// that cancel (equal totals; equal products with other factors left over).
bool Padded(const Form &form);

// Reads an answer as printed (the game's search or the complete one):
// numbers, operators + - x /, every operation but the outermost in
// brackets. Nothing when the text does not read or an intermediate result
// is not a positive whole number.
FormPtr Parse(std::string_view text);

// The text of an answer: outer brackets dropped.
std::string AnswerText(const Form &form);

// For every value some subset of numbers reaches, the answer texts of the
// forms that are not padded.
std::map<int64_t, std::set<std::string>> AllAnswers(const std::vector<int32_t> &numbers);

} // namespace reference
