// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/answercheck.h"

#include "base/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace solver {

namespace {

// Turns a typed answer into either a score or the one fault to report, and words results in
// English. CheckAnswer checks the length, splits the text into tokens, matches its numbers to the
// dealt ones, looks for reading faults, builds a tree and works it out. Each stage relies on the
// ones before it: the tree needs tokens that read without a fault, and the arithmetic needs every
// number to be a dealt one. Nodes point at tokens and tokens view the caller's text, so both must
// stay in place until the check ends. The remaining functions turn a check, a score or a search
// result into points or a line of text.
constexpr int64_t kLargestDealt = std::numeric_limits<int32_t>::max();
// A number typed with more digits than this is shown by its first ones.
constexpr std::size_t kShownDigits = 12;

enum class Kind { Number, Operator, Open, Close, Unknown };

// The text is a view into the answer being checked, so a token must not outlive it. Positions
// count characters while the view's size counts bytes; the two differ for × and ÷, which are one
// character of two bytes.
struct Token
{
    Kind kind;
    std::string_view text; // as typed
    std::size_t first;     // in characters
    std::size_t count;     // in characters
    // Holding at one above the largest dealt number is enough to tell that a number is too large,
    // and such a value can equal no int32_t in the deal.
    int64_t value = 0;     // a number, held at kLargestDealt + 1 when larger
    char op = 0;           // an operator: '+', '-', 'x' or '/'
};

// The length in bytes of the character at text[k]: a well-formed UTF-8
// sequence, or 1 for a byte that does not start one.
std::size_t CharacterLength(std::string_view text, std::size_t k)
{
    return ReadUtf8(text, k).second;
}

std::size_t CountCharacters(std::string_view text)
{
    // Counts in the same units as the positions Read gives its tokens, so the length limit and a
    // fault's place agree. The loop moves on by whole characters and ends because each length is
    // at least 1.
    std::size_t count = 0;
    for (std::size_t k = 0; k < text.size(); k += CharacterLength(text, k)) {
        ++count;
    }
    return count;
}

bool IsDigit(char c)
{
    // A plain range test takes ASCII digits only, whatever the locale, and accepts a negative
    // char, which std::isdigit must not be given.
    return c >= '0' && c <= '9';
}

// The operator a character stands for, or 0.
char OperatorOf(std::string_view character)
{
    if (character == "+") {
        return '+';
    }
    if (character == "-") {
        return '-';
    }
    if (character == "x" || character == "*" || character == "\u00d7") {
        return 'x';
    }
    if (character == "/" || character == "\u00f7") {
        return '/';
    }
    return 0;
}

// Splits the text into numbers, operators, brackets and characters that are
// none of these; blanks separate and are dropped.
std::vector<Token> Read(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t at = 0; // characters so far
    std::size_t k = 0;
    while (k < text.size()) {
        // A blank yields no token but still counts as a character, so later places match the text
        // as typed. Blanks also split numbers: "2 5" gives two tokens, which ReadingFault then
        // reports as a missing operator. A line break is not a blank here and becomes an Unknown
        // token.
        const char c = text[k];
        if (c == ' ' || c == '\t') {
            ++k;
            ++at;
            continue;
        }
        if (IsDigit(c)) {
            std::size_t end = k;
            int64_t value = 0;
            while (end < text.size() && IsDigit(text[end])) {
                // Capping at every digit keeps the product from overflowing however many digits
                // follow: the value never exceeds 2147483648 before it is multiplied by 10.
                value = std::min(value * 10 + (text[end] - '0'), kLargestDealt + 1);
                ++end;
            }
            tokens.push_back({Kind::Number, text.substr(k, end - k), at, end - k, value});
            // Digits are one byte each, so the byte length serves as the character count here. The
            // branch below has to advance the two separately.
            at += end - k;
            k = end;
            continue;
        }
        const std::size_t length = CharacterLength(text, k);
        const std::string_view character = text.substr(k, length);
        Token token{Kind::Unknown, character, at, 1};
        if (c == '(') {
            token.kind = Kind::Open;
        } else if (c == ')') {
            token.kind = Kind::Close;
        } else if (const char op = OperatorOf(character); op != 0) {
            token.kind = Kind::Operator;
            token.op = op;
        }
        tokens.push_back(token);
        ++at;
        k += length;
    }
    return tokens;
}

// How a message names a token: as typed, a long number by its first digits.
std::string Named(const Token &token)
{
    if (token.kind == Kind::Number && token.text.size() > kShownDigits) {
        return std::string(token.text.substr(0, kShownDigits)) + "...";
    }
    return std::string(token.text);
}

AnswerPlace PlaceOf(const Token &token)
{
    return {token.first, token.count};
}

// From the start of one token to the end of another.
AnswerPlace Span(const Token &from, const Token &to)
{
    return {from.first, to.first + to.count - from.first};
}

// A fault before it is copied into an AnswerCheck by CheckAnswer. It owns its strings, so it stays
// valid after the tokens are gone.
struct Fault
{
    AnswerFault fault;
    FaultValues values;
    AnswerPlace place;
};

// A fault that names one token, as typed.
Fault Naming(AnswerFault fault, const Token &token)
{
    FaultValues values;
    values.named = Named(token);
    return {fault, std::move(values), PlaceOf(token)};
}

Fault MissingNumberAfter(const Token &token)
{
    return Naming(AnswerFault::MissingNumber, token);
}

// The first fault in reading the tokens, from the left, if any.
std::optional<Fault> ReadingFault(const std::vector<Token> &tokens)
{
    // Holds character positions, outermost first. For "((1+2" it ends as 0 and 1, so the fault
    // counts two brackets and places itself at the first.
    std::vector<std::size_t> open; // the opening brackets not yet closed
    const Token *previous = nullptr;
    // True at the start, after an operator and after an opening bracket; false after a number or a
    // closing bracket. This one flag decides which tokens may come next.
    bool wantNumber = true; // a number or an opening bracket comes next
    for (const Token &token : tokens) {
        switch (token.kind) {
        case Kind::Unknown: {
            const unsigned char c = static_cast<unsigned char>(token.text.front());
            // Only a single byte of visible ASCII is named in the message. For anything else the
            // name is cleared, and Message() then says "this character".
            const bool printable = token.text.size() == 1 && c > 0x20 && c < 0x7F;
            Fault fault = Naming(AnswerFault::UnknownCharacter, token);
            if (!printable) {
                fault.values.named.clear();
            }
            return fault;
        }
        case Kind::Number:
        case Kind::Open:
            // Two operands side by side, such as "25 3" or "2(3+1)". The place covers both and the
            // gap between them: for "25 3" it starts at 0 and is 4 characters long.
            if (!wantNumber) {
                Fault fault = Naming(AnswerFault::MissingOperator, *previous);
                fault.values.next = Named(token);
                fault.place = Span(*previous, token);
                return fault;
            }
            if (token.kind == Kind::Open) {
                open.push_back(token.first);
            } else if (token.value > kLargestDealt) {
                return Naming(AnswerFault::NumberTooLarge, token);
            } else {
                wantNumber = false;
            }
            break;
        case Kind::Operator:
            // There are no signs before a number: "-5" is a number missing before "-", while
            // "5+-3" is one missing after "+".
            if (wantNumber) {
                if (previous == nullptr) {
                    Fault fault = Naming(AnswerFault::MissingNumber, token);
                    fault.values.before = true;
                    return fault;
                }
                return MissingNumberAfter(*previous);
            }
            wantNumber = true;
            break;
        case Kind::Close:
            // Catches "()" and "(5+)". A closing bracket that opens the text has no previous token
            // and goes on to the test below, which reports it as one too many.
            if (wantNumber && previous != nullptr) {
                return MissingNumberAfter(*previous);
            }
            if (open.empty()) {
                return Fault{AnswerFault::TooManyClosing, {}, PlaceOf(token)};
            }
            // The flag stays false, since a bracketed part counts as a finished operand and needs
            // an operator next.
            open.pop_back();
            break;
        }
        previous = &token;
    }
    // No tokens at all, so the text is empty or only blanks. This must come before the next test,
    // which dereferences the previous token.
    if (previous == nullptr) {
        return Fault{AnswerFault::Empty, {}, {}};
    }
    if (wantNumber) {
        return MissingNumberAfter(*previous);
    }
    if (!open.empty()) {
        FaultValues values;
        values.count = static_cast<int64_t>(open.size());
        return Fault{AnswerFault::Unclosed, std::move(values), {open.front(), 1}};
    }
    return std::nullopt;
}

// Gives each number of the text the first free dealt number of its value
// (its place, in `places`, number by number); the first number, from the
// left, that finds none is the fault.
std::optional<Fault> TakeNumbers(const std::vector<Token> &tokens, const std::array<int32_t, 6> &numbers,
                                 std::array<bool, 6> &used, std::vector<int> &places)
{
    std::optional<Fault> fault;
    for (const Token &token : tokens) {
        if (token.kind != Kind::Number) {
            continue;
        }
        std::size_t slot = 0;
        while (slot < numbers.size() && (used[slot] || numbers[slot] != token.value)) {
            ++slot;
        }
        places.push_back(slot < numbers.size() ? static_cast<int>(slot) : -1);
        if (slot < numbers.size()) {
            used[slot] = true;
            continue;
        }
        if (fault || token.value > kLargestDealt) {
            continue;
        }
        const bool dealt = std::find(numbers.begin(), numbers.end(), token.value) != numbers.end();
        fault = Naming(dealt ? AnswerFault::UsedTooOften : AnswerFault::NotDealt, token);
    }
    return fault;
}

// A node of the answer's tree: a number, or an operation on two nodes made
// before it. Nodes are made children first, so working them out in order
// works every step after the steps it needs.
struct Node
{
    char op = 0;             // nothing for a number
    std::string_view opText; // the operator as typed, a view of the answer's text
    std::size_t left = 0;
    std::size_t right = 0;
    int64_t value = 0;
    AnswerPlace place;
};

// The tree of tokens that read without a fault, x and / before + and -, left
// to right within a rank: operators wait on a stack until one of no higher
// rank, a closing bracket or the end comes.
std::vector<Node> Tree(const std::vector<Token> &tokens)
{
    std::vector<Node> nodes;
    std::vector<std::size_t> operands;
    std::vector<const Token *> waiting; // operators and opening brackets
    const auto reduce = [&] {
        const Token *op = waiting.back();
        waiting.pop_back();
        const std::size_t right = operands.back();
        operands.pop_back();
        const std::size_t left = operands.back();
        const AnswerPlace a = nodes[left].place;
        const AnswerPlace b = nodes[right].place;
        nodes.push_back({op->op, op->text, left, right, 0, {a.first, b.first + b.count - a.first}});
        operands.back() = nodes.size() - 1;
    };
    for (const Token &token : tokens) {
        switch (token.kind) {
        case Kind::Number:
            nodes.push_back({0, {}, 0, 0, token.value, PlaceOf(token)});
            operands.push_back(nodes.size() - 1);
            break;
        case Kind::Operator:
            while (!waiting.empty() && waiting.back()->kind == Kind::Operator &&
                   OperatorRank(waiting.back()->op) >= OperatorRank(token.op)) {
                reduce();
            }
            waiting.push_back(&token);
            break;
        case Kind::Open:
            waiting.push_back(&token);
            break;
        case Kind::Close: {
            while (waiting.back()->kind == Kind::Operator) {
                reduce();
            }
            // The brackets belong to what they hold.
            nodes[operands.back()].place = Span(*waiting.back(), token);
            waiting.pop_back();
            break;
        }
        case Kind::Unknown:
            break;
        }
    }
    while (!waiting.empty()) {
        reduce();
    }
    return nodes;
}

// Works out every step; the first that breaks a rule is the fault.
std::optional<Fault> WorkOut(std::vector<Node> &nodes)
{
    for (Node &node : nodes) {
        if (node.op == 0) {
            continue;
        }
        StepOutcome step = WorkStep(nodes[node.left].value, node.op, nodes[node.right].value, node.opText);
        if (step.fault != AnswerFault::None) {
            return Fault{step.fault, std::move(step.values), node.place};
        }
        node.value = step.value;
    }
    return std::nullopt;
}

// An answer checked, with its tree worked out (when valid) and the place of
// each of its numbers among the dealt ones.
struct Worked
{
    AnswerCheck check;
    std::vector<Node> nodes;
    std::vector<int> places;
};

Worked Work(std::string_view text, const std::array<int32_t, 6> &numbers, int32_t target)
{
    if (std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; }) || target < 1) {
        throw std::invalid_argument("CheckAnswer needs six numbers and a target of at least 1");
    }
    Worked worked;
    AnswerCheck &check = worked.check;
    const auto fail = [&](Fault fault) {
        check.fault = fault.fault;
        check.values = std::move(fault.values);
        check.place = fault.place;
        worked.nodes.clear();
        return std::move(worked);
    };
    if (const std::size_t length = CountCharacters(text); length > kLongestAnswer) {
        FaultValues values;
        values.count = static_cast<int64_t>(kLongestAnswer);
        return fail({AnswerFault::TooLong, std::move(values), {kLongestAnswer, length - kLongestAnswer}});
    }
    const std::vector<Token> tokens = Read(text);
    const std::optional<Fault> numbersFault = TakeNumbers(tokens, numbers, check.used, worked.places);
    if (std::optional<Fault> fault = ReadingFault(tokens)) {
        return fail(std::move(*fault));
    }
    if (numbersFault) {
        return fail(*numbersFault);
    }
    worked.nodes = Tree(tokens);
    if (std::optional<Fault> fault = WorkOut(worked.nodes)) {
        return fail(std::move(*fault));
    }
    check.score = ScoreFor(worked.nodes.back().value, target);
    return worked;
}

} // namespace

int OperatorRank(char op)
{
    return op == '+' || op == '-' ? 1 : 2;
}

const char *OperatorSign(char op)
{
    switch (op) {
    case '-':
        return "\u2212";
    case 'x':
        return "\u00d7";
    case '/':
        return "\u00f7";
    default:
        return "+";
    }
}

StepOutcome WorkStep(int64_t left, char op, int64_t right, std::string_view shownOp)
{
    StepOutcome outcome;
    const auto refuse = [&](AnswerFault fault) {
        outcome.fault = fault;
        outcome.values.left = left;
        outcome.values.op = std::string(shownOp);
        outcome.values.right = right;
        if (fault == AnswerFault::TooLarge) {
            outcome.values.count = kLargestAnswerValue;
        }
        return outcome;
    };
    // Neither value is above kLargestAnswerValue, so no sum or difference
    // overflows; a product is tested before it is made.
    switch (op) {
    case '+':
        outcome.value = left + right;
        break;
    case '-':
        if (left - right < 1) {
            return refuse(AnswerFault::BelowOne);
        }
        outcome.value = left - right;
        break;
    case 'x':
        if (left > kLargestAnswerValue / right) {
            return refuse(AnswerFault::TooLarge);
        }
        outcome.value = left * right;
        break;
    default:
        if (left % right != 0) {
            return refuse(AnswerFault::NotWhole);
        }
        outcome.value = left / right;
        break;
    }
    if (outcome.value > kLargestAnswerValue) {
        return refuse(AnswerFault::TooLarge);
    }
    return outcome;
}

AnswerCheck CheckAnswer(std::string_view text, const std::array<int32_t, 6> &numbers, int32_t target)
{
    return Work(text, numbers, target).check;
}

std::optional<std::vector<AnswerOperation>> OperationsOf(std::string_view text,
                                                         const std::array<int32_t, 6> &numbers)
{
    // The target plays no part in the operations.
    const Worked worked = Work(text, numbers, 1);
    if (!worked.check.Valid())
        return std::nullopt;
    std::vector<AnswerOperation> operations;
    std::vector<int> ids(worked.nodes.size());
    std::size_t number = 0;
    for (std::size_t k = 0; k < worked.nodes.size(); ++k) {
        const Node &node = worked.nodes[k];
        if (node.op == 0) {
            ids[k] = worked.places[number++];
            continue;
        }
        ids[k] = kDealtCount + static_cast<int>(operations.size());
        operations.push_back({ids[node.left], node.op, ids[node.right], node.value});
    }
    return operations;
}

std::string AnswerCheck::Message() const
{
    const FaultValues &v = values;
    // Built for every fault, but only the three arithmetic ones use it; for the others its
    // operator is empty and its numbers are 0.
    const std::string step = std::to_string(v.left) + " " + v.op + " " + std::to_string(v.right);
    switch (fault) {
    case AnswerFault::None:
        break;
    case AnswerFault::Empty:
        return "the answer is empty";
    case AnswerFault::TooLong:
        return "the answer is longer than " + std::to_string(v.count) + " characters";
    case AnswerFault::UnknownCharacter:
        return (v.named.empty() ? std::string("this character") : "'" + v.named + "'") +
               " is not a number, an operator or a bracket";
    case AnswerFault::NumberTooLarge:
        return v.named + " is too large to be one of the numbers";
    case AnswerFault::MissingNumber:
        return (v.before ? "a number is missing before " : "a number is missing after ") + v.named;
    case AnswerFault::MissingOperator:
        return "an operator is missing between " + v.named + " and " + v.next;
    case AnswerFault::TooManyClosing:
        return "too many closing brackets";
    case AnswerFault::Unclosed:
        return v.count == 1 ? "a bracket is not closed"
                            : std::to_string(v.count) + " brackets are not closed";
    case AnswerFault::NotDealt:
        return v.named + " is not one of the numbers";
    case AnswerFault::UsedTooOften:
        return v.named + " is used more times than it is dealt";
    case AnswerFault::NotWhole:
        return step + " is not a whole number";
    case AnswerFault::BelowOne:
        return step + " goes below 1";
    case AnswerFault::TooLarge:
        return step + " goes above " + std::to_string(v.count);
    }
    return {};
}

int PointsFor(int64_t distance)
{
    // Expects a distance of 0 or more, as ScoreFor passes; the tests run from nearest to farthest,
    // so each needs only its upper bound.
    if (distance == 0) {
        return 10;
    }
    if (distance <= 5) {
        return 7;
    }
    if (distance <= 10) {
        return 5;
    }
    return 0;
}

Score ScoreFor(int64_t value, int64_t target)
{
    // Subtracts the smaller from the larger, so being over or under the target counts alike: 81
    // against 968 is 887 away and earns 0 points.
    const int64_t distance = value >= target ? value - target : target - value;
    return {value, distance, PointsFor(distance)};
}

std::string ResultLine(const Score &score)
{
    const std::string points = std::to_string(score.points) + (score.points == 1 ? " point" : " points");
    if (score.distance == 0) {
        return "You reached " + std::to_string(score.value) + " exactly: " + points;
    }
    return "You reached " + std::to_string(score.value) + ", " + std::to_string(score.distance) +
           " away: " + points;
}

std::string BestPossibleLine(const CompleteResult &result, int64_t target)
{
    if (!result.answers.empty()) {
        return "The target can be reached exactly: " + result.answers.front();
    }
    std::string line = "Nothing reaches " + std::to_string(target);
    // Without any near value the line ends here, which also protects the call to front() below.
    if (result.nearest.empty()) {
        return line;
    }
    std::string values;
    std::string texts;
    // Builds two lists in the same order, so the first value belongs to the first expression and
    // the second to the second.
    for (const NearestValue &v : result.nearest) {
        values += (values.empty() ? "" : " and ") + std::to_string(v.value);
        texts += (texts.empty() ? "" : " and ") + v.text;
    }
    // The distance is taken from the first value alone and stands for all those listed, which
    // relies on them being equally near: 64 and 72 are both 4 away from 68.
    const int64_t away = std::abs(result.nearest.front().value - target);
    line += result.nearest.size() == 1 ? "; the nearest is " : "; the nearest are ";
    return line + values + " (" + std::to_string(away) + " away): " + texts;
}

std::string BestPossible(std::span<const int32_t> numbers, int64_t target)
{
    return BestPossibleLine(SolveComplete(numbers, target), target);
}

} // namespace solver
