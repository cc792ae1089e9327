// SPDX-License-Identifier: GPL-3.0-or-later
// Game codes. The input read as a code: a round read from it is a board's
// with a target in range, and the input is that round's own code up to
// case, blanks and dashes (no round has two codes); a refusal names a kind
// with values that fit the input, in a bounded English message. The input
// read as a round (six numbers and a target from its bytes): its code reads
// back as the same round, or it is refused for the reason a plain check of
// the board and the range gives.

#include "core/gamecode.h"
#include "tests/fuzz/check.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The input with what reading forgives taken out: blanks and dashes, the
// typographic ones included, and small letters made capitals.
std::string Normalised(std::string_view text)
{
    static const std::string_view kDropped[] = {
        "\xc2\xa0",     "\xe2\x80\x90", "\xe2\x80\x91", "\xe2\x80\x92",
        "\xe2\x80\x93", "\xe2\x80\x94", "\xe2\x88\x92",
    };
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const auto dropped = std::find_if(std::begin(kDropped), std::end(kDropped),
                                          [&](std::string_view d) { return rest.starts_with(d); });
        if (dropped != std::end(kDropped)) {
            at += dropped->size();
            continue;
        }
        const char c = text[at++];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '-')
            continue;
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

int Held(int32_t n)
{
    return n >= 1 && n <= 10 ? 2 : n == 25 || n == 50 || n == 75 || n == 100 ? 1 : 0;
}

bool IsBoard(const std::array<int32_t, 6> &numbers)
{
    return std::all_of(numbers.begin(), numbers.end(),
                       [&](int32_t n) { return std::count(numbers.begin(), numbers.end(), n) <= Held(n); });
}

void CheckReading(std::string_view text)
{
    using Kind = GameCodeProblem::Kind;
    const GameCodeReading reading = ReadGameCode(text);
    if (reading.round) {
        const CodedRound &round = *reading.round;
        FUZZ_CHECK(IsBoard(round.numbers) &&
                       std::is_sorted(round.numbers.begin(), round.numbers.end(), std::greater<>()),
                   "\"%s\" reads as numbers no board deals, or not largest first",
                   fuzz::Printable(text).c_str());
        FUZZ_CHECK(round.target >= 1 && round.target <= kLargestCodeTarget, "\"%s\" reads as target %d",
                   fuzz::Printable(text).c_str(), round.target);
        const std::optional<std::string> code = MakeGameCode(round.numbers, round.target);
        FUZZ_CHECK(code, "the round of \"%s\" has no code", fuzz::Printable(text).c_str());
        FUZZ_CHECK(Normalised(text) == "TW" + code->substr(3), "\"%s\" reads as the round of %s",
                   fuzz::Printable(text).c_str(), code->c_str());
        return;
    }
    const GameCodeProblem &p = reading.problem;
    const std::string message = GameCodeProblemText(p);
    FUZZ_CHECK(!message.empty() && message.size() < 200, "a message of %zu characters for \"%s\"",
               message.size(), fuzz::Printable(text).c_str());
    switch (p.kind) {
    case Kind::Empty:
        FUZZ_CHECK(Normalised(text).empty(), "\"%s\" is called empty", fuzz::Printable(text).c_str());
        break;
    case Kind::NoPrefix:
        FUZZ_CHECK(!Normalised(text).starts_with("TW"), "\"%s\" is said to lack TW",
                   fuzz::Printable(text).c_str());
        break;
    case Kind::NotInAlphabet:
        FUZZ_CHECK(p.place >= 3 && static_cast<std::size_t>(p.place) <= text.size(),
                   "place %d of \"%s\" (%zu bytes)", p.place, fuzz::Printable(text).c_str(), text.size());
        FUZZ_CHECK(p.character >= 0x80 ||
                       std::string_view("23456789ABCDEFGHJKMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz -\t\n\r\v\f")
                               .find(static_cast<char>(p.character)) == std::string_view::npos,
                   "character %u of \"%s\" is refused", static_cast<unsigned>(p.character),
                   fuzz::Printable(text).c_str());
        break;
    case Kind::TooShort:
    case Kind::BetweenLengths:
    case Kind::TooLong:
        FUZZ_CHECK(static_cast<std::size_t>(p.length) + 2 == Normalised(text).size(),
                   "\"%s\" is said to have %d characters after TW", fuzz::Printable(text).c_str(), p.length);
        break;
    case Kind::CheckFails:
        break;
    case Kind::NotABoard:
        FUZZ_CHECK(p.boardNumber >= 13243, "board %d is called none", p.boardNumber);
        break;
    case Kind::TargetOutOfRange:
        FUZZ_CHECK(p.target > kLargestCodeTarget, "target %lld is called out of range",
                   static_cast<long long>(p.target));
        break;
    }
}

void CheckMaking(const uint8_t *data, std::size_t size)
{
    static const int32_t kValues[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100};
    fuzz::ByteReader in(data, size);
    std::array<int32_t, 6> numbers{};
    for (int32_t &n : numbers) {
        const uint8_t b = in.byte();
        // Mostly tiles, sometimes any number.
        n = b < 224 ? kValues[b % 14] : static_cast<int32_t>(in.u32());
    }
    const uint32_t wide = in.u32();
    const int64_t target = static_cast<int64_t>(wide >> (in.byte() % 32)) - 1;
    GameCodeProblem problem;
    const std::optional<std::string> code = MakeGameCode(numbers, target, &problem);
    const bool fits = IsBoard(numbers) && target >= 1 && target <= kLargestCodeTarget;
    FUZZ_CHECK(code.has_value() == fits, "numbers %d %d %d %d %d %d, target %lld: %s", numbers[0], numbers[1],
               numbers[2], numbers[3], numbers[4], numbers[5], static_cast<long long>(target),
               code ? code->c_str() : GameCodeProblemText(problem).c_str());
    if (!code) {
        FUZZ_CHECK(problem.kind == (IsBoard(numbers) ? GameCodeProblem::Kind::TargetOutOfRange
                                                     : GameCodeProblem::Kind::NotABoard),
                   "numbers %d %d %d %d %d %d, target %lld refused as %s", numbers[0], numbers[1], numbers[2],
                   numbers[3], numbers[4], numbers[5], static_cast<long long>(target),
                   GameCodeProblemText(problem).c_str());
        return;
    }
    const GameCodeReading back = ReadGameCode(*code);
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    FUZZ_CHECK(back.round && back.round->numbers == numbers && back.round->target == target,
               "%s does not read back as its round", code->c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckReading(std::string_view(reinterpret_cast<const char *>(data), size));
    CheckMaking(data, size);
    return 0;
}
