// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/solver/complete_reference.h"

#include <algorithm>

namespace reference {

namespace {

// Builds arithmetic expressions in a normal form, so that two ways of bracketing the same sum or
// product end up with the same text. Apply joins two forms, AddParts flattens chains of the same
// kind into one list of parts, and Write sorts a copy of that list and sets the text, which then
// serves as the form's identity. Parse rebuilds a form from printed text through the same Apply,
// and AllAnswers combines forms over growing subsets and drops those that Padded rejects. Values
// are expected to be 1 or more throughout.
void Write(Form &form)
{
    if (form.kind == 'n') {
        form.text = std::to_string(form.value);
        return;
    }
    std::vector<std::pair<bool, FormPtr>> parts = form.parts;
    // Direct parts come first, so the text adds before it subtracts and multiplies before it
    // divides, and its running result stays a positive whole number. There is at least one direct
    // part, since the left operand of Apply brings one in. Larger values go first, and the text
    // settles ties.
    std::sort(parts.begin(), parts.end(), [](const auto &x, const auto &y) {
        if (x.first != y.first) {
            return !x.first;
        }
        if (x.second->value != y.second->value) {
            return x.second->value > y.second->value;
        }
        return x.second->text < y.second->text;
    });
    const char direct = form.kind == 's' ? '+' : 'x';
    const char inverse = form.kind == 's' ? '-' : '/';
    std::string text = parts[0].second->text;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        text = "(" + text + (parts[k].first ? inverse : direct) + parts[k].second->text + ")";
    }
    form.text = text;
}

// Parts of a nested form of the same kind move up into the list, and invert flips their sense. For
// 10-(5-2) the 5 becomes inverse and the 2 direct, which is written as ((10+2)-5). A form of
// another kind stays whole as a single part.
void AddParts(std::vector<std::pair<bool, FormPtr>> &parts, const FormPtr &f, char kind, bool invert)
{
    if (f->kind == kind) {
        for (const auto &[inverse, part] : f->parts) {
            parts.push_back({inverse != invert, part});
        }
    } else {
        parts.push_back({invert, f});
    }
}

// Recursive descent over text, with pos shared by both methods. Once ok is false the returned
// pointer is null, so callers test ok before they use an operand.
struct Parser
{
    std::string_view text;
    std::size_t pos = 0;
    bool ok = true;

    FormPtr Operand()
    {
        if (pos < text.size() && text[pos] == '(') {
            ++pos;
            FormPtr f = Expression();
            if (pos >= text.size() || text[pos] != ')') {
                ok = false;
                return nullptr;
            }
            ++pos;
            return f;
        }
        int64_t n = 0;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            n = n * 10 + (text[pos++] - '0');
        }
        // No digits at all, or a number 0, counts as a failure; this also catches empty text and a
        // missing operand.
        if (pos == start || n < 1) {
            ok = false;
            return nullptr;
        }
        return Number(n);
    }

    // Reads one operand, or two with one operator between them, and then stops. In 1+2+3 it
    // returns after 1+2, and the second + left over makes Parse fail, as longer chains need
    // brackets.
    FormPtr Expression()
    {
        FormPtr left = Operand();
        if (!ok || pos >= text.size() || text[pos] == ')') {
            return left;
        }
        const char op = text[pos++];
        FormPtr right = Operand();
        if (!ok) {
            return nullptr;
        }
        FormPtr result = Apply(left, right, op);
        // Apply gives null for an unknown operator as well as for a result that is not allowed,
        // and both end the parse.
        ok = result != nullptr;
        return result;
    }
};

} // namespace

FormPtr Number(int64_t n)
{
    auto f = std::make_shared<Form>();
    f->value = n;
    Write(*f);
    return f;
}

FormPtr Apply(const FormPtr &a, const FormPtr &b, char op)
{
    auto f = std::make_shared<Form>();
    switch (op) {
    case '+':
        f->value = a->value + b->value;
        break;
    case '-':
        f->value = a->value - b->value;
        break;
    case 'x':
        f->value = a->value * b->value;
        break;
    case '/':
        // The divisor is at least 1 as long as the input numbers are, because results below 1 are
        // turned away further down.
        if (a->value % b->value != 0) {
            return nullptr;
        }
        f->value = a->value / b->value;
        break;
    default:
        return nullptr;
    }
    if (f->value < 1) {
        return nullptr;
    }
    f->kind = op == '+' || op == '-' ? 's' : 'p';
    AddParts(f->parts, a, f->kind, false);
    // Only the right operand is inverted, and only for - and /; the kind alone no longer tells +
    // from -.
    AddParts(f->parts, b, f->kind, op == '-' || op == '/');
    Write(*f);
    return f;
}

// Works down through the parts first, then tries each non-empty selection of this node's parts as
// a bit mask. In 7+3-3 the selection of 3 and -3 has equal totals, so the 7 alone would do.
bool Padded(const Form &form)
{
    if (form.kind == 'n') {
        return false;
    }
    const std::size_t n = form.parts.size();
    for (const auto &[inverse, part] : form.parts) {
        if (Padded(*part) || (form.kind == 'p' && part->value == 1)) {
            return true;
        }
    }
    // Any selection of parts with members of both kinds that cancels.
    for (unsigned pick = 1; pick < (1u << n); ++pick) {
        bool direct = false;
        bool inverse = false;
        // The neutral start value: 0 for totals, 1 for products.
        int64_t up = form.kind == 's' ? 0 : 1;
        int64_t down = up;
        for (std::size_t k = 0; k < n; ++k) {
            if (pick >> k & 1) {
                const auto &[inv, part] = form.parts[k];
                (inv ? inverse : direct) = true;
                int64_t &side = inv ? down : up;
                side = form.kind == 's' ? side + part->value : side * part->value;
            }
        }
        // A whole product may cancel, as 6/(2x3) does, because its result 1 can be of use in a
        // sum. A whole sum cannot, since Apply refuses 0.
        const bool all = pick == (1u << n) - 1;
        if (direct && inverse && up == down && (form.kind == 's' || !all)) {
            return true;
        }
    }
    return false;
}

FormPtr Parse(std::string_view text)
{
    Parser p{text};
    FormPtr f = p.Expression();
    // Text left over after a complete expression, such as a stray closing bracket, also means
    // failure.
    return p.ok && p.pos == text.size() ? f : nullptr;
}

std::string AnswerText(const Form &form)
{
    // The text of a sum or product has at least two parts, so it starts and ends with a bracket.
    return form.kind == 'n' ? form.text : form.text.substr(1, form.text.size() - 2);
}

std::map<int64_t, std::set<std::string>> AllAnswers(const std::vector<int32_t> &numbers)
{
    const unsigned whole = (1u << numbers.size()) - 1;
    // Every form over exactly each subset, once per text: forms with the
    // same text combine alike.
    std::vector<std::map<std::string, FormPtr>> forms(whole + 1);
    // Parts of a mask are smaller numbers than the mask itself, so counting upwards finds their
    // forms ready.
    for (unsigned mask = 1; mask <= whole; ++mask) {
        if ((mask & (mask - 1)) == 0) {
            const FormPtr f = Number(numbers[static_cast<std::size_t>(__builtin_ctz(mask))]);
            forms[mask][f->text] = f;
            continue;
        }
        // Steps through the proper non-empty subsets of mask: for binary 101 these are 100 and
        // 001. Both halves take a turn on the left, which - and / need because Apply does not swap
        // its operands.
        for (unsigned left = (mask - 1) & mask; left != 0; left = (left - 1) & mask) {
            const unsigned right = mask ^ left;
            for (const auto &[ta, a] : forms[left]) {
                for (const auto &[tb, b] : forms[right]) {
                    for (char op : {'+', '-', 'x', '/'}) {
                        if (FormPtr f = Apply(a, b, op)) {
                            forms[mask].emplace(f->text, f);
                        }
                    }
                }
            }
        }
    }
    std::map<int64_t, std::set<std::string>> answers;
    for (const auto &subset : forms) {
        for (const auto &[text, f] : subset) {
            // Different subsets can give the same text when numbers repeat, and the set keeps it
            // once.
            if (!Padded(*f)) {
                answers[f->value].insert(AnswerText(*f));
            }
        }
    }
    return answers;
}

} // namespace reference
