// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' rules without their windows: what the settings dialog reads
// and writes, the manual setup's hand-over and target, the agreement text's
// structure and the links.
#include "core/settings.h"
#include "tests/core/privatesettings.h"
#include "ui/dialogs/agreementtext.h"
#include "ui/dialogs/contact.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/links.h"
#include "ui/dialogs/manualchoice.h"
#include "ui/dialogs/settingsvalues.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the functions behind the dialogs by their values, without opening a window. The settings
// tests write a store as text and load it through Settings, or store a struct and read the text
// back; the case texts are appended to this section line. The manual setup and agreement tests
// compare results with literal ones. The link tests replace the function that opens a URL with one
// that records it, so they can tell what was handed on from what was refused.
const std::string kKeyLine = "[Software\\Velmaro\\Tarrowin]\n";

struct AcquireCase
{
    // The entries below the section line; an empty text leaves the section bare, so the fallbacks
    // must fill the fields.
    const char *stored;
    bool showSeconds;
    // A position in the list of times, not seconds: the loaded seconds are turned back into an
    // index before they are compared.
    int timeIndex;
    bool noSounds;
    int interval;
    // Targets are compared as decimal text. The loaded side is a std::string, so the comparison is
    // of characters and not of pointers.
    const char *lowest;
    const char *highest;
};

// The settings as start-up and the settings dialog both read them: a value
// the dialog cannot show reads as missing, the same way for both.
TEST(SettingsValues, AcquireReadsTheStoreWithFallbacksTheControlsCanShow)
{
    PrivateSettings settings;
    // A number stored as text is still read if it is one: the last case takes index 2 from the
    // text 2, while abc falls back to 101.
    const AcquireCase cases[] = {
        {"", false, 0, false, 950, "101", "999"},
        {"\"ShowSeconds\" = number:1\n\"TimeAllowed\" = number:3\n\"NoSounds\" = number:1\n"
         "\"TimerInterval\" = number:1200\n\"LowestTarget\" = number:200\n\"HighestTarget\" = number:800\n",
         true, 3, true, 1200, "200", "800"},
        {"\"TimeAllowed\" = number:6\n", false, 6, false, 950, "101", "999"},
        // Lowest above highest: the highest falls back; equal is kept.
        {"\"LowestTarget\" = number:500\n\"HighestTarget\" = number:400\n", false, 0, false, 950, "500",
         "999"},
        {"\"LowestTarget\" = number:500\n\"HighestTarget\" = number:500\n", false, 0, false, 950, "500",
         "500"},
        // A stored 0 counts as missing.
        {"\"LowestTarget\" = number:0\n\"TimerInterval\" = number:0\n", false, 0, false, 950, "101", "999"},
        // Values the controls cannot show read as missing: an index outside
        // the list, a tick outside the slider, a target a three-digit box
        // cannot hold.
        {"\"TimeAllowed\" = number:7\n\"TimerInterval\" = number:5000\n", false, 0, false, 950, "101", "999"},
        {"\"TimeAllowed\" = number:-1\n\"TimerInterval\" = number:900\n", false, 0, false, 950, "101", "999"},
        {"\"LowestTarget\" = number:-5\n\"HighestTarget\" = number:1500\n", false, 0, false, 950, "101",
         "999"},
        {"\"TimeAllowed\" = text:\"2\"\n\"LowestTarget\" = text:\"abc\"\n", false, 2, false, 950, "101",
         "999"},
    };
    for (const AcquireCase &c : cases) {
        // The cases rely on write replacing the whole store: the second one sets ShowSeconds, and
        // the third expects it to be false again.
        settings.write(kKeyLine + c.stored);
        const GameSettings s = Settings().load();
        EXPECT_EQ(s.showSeconds, c.showSeconds) << c.stored;
        EXPECT_EQ(TimeIndexOfSeconds(s.timeAllowed), c.timeIndex) << c.stored;
        EXPECT_EQ(s.noSounds, c.noSounds) << c.stored;
        EXPECT_EQ(s.timerInterval, c.interval) << c.stored;
        EXPECT_EQ(std::to_string(s.lowestTarget), c.lowest) << c.stored;
        EXPECT_EQ(std::to_string(s.highestTarget), c.highest) << c.stored;
    }
}

TEST(SettingsValues, StoringWritesThirtyTwoBitNumbers)
{
    PrivateSettings settings;
    settings.write(kKeyLine);
    GameSettings s;
    s.showSeconds = true;
    // Seconds in the struct, an index in the store: 45 is written as 3.
    s.timeAllowed = 45;
    s.noSounds = true;
    s.timerInterval = 1250;
    s.lowestTarget = 250;
    s.highestTarget = 750;
    s.reachableTargetsOnly = true;
    Settings().store(s);
    // An exact comparison, so the order of the entries counts too. The two fields not set above
    // are written as 0 and not left out.
    EXPECT_EQ(settings.read(), kKeyLine + "\"ShowSeconds\" = number:1\n"
                                          "\"TimeAllowed\" = number:3\n"
                                          "\"NoSounds\" = number:1\n"
                                          "\"TimerInterval\" = number:1250\n"
                                          "\"LowestTarget\" = number:250\n"
                                          "\"HighestTarget\" = number:750\n"
                                          "\"ReachableTargetsOnly\" = number:1\n"
                                          "\"FoundTargetsOnly\" = number:0\n"
                                          "\"TargetDifficulty\" = number:0\n");
    EXPECT_EQ(Settings().load(), s) << "what is stored reads back";
}

TEST(SettingsValues, EmptyOrZeroTargetBoxesAreRefilled)
{
    // Text that amounts to zero is replaced by the given fallback; other text stays as typed, so
    // 050 keeps its leading zero while 000 becomes 999.
    const struct
    {
        const char *text, *want;
    } cases[] = {{"", "999"}, {"0", "999"}, {"000", "999"}, {"5", "5"}, {"050", "050"}, {"999", "999"}};
    for (const auto &c : cases)
        EXPECT_EQ(RefilledTarget(c.text, kDefaultHighest), c.want) << '"' << c.text << '"';
    // Equal ends are a valid range with a single target, in line with loading, which keeps 500 and
    // 500.
    EXPECT_TRUE(TargetRangeValid(500, 500));
    EXPECT_FALSE(TargetRangeValid(600, 400));
}

TEST(ManualChoice, HandsOverInLabelOrderWithTheClosingZero)
{
    // The braces set every flag to false; without them the array would start with indeterminate
    // values.
    std::array<bool, kManualLabels> selected{};
    // These are label indexes, not numbers. Sorted, 0, 5, 9, 19, 20 and 23 carry 1, 6, 10, 10, 25
    // and 100; labels 9 and 19 both hold 10, so the duplicate has to survive.
    for (int i : {23, 0, 9, 19, 20, 5})
        selected[static_cast<size_t>(i)] = true;
    EXPECT_EQ(ChosenInLabelOrder(selected), (std::vector<int32_t>{1, 6, 10, 10, 25, 100, 0}));

    std::vector<int> numbers;
    for (int i = 0; i < kManualLabels; ++i)
        numbers.push_back(ManualLabelNumber(i));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8,  9,  10, 1,  2,
                                         3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100}));
}

TEST(ManualChoice, TargetIsUpToNineDigits)
{
    EXPECT_EQ(ManualTarget("101"), 101);
    EXPECT_EQ(ManualTarget("1500"), 1500);
    // A leading zero does not switch to octal, which would give 104 here.
    EXPECT_EQ(ManualTarget("0150"), 150);
    // Nine digits stay below 2147483647, the largest signed 32-bit value, whereas ten can pass it.
    // 1000000000 would still fit, yet its length rules it out.
    EXPECT_EQ(ManualTarget("999999999"), 999999999);
    // Only digits are taken: a sign is refused, and a leading blank is not trimmed away.
    for (const char *refused : {"", "1000000000", "99999999999999999999", "12a", "-5", " 12"})
        EXPECT_EQ(ManualTarget(refused), std::nullopt) << '"' << refused << '"';
}

TEST(AgreementText, EightParagraphsWithTheirLineBreaks)
{
    const std::string text = AgreementText();
    std::vector<std::string> parts;
    std::vector<std::string> breaks;
    size_t start = 0;
    // Splits the text at its line breaks: parts takes the paragraphs, breaks the runs of CR LF
    // between them. The last paragraph has no break after it and ends the loop, so eight parts go
    // with seven breaks.
    while (true) {
        const size_t at = text.find("\r\n", start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, at - start));
        size_t end = at;
        // Consecutive pairs count as one break, so a blank line adds no empty paragraph. At the
        // end of the text compare finds nothing left to match and the loop stops.
        while (text.compare(end, 2, "\r\n") == 0)
            end += 2;
        breaks.push_back(text.substr(at, end - at));
        start = end;
    }
    ASSERT_EQ(parts.size(), 8u) << text;
    EXPECT_EQ(breaks, (std::vector<std::string>{"\r\n\r\n", "\r\n\r\n", "\r\n\r\n", "\r\n", "\r\n\r\n",
                                                "\r\n\r\n", "\r\n\r\n"}));
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "every line break is CR LF";
    EXPECT_EQ(parts[2], std::string(kAuthorName) + ", " + kAuthorMail);
    // Text that upper-casing leaves unchanged has no small letters; digits and punctuation pass
    // through as they are.
    EXPECT_EQ(parts[6], QString::fromStdString(parts[6]).toUpper().toStdString())
        << "the disclaimer is in capitals";
    EXPECT_FALSE(text.ends_with("\n"));
}

class Links : public ::testing::Test
{
protected:
    // Holds the URLs that reached the opener, in order. The fixture is built anew for each test,
    // so it starts empty.
    std::vector<QUrl> opened;
    void SetUp() override
    {
        // The lambda captures this and must not be called once the fixture is gone, hence the
        // empty function put in its place by TearDown. Returning true reports the URL as opened.
        SetUrlOpener([this](const QUrl &url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { SetUrlOpener({}); }
};

TEST_F(Links, MailTextIsBuiltWithoutFurtherEncoding)
{
    EXPECT_EQ(MailSubject(), "The Tarrowin Kelvaro: 3.14");
    EXPECT_EQ(MailLinkText("a@b.example", MailSubject(), ""),
              "mailto:a@b.example?subject=The Tarrowin Kelvaro: 3.14%20&body=");
    EXPECT_EQ(MailLinkText("a@b.example", "x", "hi there"), "mailto:a@b.example?subject=x%20&body=hi there");

    ASSERT_TRUE(OpenMailLink(nullptr, kAuthorMail, MailSubject(), ""));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].path(), kAuthorMail);
    // Fully decoded, the %20 after the subject reads as the blank before the ampersand.
    EXPECT_EQ(opened[0].query(QUrl::FullyDecoded), "subject=The Tarrowin Kelvaro: 3.14 &body=");
}

TEST_F(Links, OnlyMailAndWebAddressesAreHandedOn)
{
    EXPECT_FALSE(OpenMailLink(nullptr, "", "s", ""));
    EXPECT_TRUE(OpenWebLink(nullptr, kWebOpened));
    EXPECT_TRUE(OpenWebLink(nullptr, "http://www.velmaro.example"));
    // Among these are a web scheme without a host and a host without a scheme.
    for (const char *refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://velmaro.example/",
                                "www.velmaro.example", "/usr/bin/xterm", "https://", ""})
        EXPECT_FALSE(OpenWebLink(nullptr, refused)) << refused;
    // Two web links were accepted, so a count of 2 shows that the refused ones, and the mail
    // without an address, did not reach the opener at all.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toString(), QString::fromLatin1(kWebOpened));
}

} // namespace
