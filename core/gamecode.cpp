// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamecode.h"

#include "base/utf8.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Board = std::array<int32_t, 6>;

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr uint64_t kBase = 31;
// Serves only the compile-time checks below; reading a code compares against the size of the table
// that Boards() builds.
constexpr int kBoardCount = 13243;
// Must run from largest to smallest: AddBoards only moves forward through this list, which is what
// makes each board come out largest first.
constexpr std::array<int32_t, 14> kTiles = {100, 75, 50, 25, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// The two lengths: how many targets a board has room for, the first of
// them, and the number of digits.
struct Layout
{
    // Both the factor that packs board and target into one value and the divisor that takes them
    // apart again.
    uint64_t targets;
    int64_t firstTarget;
    int digits;
};
// The last character of a code is the check digit, so the value itself gets one digit fewer than
// the code length.
constexpr Layout kShort = {2048, 1, kShortCodeLength - 1};
constexpr Layout kLong = {uint64_t{1} << 30, kLargestShortCodeTarget + 1, kLongCodeLength - 1};

constexpr uint64_t Power(uint64_t base, int n)
{
    return n == 0 ? 1 : base * Power(base, n - 1);
}

static_assert(kAlphabet.size() == kBase);
// The long range starts right where the short one ends, at 2049, so a target belongs to exactly
// one layout.
static_assert(kShort.firstTarget + static_cast<int64_t>(kShort.targets) == kLong.firstTarget);
static_assert(kBoardCount * kShort.targets <= Power(kBase, kShort.digits));
static_assert(kBoardCount * kLong.targets <= Power(kBase, kLong.digits));
// The long layout has room past the largest target allowed, so a well-formed long code can still
// hold too large a target; ReadGameCode tests for that.
static_assert(kLong.firstTarget + static_cast<int64_t>(kLong.targets) > kLargestCodeTarget);

// How many of `number` a board holds: 0 for a number that is no tile.
int Held(int32_t number)
{
    if (number >= 1 && number <= 10)
        return 2;
    return number == 25 || number == 50 || number == 75 || number == 100 ? 1 : 0;
}

// Fills the places from `filled` on with tiles at index `tile` or later, so each multiset turns up
// once, in one order. usedOfTile is how many copies of kTiles[tile] are already placed: after one
// 100, the count equals Held(100) and the loop moves on to 75. A branch that runs out of tiles
// before six places adds nothing.
void AddBoards(Board &board, int filled, std::size_t tile, int usedOfTile, std::vector<Board> &out)
{
    if (filled == 6) {
        out.push_back(board);
        return;
    }
    for (std::size_t t = tile; t < kTiles.size(); ++t) {
        const int used = t == tile ? usedOfTile : 0;
        if (used >= Held(kTiles[t]))
            continue;
        // The board is shared by the whole recursion; nothing needs undoing, because each place is
        // overwritten before a board is stored.
        board[static_cast<std::size_t>(filled)] = kTiles[t];
        AddBoards(board, filled + 1, t, used + 1, out);
    }
}

// Every board, largest first, in increasing order: a board's place is its
// number.
const std::vector<Board> &Boards()
{
    static const std::vector<Board> boards = [] {
        std::vector<Board> all;
        Board board{};
        AddBoards(board, 0, 0, 0, all);
        // AddBoards tries large tiles first, so its boards come out in falling order. The
        // numbering and the binary search in MakeGameCode both need rising order.
        std::sort(all.begin(), all.end());
        return all;
    }();
    return boards;
}

int Digit(char c)
{
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The check digit of digits, as the header states it.
int CheckDigit(const std::vector<int> &digits)
{
    uint64_t sum = 0;
    for (std::size_t k = 0; k < digits.size(); ++k)
        sum += (k + 1) * static_cast<uint64_t>(digits[k]);
    const uint64_t weight = digits.size() + 1;
    // The weight is 6 or 10, neither a multiple of 31, so exactly one c fits. For W4WD3 the digits
    // are 27 2 27 11 1 and the sum is 161, which leaves 6; 6 + 6 x 30 = 186 is 6 x 31, so c is 30,
    // the character Z.
    for (uint64_t c = 0; c < kBase; ++c)
        if ((sum + weight * c) % kBase == 0)
            return static_cast<int>(c);
    return 0; // not reached: weight is below 31, so some c fits
}

bool Ignored(char32_t c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\v':
    case '\f':
    case 0x00a0: // no-break space
    case '-':
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0x2014: // em dash
    case 0x2212: // minus sign
        return true;
    default:
        return false;
    }
}

GameCodeReading Refused(GameCodeProblem problem)
{
    return GameCodeReading{std::nullopt, problem};
}

std::string Utf8(char32_t cp)
{
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

// A character as a message shows it: itself in quotes when it can be seen,
// otherwise its code point.
std::string Shown(char32_t cp)
{
    // Control characters, and U+FFFD, which stands for a byte that is not UTF-8, would tell the
    // reader nothing inside quotes.
    const bool invisible = cp < 0x20 || (cp >= 0x7f && cp < 0xa0) || cp == 0xfffd;
    if (!invisible)
        return "'" + Utf8(cp) + "'";
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    // Runs at least four times, so short values are padded with zeros: 0x7f gives U+007F.
    for (char32_t v = cp; v != 0 || hex.size() < 4; v >>= 4)
        hex.insert(hex.begin(), kHex[v & 15]);
    return "U+" + hex;
}

std::string Times(int n)
{
    return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times";
}

} // namespace

std::optional<std::string> MakeGameCode(const std::array<int32_t, 6> &numbers, int64_t target,
                                        GameCodeProblem *problem)
{
    // Sorting a copy lets the caller give any order, puts equal numbers side by side for the loop
    // below and matches how the table writes its boards.
    Board board = numbers;
    std::sort(board.begin(), board.end(), std::greater<>());
    for (std::size_t k = 0; k < board.size(); ++k) {
        if (k > 0 && board[k] == board[k - 1])
            continue;
        const int given = static_cast<int>(std::count(board.begin(), board.end(), board[k]));
        // Held is 0 for a number that is no tile, so this one test catches both strangers and
        // surplus copies. The largest offending number is the one reported.
        if (given > Held(board[k])) {
            if (problem) {
                *problem = GameCodeProblem{.kind = GameCodeProblem::Kind::NotABoard};
                problem->number = board[k];
                problem->given = given;
                problem->held = Held(board[k]);
            }
            return std::nullopt;
        }
    }
    if (target < 1 || target > kLargestCodeTarget) {
        if (problem)
            *problem = GameCodeProblem{.kind = GameCodeProblem::Kind::TargetOutOfRange, .target = target};
        return std::nullopt;
    }
    const std::vector<Board> &boards = Boards();
    // The checks above guarantee that the board is in the table, so lower_bound lands on the board
    // itself and not merely on a place to insert it.
    const auto boardNumber =
        static_cast<uint64_t>(std::lower_bound(boards.begin(), boards.end(), board) - boards.begin());
    const Layout &layout = target <= kLargestShortCodeTarget ? kShort : kLong;
    // Board 12217 with target 523 gives 12217 x 2048 + 522 = 25020938, the value behind W4WD3.
    uint64_t value = boardNumber * layout.targets + static_cast<uint64_t>(target - layout.firstTarget);
    std::vector<int> digits(static_cast<std::size_t>(layout.digits));
    // Division yields the least significant digit first, hence the walk from the back. Small
    // values keep their leading zero digits, so the length stays fixed.
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        *d = static_cast<int>(value % kBase);
        value /= kBase;
    }
    // The check is worked out before it is appended, so it covers the value digits alone.
    digits.push_back(CheckDigit(digits));
    std::string code(kGameCodePrefix);
    for (int d : digits)
        code += kAlphabet[static_cast<std::size_t>(d)];
    return code;
}

GameCodeReading ReadGameCode(std::string_view text)
{
    using Kind = GameCodeProblem::Kind;
    // The characters that count, each with its place in the text.
    std::vector<std::pair<char32_t, int>> kept;
    // Counts skipped blanks and dashes too, so that a reported place matches the text as typed.
    int place = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [cp, size] = ReadUtf8(text, at);
        at += size;
        ++place;
        if (!Ignored(cp))
            kept.emplace_back(cp, place);
    }
    auto capital = [](char32_t cp) { return cp >= 'a' && cp <= 'z' ? cp - 'a' + 'A' : cp; };
    if (kept.empty())
        return Refused({.kind = Kind::Empty});
    // The dash of the prefix was already dropped as ignored, so only the two letters are compared
    // and "tww4wd3z" is accepted.
    if (kept.size() < 2 || capital(kept[0].first) != 'T' || capital(kept[1].first) != 'W')
        return Refused({.kind = Kind::NoPrefix});

    std::vector<int> digits;
    for (std::size_t k = 2; k < kept.size(); ++k) {
        const char32_t cp = kept[k].first;
        // The range test must come before the narrowing to char: U+0141 could otherwise be cut
        // down to 0x41 and pass for an A.
        const int digit = cp < 0x80 ? Digit(static_cast<char>(capital(cp))) : -1;
        if (digit < 0)
            return Refused({.kind = Kind::NotInAlphabet, .place = kept[k].second, .character = cp});
        digits.push_back(digit);
    }
    const int length = static_cast<int>(digits.size());
    if (length < kShortCodeLength)
        return Refused({.kind = Kind::TooShort, .length = length});
    if (length > kLongCodeLength)
        return Refused({.kind = Kind::TooLong, .length = length});
    if (length != kShortCodeLength && length != kLongCodeLength)
        return Refused({.kind = Kind::BetweenLengths, .length = length});

    // The check digit has to come off first, so that CheckDigit sees the same digits, with the
    // same weights, as when the code was made.
    const int check = digits.back();
    digits.pop_back();
    if (CheckDigit(digits) != check)
        return Refused({.kind = Kind::CheckFails});

    const Layout &layout = length == kShortCodeLength ? kShort : kLong;
    uint64_t value = 0;
    for (int d : digits)
        value = value * kBase + static_cast<uint64_t>(d);
    const uint64_t boardNumber = value / layout.targets;
    const std::vector<Board> &boards = Boards();
    // Five digits reach board number 13979, beyond the table's end, so a matching check digit does
    // not prove that the board exists.
    if (boardNumber >= boards.size()) {
        GameCodeProblem problem{.kind = Kind::NotABoard};
        problem.boardNumber = static_cast<int32_t>(boardNumber);
        return Refused(problem);
    }
    const int64_t target = layout.firstTarget + static_cast<int64_t>(value % layout.targets);
    if (target > kLargestCodeTarget)
        return Refused({.kind = Kind::TargetOutOfRange, .target = target});
    return GameCodeReading{CodedRound{boards[boardNumber], static_cast<int32_t>(target)}, {}};
}

std::string GameCodeProblemText(const GameCodeProblem &p)
{
    using Kind = GameCodeProblem::Kind;
    const std::string lengths = " characters after TW-, where a code has " +
                                std::to_string(kShortCodeLength) + " or " + std::to_string(kLongCodeLength);
    switch (p.kind) {
    case Kind::Empty:
        return "no code was given";
    case Kind::NoPrefix:
        return "a game code starts with TW-";
    case Kind::NotInAlphabet:
        return "character " + std::to_string(p.place) + ", " + Shown(p.character) +
               ", is not one a game code uses (the digits 2 to 9 and the letters other than I, L and O)";
    case Kind::TooShort:
        return "the code is too short: " + std::to_string(p.length) + lengths;
    case Kind::BetweenLengths:
        return "the code has " + std::to_string(p.length) + lengths;
    case Kind::TooLong:
        return "the code is too long: " + std::to_string(p.length) + lengths;
    case Kind::CheckFails:
        return "the code does not check out: a character is mistyped, or two are swapped";
    case Kind::NotABoard:
        // Only ReadGameCode sets a board number; MakeGameCode leaves it at -1 and fills in number,
        // given and held instead.
        if (p.boardNumber >= 0)
            return "the code holds numbers that no board deals";
        if (p.held == 0)
            return std::to_string(p.number) + " is not a number on the board";
        return std::to_string(p.number) + " is given " + Times(p.given) + ", but the board holds it " +
               Times(p.held);
    case Kind::TargetOutOfRange:
        return "the target " + std::to_string(p.target) + " is out of range: a code's target is 1 to " +
               std::to_string(kLargestCodeTarget);
    }
    // Each case above returns, so this is reached only when kind holds none of the listed values.
    return "not a game code";
}
