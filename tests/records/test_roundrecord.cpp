// SPDX-License-Identifier: GPL-3.0-or-later
// A round's line in the rounds file: what is written reads back the same,
// lines from a later version read, and nothing that is not a whole record
// passes for one.
#include "records/roundrecord.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using records::ParseRecordLine;
using records::RoundRecord;

// The other round builders start from a copy of this one, directly or through one another, so a
// change here reaches them all. The tests below also spell out its time and its nearest list as
// literal text in the expected lines.
RoundRecord Answered()
{
    RoundRecord r;
    r.time = "2025-06-01T14:22:05Z";
    r.numbers = {100, 75, 10, 10, 3, 1};
    r.target = 523;
    r.kind = records::RoundKind::Manual;
    r.timeAllowed = 45;
    r.secondsUsed = 38;
    // The expression mixes a two-byte UTF-8 sign, quotes, a backslash, a tab and a control byte,
    // so the round trip fails if the writer leaves one unescaped or the reader undoes it wrongly.
    // 525 lies 2 from the target 523, which is the distance given.
    r.answer = records::PlayerAnswer{"(100 × 5) + \"23\"\\\t\x01", 525, 2};
    r.points = 7;
    r.reachable = true;
    r.nearest = {523};
    return r;
}

RoundRecord Unanswered()
{
    RoundRecord r = Answered();
    r.kind = records::RoundKind::Dealt;
    // Without an answer the points have to be 0 as well: the parser refuses a line with null
    // answer fields and points above 0.
    r.answer.reset();
    r.points = 0;
    r.reachable = false;
    r.target = 968;
    // 968 counts as out of reach here, and 966 and 970 are both 2 away, so this covers a nearest
    // list of two; the parser refuses an empty list and one of three.
    r.nearest = {966, 970};
    return r;
}

RoundRecord DailyRound()
{
    RoundRecord r = Unanswered();
    r.kind = records::RoundKind::Daily;
    // The date is the day before the one in the time field, so a reader that took the daily date
    // from the time would fail the comparison.
    r.dailyDate = CalendarDate{2025, 5, 31};
    r.code = "TW-AY645B";
    return r;
}

RoundRecord PracticeRound()
{
    RoundRecord r = Answered();
    r.kind = records::RoundKind::Daily;
    // A leap day that exists; 2025-02-29 is among the lines that must be refused.
    r.dailyDate = CalendarDate{2024, 2, 29};
    r.practice = true;
    // Quotes and a newline in the code check that this field is escaped too, not just the
    // expression.
    r.code = "TW-\"odd\"\n";
    return r;
}

RoundRecord CodeRound()
{
    RoundRecord r = Answered();
    r.kind = records::RoundKind::Code;
    r.code = "TW-AY645B";
    return r;
}

RoundRecord RatedRound()
{
    RoundRecord r = CodeRound();
    // Both values sit at the top of their ranges: a step of 6 or a share of 101 reads as not
    // known.
    r.difficulty = records::RoundDifficulty{5, 100};
    return r;
}

TEST(RoundRecord, WrittenLinesReadBackAsTheSameRecord)
{
    for (const RoundRecord &r :
         {Answered(), Unanswered(), DailyRound(), PracticeRound(), CodeRound(), RatedRound()}) {
        const std::string line = records::FormatRecordLine(r);
        // A record has to stay on one line of the file. The newline inside the practice round's
        // code would split it if written raw.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        const std::optional<RoundRecord> back = ParseRecordLine(line);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(*back, r) << line;
    }
    // The two positions are equal when the run of three nulls starts right at the first "answer"
    // key, so this pins that value and distance follow it directly and are written as null, not
    // left out.
    EXPECT_EQ(
        records::FormatRecordLine(Unanswered()).find("\"answer\":null,\"value\":null,\"distance\":null"),
        records::FormatRecordLine(Unanswered()).find("\"answer\""));
}

TEST(RoundRecord, LinesSayTheKindAndStillSayManual)
{
    struct Case
    {
        RoundRecord record;
        records::RoundKind kind;
        const char *fields;
    };
    const Case cases[] = {
        {Answered(), records::RoundKind::Manual, R"("kind":"manual","practice":false,"code":null,)"},
        {Unanswered(), records::RoundKind::Dealt, R"("kind":"dealt","practice":false,"code":null,)"},
        {DailyRound(), records::RoundKind::Daily,
         R"("kind":"daily","dailyDate":"2025-05-31","practice":false,"code":"TW-AY645B",)"},
        {CodeRound(), records::RoundKind::Code, R"("kind":"code","practice":false,"code":"TW-AY645B",)"},
    };
    for (const Case &c : cases) {
        // Checks the table against the builders, so that a changed builder shows up here and not
        // as a puzzling text mismatch.
        EXPECT_EQ(c.record.kind, c.kind);
        const std::string line = records::FormatRecordLine(c.record);
        // The prefix fixes the order of the first keys as well as their values. The fields end in
        // a comma, so a longer value cannot pass for the expected one.
        EXPECT_TRUE(line.starts_with(std::string(R"({"v":3,"time":"2025-06-01T14:22:05Z",)") + c.fields))
            << line;
        // The older "manual" key is still written and has to agree with the kind, since the parser
        // refuses a line whose kind is manual while "manual" is false.
        EXPECT_NE(line.find(c.kind == records::RoundKind::Manual ? R"("manual":true)" : R"("manual":false)"),
                  std::string::npos);
    }
    // Version 2 wrote a code's round as a dealt one.
    std::string v2 = records::FormatRecordLine(CodeRound());
    // 13 is the length of "kind":"code" with its quotes. The line keeps its code, so this also
    // shows that a dealt round may carry one and that the kind is not inferred from it.
    v2.replace(v2.find(R"("kind":"code")"), 13, R"("kind":"dealt")");
    EXPECT_EQ(ParseRecordLine(v2)->kind, records::RoundKind::Dealt);
}

TEST(RoundRecord, TimesAreUtcToTheSecond)
{
    using namespace std::chrono;
    // The 700 ms would give 06 if the time were rounded; the expected 05 shows that the fraction
    // is cut off.
    const system_clock::time_point when = sys_days{2025y / June / 1} + 14h + 22min + 5s + 700ms;
    EXPECT_EQ(records::UtcIsoTime(when), "2025-06-01T14:22:05Z");
}

// The tests below edit this line by exact text, so its spacing and key order matter to them. It
// has to read as a record itself, or the refusals further down would prove nothing about their
// edits.
const std::string kGood = R"({"v":1,"time":"T","numbers":[100,75,6,5,3,1],"target":523,"manual":false,)"
                          R"("timeAllowed":45,"secondsUsed":38,"answer":"100x5+25","value":525,"distance":2,)"
                          R"("points":7,"reachable":true,"nearest":[523]})";

// kGood with text replaced.
std::string With(const std::string &from, const std::string &to)
{
    // The first match is the one replaced. 523 occurs both as the target and in the nearest list,
    // so callers pass the key along with the value. If the text is missing, the check fails and
    // replace then throws std::out_of_range.
    std::string s = kGood;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

TEST(RoundRecord, LinesOfALaterVersionReadWithWhatTheyAdd)
{
    // What has to be tolerated: another version number or none, unknown keys with nested values,
    // escapes and exponents, spaces between tokens, and blanks or a carriage return around the
    // line.
    const std::string lines[] = {
        kGood,
        With(R"("v":1)", R"("v":7)"),
        With(R"("v":1,)", ""),
        With(R"("v":1)", R"("v":3,"hints":{"used":[1,{"a":null}],"s":"\u00d7\ud83d\ude00"},"rating":-1.5e3)"),
        With(R"("nearest":[523]})", R"("nearest":[523], "note" : "x" } )"),
        " \t" + kGood + "\r",
    };
    for (const std::string &line : lines) {
        const std::optional<RoundRecord> r = ParseRecordLine(line);
        ASSERT_TRUE(r) << line;
        EXPECT_EQ(r->target, 523);
        ASSERT_TRUE(r->answer);
        EXPECT_EQ(r->answer->expression, "100x5+25");
        EXPECT_EQ(r->answer->distance, 2);
        EXPECT_EQ(r->points, 7);
    }
    const std::optional<RoundRecord> escaped = ParseRecordLine(With("100x5+25", R"(100\u00d75\/\"\\)"));
    ASSERT_TRUE(escaped);
    // The literal is split because a hex escape takes as many hex digits as follow: joined, \x97
    // and 5 would be read as one escape. The JSON escape takes exactly four digits, so there the 5
    // stays a character of its own.
    EXPECT_EQ(escaped->answer->expression, "100\xc3\x97"
                                           "5/\"\\");
}

// Lines of version 1 have no kind, practice or code: the kind is what
// "manual" says, no practice, no code.
TEST(RoundRecord, LinesOfVersionOneReadAsDealtOrManualRounds)
{
    const std::optional<RoundRecord> dealt = ParseRecordLine(kGood);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->kind, records::RoundKind::Dealt);
    EXPECT_FALSE(dealt->practice);
    EXPECT_EQ(dealt->code, "");
    EXPECT_TRUE(dealt->counts());
    const std::optional<RoundRecord> manual = ParseRecordLine(With("\"manual\":false", "\"manual\":true"));
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->kind, records::RoundKind::Manual);
    EXPECT_FALSE(manual->counts());
}

TEST(RoundRecord, TheFieldsOfVersionTwoRead)
{
    // This text takes the place of the version alone, so the rest of kGood follows, with "manual"
    // false, which agrees with a daily round.
    const std::string v2 =
        R"("v":2,"kind":"daily","dailyDate":"2025-06-01","practice":true,"code":"TW-AY645B")";
    const std::optional<RoundRecord> daily = ParseRecordLine(With(R"("v":1)", v2));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->kind, records::RoundKind::Daily);
    EXPECT_EQ(daily->dailyDate, (CalendarDate{2025, 6, 1}));
    EXPECT_TRUE(daily->practice);
    EXPECT_EQ(daily->code, "TW-AY645B");
    // It is practice that keeps this round from counting; the kind and date are those of an
    // ordinary daily game.
    EXPECT_FALSE(daily->counts());

    // A kind of a later version reads as "manual" says; its date is not ours.
    const std::optional<RoundRecord> later =
        ParseRecordLine(With(R"("v":1)", R"("v":3,"kind":"weekly","dailyDate":5)"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->kind, records::RoundKind::Dealt);
    // With the kind "daily" a number as date makes the whole line unreadable. Under an unknown
    // kind the date is passed over and left empty.
    EXPECT_FALSE(later->dailyDate);
}

TEST(RoundRecord, LinesThatAreNoWholeRecordDoNotRead)
{
    // Nearly all of these are kGood with one edit, so a refusal can be traced to that edit. Some
    // are valid JSON that breaks a rule of the record, such as five numbers or a target of 0;
    // others break JSON itself, such as 01 or a trailing point. The forty nested brackets are
    // balanced and still refused.
    const std::string lines[] = {
        "",
        "not json",
        "[1,2,3]",
        kGood.substr(0, kGood.size() - 1), // cut short
        kGood.substr(0, kGood.size() / 2),
        kGood + "x",
        kGood + "{}",
        With(R"("target":523,)", ""),
        With(R"("target":523)", R"("target":"523")"),
        With(R"("target":523)", R"("target":523.5)"),
        With(R"("target":523)", R"("target":0)"),
        With(R"("target":523)", R"("target":99999999999999999999)"),
        With("[100,75,6,5,3,1]", "[100,75,6,5,3]"),
        With("[100,75,6,5,3,1]", "[100,75,6,5,3,1,2]"),
        With("[100,75,6,5,3,1]", "[100,75,6,5,3,-1]"),
        With("\"manual\":false", "\"manual\":0"),
        With("\"points\":7", "\"points\":-7"),
        With("\"distance\":2", "\"distance\":-2"),
        With("\"distance\":2", "\"distance\":null"),
        With("\"answer\":\"100x5+25\"", "\"answer\":null"), // value and distance without an answer
        With("\"answer\":\"100x5+25\"", "\"answer\":5"),
        With("\"nearest\":[523]", "\"nearest\":[]"),
        With("\"nearest\":[523]", "\"nearest\":[1,2,3]"),
        With("\"nearest\":[523]", "\"nearest\":523"),
        With(R"("v":1)", R"("v":1,"target":524)"), // a name given twice
        With("100x5+25", "100x5\n+25"),            // a raw control character
        With("100x5+25", R"(100x5\q)"),
        With("100x5+25", R"(\ud83d)"), // half a surrogate pair
        With(R"("v":1)", R"("v":)" + std::string(40, '[') + std::string(40, ']')),
        With(R"("v":1)", R"("v":01)"),
        With(R"("v":1)", R"("v":1.)"),
        // The fields of version 2: of the wrong kind, or contradicting.
        With(R"("v":1)", R"("v":2,"kind":1)"),
        With(R"("v":1)", R"("v":2,"kind":null)"),
        With(R"("v":1)", R"("v":2,"kind":"manual")"), // "manual" is false
        With(R"("v":1)", R"("v":2,"kind":"daily")"),  // without its date
        With(R"("v":1)", R"("v":2,"kind":"daily","dailyDate":null)"),
        With(R"("v":1)", R"("v":2,"kind":"daily","dailyDate":"2025-02-29")"),
        With(R"("v":1)", R"("v":2,"kind":"daily","dailyDate":"2025-6-1")"),
        With(R"("v":1)", R"("v":2,"kind":"daily","dailyDate":20250601)"),
        With(R"("v":1)", R"("v":2,"kind":"dealt","dailyDate":"2025-06-01")"),
        With(R"("v":1)", R"("v":2,"practice":"yes")"),
        With(R"("v":1)", R"("v":2,"practice":null)"),
        With(R"("v":1)", R"("v":2,"code":5)"),
        With(R"("v":1)", R"("v":2,"code":["TW-AY645B"])"),
    };
    for (const std::string &line : lines)
        EXPECT_FALSE(ParseRecordLine(line)) << line;

    // A round without an answer has no points.
    const std::string unanswered = With(R"("answer":"100x5+25","value":525,"distance":2)",
                                        R"("answer":null,"value":null,"distance":null)");
    // The points are still kGood's 7 here. The next check has the same nulls with 0 points and
    // reads, so the points are the reason for the refusal.
    EXPECT_FALSE(ParseRecordLine(unanswered));
    EXPECT_TRUE(ParseRecordLine(With(R"("answer":"100x5+25","value":525,"distance":2,"points":7)",
                                     R"("answer":null,"value":null,"distance":null,"points":0)")));
}

// The game's difficulty is written after the search's verdict. A line
// without it (written before the record kept it) reads as not known, and so
// does one whose pair is not a step of the scale and a percentage: the
// round itself still reads.
TEST(RoundRecord, TheDifficultyReadsAsAStepAndAShareOrAsNotKnown)
{
    EXPECT_TRUE(records::FormatRecordLine(RatedRound())
                    .ends_with(R"("nearest":[523],"difficulty":5,"harderThan":100})"));
    // A difficulty that is not known leaves both keys out; they are not written as null.
    EXPECT_TRUE(records::FormatRecordLine(CodeRound()).ends_with(R"("nearest":[523]})"));

    // Includes the closing brace, so that the loop can put more fields after the list and close
    // the object again. With empty fields this gives kGood back unchanged.
    const std::string end = R"("nearest":[523]})";
    // The two keys may come in either order, but they stand or fall together: a missing or bad one
    // drops the other. Steps 1 and 3 and shares 0 and 47 read; 0, 6 and 101 lie just outside.
    const struct
    {
        const char *fields;
        std::optional<records::RoundDifficulty> read;
    } cases[] = {
        {"", std::nullopt},
        {R"(,"difficulty":3,"harderThan":47)", records::RoundDifficulty{3, 47}},
        {R"(,"harderThan":0,"difficulty":1)", records::RoundDifficulty{1, 0}},
        {R"(,"difficulty":3)", std::nullopt},
        {R"(,"harderThan":47)", std::nullopt},
        {R"(,"difficulty":0,"harderThan":47)", std::nullopt},
        {R"(,"difficulty":6,"harderThan":47)", std::nullopt},
        {R"(,"difficulty":3,"harderThan":101)", std::nullopt},
        {R"(,"difficulty":"hard","harderThan":47)", std::nullopt},
        {R"(,"difficulty":3.5,"harderThan":47)", std::nullopt},
        {R"(,"difficulty":null,"harderThan":null)", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<RoundRecord> r =
            ParseRecordLine(With(end, R"("nearest":[523])" + std::string(c.fields) + "}"));
        ASSERT_TRUE(r) << c.fields;
        EXPECT_EQ(r->difficulty, c.read) << c.fields;
    }
}

TEST(RoundRecord, TheDailyGameOfADateIsPlayedOnceACountedDailyRoundOfThatDateIsRecorded)
{
    const CalendarDate day{2025, 6, 1};
    // This round has no answer and 0 points and still uses up the day's game.
    RoundRecord daily = DailyRound();
    daily.dailyDate = day;
    RoundRecord practice = daily;
    practice.practice = true;
    RoundRecord otherDay = daily;
    otherDay.dailyDate = CalendarDate{2025, 6, 2};
    RoundRecord dealt = Unanswered();
    // Ended on the day asked about, yet a dealt round does not make the daily game played.
    dealt.time = "2025-06-01T10:00:00Z";

    struct Case
    {
        std::vector<RoundRecord> rounds;
        bool played;
    };
    const Case cases[] = {
        {{}, false},         {{dealt, Answered()}, false}, {{practice}, false},
        {{otherDay}, false}, {{dealt, daily}, true},       {{otherDay, practice, daily}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(records::DailyGamePlayed(c.rounds, day), c.played) << c.rounds.size();
}

} // namespace
