// SPDX-License-Identifier: GPL-3.0-or-later
// The player's answer checker, against a slow reference evaluator: a plain
// recursive-descent reading of the same grammar (numbers, + -, x * ×, / ÷,
// brackets, blanks) that works the steps out in the same order and keeps
// the same rules. They must agree on whether an answer is valid, on its
// value and score, on which dealt numbers it takes, and on the kind of
// fault: a fault in reading the text, a number that is not free (the same
// one, with the same kind), or a step that breaks a rule (the same kind).
//
// Input: one byte of flags, six numbers (one byte each, number = byte + 1;
// byte 0xff: four more bytes give any number up to 2147483647), two bytes of
// target (+ 1), then the text.

#include "solver/answercheck.h"
#include "solver/working.h"
#include "tests/fuzz/check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using solver::AnswerFault;

struct RefToken
{
    enum Kind { Number, Operator, Open, Close, Bad } kind;
    int64_t value = 0; // a number; above 2147483647 is held as 2147483648
    char op = 0;       // '+', '-', 'x' or '/'
    std::size_t first = 0;
    std::size_t count = 0; // in characters
};

// The text's tokens. otherNonAscii: a byte of 0x80 or more that is not part
// of × or ÷ (the text then has a character that is no part of an answer,
// and its length in characters is not counted here). characters: the
// length when otherNonAscii is false.
struct RefTokens
{
    std::vector<RefToken> tokens;
    bool otherNonAscii = false;
    std::size_t characters = 0;
};

RefTokens Tokens(std::string_view s)
{
    RefTokens out;
    std::size_t at = 0;
    for (std::size_t k = 0; k < s.size();) {
        const char c = s[k];
        if (c == ' ' || c == '\t') {
            ++k, ++at;
            continue;
        }
        if (c >= '0' && c <= '9') {
            RefToken t{RefToken::Number};
            t.first = at;
            while (k < s.size() && s[k] >= '0' && s[k] <= '9') {
                t.value = std::min<int64_t>(t.value * 10 + (s[k] - '0'), int64_t{2147483648});
                ++k, ++at, ++t.count;
            }
            out.tokens.push_back(t);
            continue;
        }
        RefToken t{RefToken::Bad};
        t.first = at;
        t.count = 1;
        std::size_t length = 1;
        if (c == '+' || c == '-') {
            t.kind = RefToken::Operator, t.op = c;
        } else if (c == 'x' || c == '*') {
            t.kind = RefToken::Operator, t.op = 'x';
        } else if (c == '/') {
            t.kind = RefToken::Operator, t.op = '/';
        } else if (c == '(') {
            t.kind = RefToken::Open;
        } else if (c == ')') {
            t.kind = RefToken::Close;
        } else if (c == '\xc3' && k + 1 < s.size() && (s[k + 1] == '\x97' || s[k + 1] == '\xb7')) {
            t.kind = RefToken::Operator, t.op = s[k + 1] == '\x97' ? 'x' : '/';
            length = 2;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            out.otherNonAscii = true;
        }
        out.tokens.push_back(t);
        k += length;
        ++at;
    }
    out.characters = at;
    return out;
}

struct RefNode
{
    char op = 0; // 0: a number
    int left = -1;
    int right = -1;
    int64_t value = 0;
};

// expr := term (('+' | '-') term)*; term := factor (('x' | '/') factor)*;
// factor := number | '(' expr ')'.
class RefParser
{
public:
    explicit RefParser(const std::vector<RefToken> &tokens) : t_(tokens) {}

    // The root node, or -1 when the tokens do not read as an answer.
    int Parse()
    {
        const int root = Expr(0);
        return root >= 0 && at_ == t_.size() ? root : -1;
    }
    bool tooDeep() const { return tooDeep_; }
    std::vector<RefNode> nodes;

private:
    static constexpr int kDeepest = 256;

    bool IsOp(std::string_view ops) const
    {
        return at_ < t_.size() && t_[at_].kind == RefToken::Operator && ops.find(t_[at_].op) != ops.npos;
    }

    int Join(char op, int left, int right)
    {
        nodes.push_back({op, left, right, 0});
        return static_cast<int>(nodes.size()) - 1;
    }

    int Expr(int depth)
    {
        int left = Term(depth);
        while (left >= 0 && IsOp("+-")) {
            const char op = t_[at_++].op;
            const int right = Term(depth);
            left = right < 0 ? -1 : Join(op, left, right);
        }
        return left;
    }

    int Term(int depth)
    {
        int left = Factor(depth);
        while (left >= 0 && IsOp("x/")) {
            const char op = t_[at_++].op;
            const int right = Factor(depth);
            left = right < 0 ? -1 : Join(op, left, right);
        }
        return left;
    }

    int Factor(int depth)
    {
        if (depth > kDeepest) {
            tooDeep_ = true;
            return -1;
        }
        if (at_ >= t_.size())
            return -1;
        const RefToken &t = t_[at_];
        if (t.kind == RefToken::Number) {
            if (t.value > 2147483647)
                return -1;
            ++at_;
            nodes.push_back({0, -1, -1, t.value});
            return static_cast<int>(nodes.size()) - 1;
        }
        if (t.kind != RefToken::Open)
            return -1;
        ++at_;
        const int inner = Expr(depth + 1);
        if (inner < 0 || at_ >= t_.size() || t_[at_].kind != RefToken::Close)
            return -1;
        ++at_;
        return inner;
    }

    const std::vector<RefToken> &t_;
    std::size_t at_ = 0;
    bool tooDeep_ = false;
};

// Works the steps out children first, left before right; the first step
// that breaks a rule is the fault.
AnswerFault Evaluate(std::vector<RefNode> &nodes, int n)
{
    RefNode &node = nodes[static_cast<std::size_t>(n)];
    if (node.op == 0)
        return AnswerFault::None;
    if (const AnswerFault f = Evaluate(nodes, node.left); f != AnswerFault::None)
        return f;
    if (const AnswerFault f = Evaluate(nodes, node.right); f != AnswerFault::None)
        return f;
    const int64_t a = nodes[static_cast<std::size_t>(node.left)].value;
    const int64_t b = nodes[static_cast<std::size_t>(node.right)].value;
    int64_t v = 0; // both sides are at most 10^18: no sum or difference overflows
    switch (node.op) {
    case '+':
        v = a + b;
        break;
    case '-':
        v = a - b;
        if (v < 1)
            return AnswerFault::BelowOne;
        break;
    case 'x':
        if (__builtin_mul_overflow(a, b, &v))
            return AnswerFault::TooLarge;
        break;
    default:
        if (a % b != 0)
            return AnswerFault::NotWhole;
        v = a / b;
        break;
    }
    if (v > solver::kLargestAnswerValue)
        return AnswerFault::TooLarge;
    node.value = v;
    return AnswerFault::None;
}

bool IsReadingFault(AnswerFault f)
{
    switch (f) {
    case AnswerFault::Empty:
    case AnswerFault::TooLong:
    case AnswerFault::UnknownCharacter:
    case AnswerFault::NumberTooLarge:
    case AnswerFault::MissingNumber:
    case AnswerFault::MissingOperator:
    case AnswerFault::TooManyClosing:
    case AnswerFault::Unclosed:
        return true;
    default:
        return false;
    }
}

int RefPoints(int64_t distance)
{
    return distance == 0 ? 10 : distance <= 5 ? 7 : distance <= 10 ? 5 : 0;
}

int32_t Number(fuzz::ByteReader &in)
{
    const uint8_t b = in.byte();
    if (b != 0xff)
        return b + 1;
    return static_cast<int32_t>(in.u32() % 2147483647u) + 1;
}

// A valid answer's operations are the reference's steps, in the order they
// are worked out (the reference makes its nodes children first, left to
// right), each number the dealt one it takes. Written back by the working,
// they read as the same steps to the same value.
void CheckSteps(std::string_view text, const std::array<int32_t, 6> &numbers,
                const std::vector<RefNode> &nodes, const std::vector<int> &slots)
{
    const std::string shown = fuzz::Printable(text);
    std::vector<solver::AnswerOperation> want;
    std::vector<int> ids(nodes.size());
    std::size_t number = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const RefNode &node = nodes[k];
        if (node.op == 0) {
            ids[k] = slots[number++];
            continue;
        }
        ids[k] = solver::kDealtCount + static_cast<int>(want.size());
        want.push_back({ids[static_cast<std::size_t>(node.left)], node.op,
                        ids[static_cast<std::size_t>(node.right)], node.value});
    }
    const std::optional<std::vector<solver::AnswerOperation>> operations =
        solver::OperationsOf(text, numbers);
    FUZZ_CHECK(operations && *operations == want, "\"%s\": %zu operations, expected %zu", shown.c_str(),
               operations ? operations->size() : std::size_t{0}, want.size());
    const std::optional<solver::Working> working = solver::Working::FromAnswer(text, numbers);
    FUZZ_CHECK(working && working->steps() == want, "\"%s\": the working's steps differ", shown.c_str());
    if (want.empty())
        return;
    const std::string written = working->expression(working->values() - 1);
    const std::optional<std::vector<solver::AnswerOperation>> again = solver::OperationsOf(written, numbers);
    FUZZ_CHECK(again && again->size() == want.size(), "\"%s\" written as \"%s\" does not read back",
               shown.c_str(), written.c_str());
    for (std::size_t k = 0; k < want.size(); ++k) {
        FUZZ_CHECK((*again)[k].op == want[k].op && (*again)[k].value == want[k].value,
                   "\"%s\" written as \"%s\": step %zu differs", shown.c_str(), written.c_str(), k);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ByteReader in(data, size);
    const uint8_t flags = in.byte();
    std::array<int32_t, 6> numbers{};
    for (int32_t &n : numbers)
        n = Number(in);
    const int32_t target = static_cast<int32_t>(in.byte() | in.byte() << 8) + 1;
    const std::string_view text = in.rest();

    if (flags & 1) {
        // A number or target below 1 is turned down, whatever the text.
        std::array<int32_t, 6> bad = numbers;
        bad[(flags >> 2 & 7) % 6] = flags & 2 ? 0 : -numbers[0];
        bool threw = false;
        try {
            solver::CheckAnswer(text, bad, target);
        } catch (const std::invalid_argument &) {
            threw = true;
        }
        FUZZ_CHECK(threw, "a number below 1 was taken");
        threw = false;
        try {
            solver::CheckAnswer(text, numbers, flags & 2 ? 0 : -target);
        } catch (const std::invalid_argument &) {
            threw = true;
        }
        FUZZ_CHECK(threw, "a target below 1 was taken");
    }

    const solver::AnswerCheck check = solver::CheckAnswer(text, numbers, target);
    const std::string shown = fuzz::Printable(text);
    FUZZ_CHECK(check.Valid() == check.Message().empty(), "\"%s\": fault %d with message \"%s\"",
               shown.c_str(), static_cast<int>(check.fault), check.Message().c_str());

    const RefTokens ref = Tokens(text);
    // The length in characters, when it is known here.
    std::optional<bool> tooLong;
    if (!ref.otherNonAscii)
        tooLong = ref.characters > solver::kLongestAnswer;
    else if (text.size() <= solver::kLongestAnswer)
        tooLong = false;
    else if (text.size() > 4 * solver::kLongestAnswer)
        tooLong = true;
    if (tooLong) {
        FUZZ_CHECK(*tooLong == (check.fault == AnswerFault::TooLong), "\"%s\": too long %d, fault %d",
                   shown.c_str(), int{*tooLong}, static_cast<int>(check.fault));
    }
    if (check.fault == AnswerFault::TooLong) {
        FUZZ_CHECK(check.used == (std::array<bool, 6>{}), "\"%s\": numbers taken from a text not read",
                   shown.c_str());
        return 0;
    }
    if (!ref.otherNonAscii) {
        FUZZ_CHECK(check.place.first + check.place.count <= ref.characters,
                   "\"%s\": the fault's place %zu+%zu is past the text's %zu characters", shown.c_str(),
                   check.place.first, check.place.count, ref.characters);
    }

    RefParser parser(ref.tokens);
    const int root = parser.Parse();
    if (parser.tooDeep())
        return 0; // past what the reference reads; the checker itself never recurses
    if (root < 0) {
        FUZZ_CHECK(IsReadingFault(check.fault), "\"%s\" does not read as an answer, but the fault is %d (%s)",
                   shown.c_str(), static_cast<int>(check.fault), check.Message().c_str());
        return 0;
    }
    FUZZ_CHECK(!IsReadingFault(check.fault), "\"%s\" reads as an answer, but the fault is %d (%s)",
               shown.c_str(), static_cast<int>(check.fault), check.Message().c_str());

    // The numbers of the text, left to right, each the first free dealt one
    // of its value.
    std::array<bool, 6> used{};
    std::vector<int> slots; // of the numbers, left to right
    std::optional<RefToken> notFree;
    for (const RefToken &t : ref.tokens) {
        if (t.kind != RefToken::Number)
            continue;
        std::size_t slot = 0;
        while (slot < 6 && (used[slot] || numbers[slot] != t.value))
            ++slot;
        if (slot < 6) {
            used[slot] = true;
            slots.push_back(static_cast<int>(slot));
        } else if (!notFree) {
            notFree = t;
        }
    }
    FUZZ_CHECK(check.used == used, "\"%s\": the numbers taken differ", shown.c_str());
    if (notFree) {
        const bool dealt = std::find(numbers.begin(), numbers.end(), notFree->value) != numbers.end();
        const AnswerFault want = dealt ? AnswerFault::UsedTooOften : AnswerFault::NotDealt;
        FUZZ_CHECK(check.fault == want &&
                       check.place == (solver::AnswerPlace{notFree->first, notFree->count}),
                   "\"%s\": fault %d at %zu+%zu, expected %d at %zu+%zu", shown.c_str(),
                   static_cast<int>(check.fault), check.place.first, check.place.count,
                   static_cast<int>(want), notFree->first, notFree->count);
        return 0;
    }

    const AnswerFault step = Evaluate(parser.nodes, root);
    FUZZ_CHECK(check.fault == step, "\"%s\": fault %d (%s), expected %d", shown.c_str(),
               static_cast<int>(check.fault), check.Message().c_str(), static_cast<int>(step));
    if (step != AnswerFault::None)
        return 0;
    const int64_t value = parser.nodes[static_cast<std::size_t>(root)].value;
    const int64_t distance = value >= target ? value - target : target - value;
    FUZZ_CHECK(check.score == (solver::Score{value, distance, RefPoints(distance)}),
               "\"%s\": value %lld, %lld away, %d points; expected %lld, %lld away, %d points", shown.c_str(),
               static_cast<long long>(check.score.value), static_cast<long long>(check.score.distance),
               check.score.points, static_cast<long long>(value), static_cast<long long>(distance),
               RefPoints(distance));
    CheckSteps(text, numbers, parser.nodes, slots);
    return 0;
}
