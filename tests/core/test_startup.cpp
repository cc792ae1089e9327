// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against a private settings folder: the first run, the stored
// settings with their fallbacks.
#include "core/gameclock.h"
#include "core/startup.h"
#include "platform/settingsstore.h"
#include "tests/core/privatesettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class StartupTest : public ::testing::Test
{
protected:
    PrivateSettings settings;

    // A settings file holding the key and the given value lines.
    void Store(const std::string &values) const
    {
        settings.write("[Software\\Velmaro\\Tarrowin]\n" + values);
    }
    std::string StoredText() const { return settings.read(); }

    // What one start-up did, in order: "agreement", the answer given to it,
    // "main window" (with the settings it was given), "end".
    struct Run
    {
        std::vector<std::string> steps;
        std::optional<GameSettings> given;
        bool keyBeforeAnswer = false;
    };

    // A start-up whose agreement, if shown, is answered with `accept` after
    // start-up has returned, as the real dialog answers.
    static Run Start(bool accept = true)
    {
        Run run;
        std::function<void(bool)> answer;
        Main(StartupWindows{
            .showAgreement =
                [&](std::function<void(bool)> answered) {
                    run.steps.push_back("agreement");
                    answer = std::move(answered);
                },
            .showMainWindow =
                [&](const GameSettings &s) {
                    run.steps.push_back("main window");
                    run.given = s;
                },
            .end = [&] { run.steps.push_back("end"); },
        });
        if (answer) {
            run.keyBeforeAnswer = Settings().keyExists();
            run.steps.push_back(accept ? "accepted" : "declined");
            answer(accept);
        }
        return run;
    }
};

using Steps = std::vector<std::string>;

struct Expected
{
    int16_t timeAllowed;
    bool noSounds;
    int16_t lowest, highest, interval;
};

// The settings the main window was given.
void ExpectSettings(const GameSettings &got, const Expected &want, const std::string &context)
{
    EXPECT_EQ(got.timeAllowed, want.timeAllowed) << context;
    EXPECT_EQ(got.noSounds, want.noSounds) << context;
    EXPECT_EQ(got.lowestTarget, want.lowest) << context;
    EXPECT_EQ(got.highestTarget, want.highest) << context;
    EXPECT_EQ(got.timerInterval, want.interval) << context;
}

TEST_F(StartupTest, FirstRunShowsTheAgreementThenCreatesAnEmptyKey)
{
    const Run first = Start();
    EXPECT_EQ(first.steps, (Steps{"agreement", "accepted", "main window"}));
    EXPECT_FALSE(first.keyBeforeAnswer) << "key made before acceptance";
    ASSERT_TRUE(first.given);
    ExpectSettings(*first.given, {30, false, 101, 999, 1000}, "first run");

    EXPECT_TRUE(Settings().keyExists()) << "the key exists now";
    const std::string text = StoredText();
    EXPECT_NE(text.find("[Software\\Velmaro\\Tarrowin]"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("[Software\\Velmaro\\Tarrowin]\n")) << "no value is stored on a first run:\n"
                                                                   << text;

    // The second start is a later run: no agreement, and an empty key gives
    // the later-run fallbacks (950 ms, not 1000).
    const Run later = Start();
    EXPECT_EQ(later.steps, (Steps{"main window"}));
    ASSERT_TRUE(later.given);
    ExpectSettings(*later.given, {30, false, 101, 999, 950}, "empty key");
}

TEST_F(StartupTest, DecliningEndsTheProgramWithNothingStored)
{
    EXPECT_EQ(Start(false).steps, (Steps{"agreement", "declined", "end"}));
    EXPECT_FALSE(std::filesystem::exists(settings.file().parent_path())) << "declining wrote something";
    EXPECT_EQ(Start().steps, (Steps{"agreement", "accepted", "main window"})) << "the next start asks again";
}

struct LaterRunCase
{
    const char *stored;
    Expected want;
};

TEST_F(StartupTest, LaterRunsReadTheStoredSettingsWithTheirFallbacks)
{
    const LaterRunCase cases[] = {
        {"", {30, false, 101, 999, 950}},
        {"\"TimerInterval\" = number:900\n", {30, false, 101, 999, 950}},
        {"\"TimerInterval\" = number:1200\n", {30, false, 101, 999, 1200}},
        {"\"TimerInterval\" = number:950\n", {30, false, 101, 999, 950}},
        {"\"TimeAllowed\" = number:0\n", {30, false, 101, 999, 950}},
        {"\"TimeAllowed\" = number:6\n", {60, false, 101, 999, 950}},
        {"\"NoSounds\" = number:1\n", {30, true, 101, 999, 950}},
        {"\"NoSounds\" = number:0\n", {30, false, 101, 999, 950}},
        {"\"LowestTarget\" = number:0\n", {30, false, 101, 999, 950}},
        {"\"LowestTarget\" = number:500\n\"HighestTarget\" = number:400\n", {30, false, 500, 999, 950}},
        {"\"LowestTarget\" = number:500\n\"HighestTarget\" = number:500\n", {30, false, 500, 500, 950}},
        {"\"HighestTarget\" = number:100\n", {30, false, 101, 999, 950}},
        // Values the settings dialog cannot show read as missing, as they do
        // there: a time outside the list, a tick outside the slider, targets
        // outside the three-digit boxes.
        {"\"LowestTarget\" = number:-5\n\"HighestTarget\" = number:-7\n", {30, false, 101, 999, 950}},
        {"\"TimeAllowed\" = number:9\n\"TimerInterval\" = number:3000\n", {30, false, 101, 999, 950}},
        {"\"TimeAllowed\" = number:-6\n\"HighestTarget\" = number:1000\n", {30, false, 101, 999, 950}},
        // Kinds of value the program never writes.
        {"\"TimeAllowed\" = text:\"2\"\n\"LowestTarget\" = text:\"200\"\n", {40, false, 200, 999, 950}},
        {"\"TimeAllowed\" = text:\"\"\n\"LowestTarget\" = text:\"abc\"\n", {30, false, 101, 999, 950}},
        // A text reads as a number only when it is a whole one, blanks and a
        // plus sign allowed around it.
        {"\"LowestTarget\" = text:\" +7 \"\n", {30, false, 7, 999, 950}},
        {"\"LowestTarget\" = text:\"12abc\"\n\"HighestTarget\" = text:\"1.5\"\n", {30, false, 101, 999, 950}},
        {"\"LowestTarget\" = text:\"+-5\"\n\"TimerInterval\" = text:\"99999999999\"\n",
         {30, false, 101, 999, 950}},
        {"\"TimeAllowed\" = binary:03 00 00 00\n", {45, false, 101, 999, 950}},
        {"\"TimeAllowed\" = binary:03 00 00 00 00 00 00 00\n", {30, false, 101, 999, 950}},
        {"\"NoSounds\" = type7:31 00 00\n", {30, false, 101, 999, 950}},
        // Numbers beyond the 16-bit fields fall back to the field's default.
        {"\"TimerInterval\" = number:40000\n\"LowestTarget\" = number:70000\n", {30, false, 101, 999, 950}},
        {"\"NoSounds\" = number:65536\n\"HighestTarget\" = number:-40000\n", {30, false, 101, 999, 950}},
        {"\"TimeAllowed\" = number:7000\n", {30, false, 101, 999, 950}}, // 35030 s does not fit
        {"\"TimeAllowed\" = number:-2\n", {30, false, 101, 999, 950}},
    };
    for (const LaterRunCase &c : cases) {
        Store(c.stored);
        const uint64_t readsBefore = platform::SettingsFileReads();
        const Run run = Start();
        EXPECT_EQ(platform::SettingsFileReads() - readsBefore, 1u) << "start-up reads the file once";
        EXPECT_EQ(run.steps, (Steps{"main window"})) << "no agreement on a later run";
        ASSERT_TRUE(run.given);
        ExpectSettings(*run.given, c.want, c.stored);
    }
}

// The main window's mode and size: full screen unless a window was chosen,
// and only sizes and places a screen can have.
TEST_F(StartupTest, TheWindowPlacementReadsBackWithItsFallbacks)
{
    using P = WindowPlacement;
    const struct
    {
        const char *stored;
        P want;
    } cases[] = {
        {"", P{}},
        {"\"Windowed\" = number:0\n", P{}},
        {"\"Windowed\" = number:1\n", P{true, false, {}, {}, {}, {}}},
        {"\"Windowed\" = number:7\n\"WindowMaximized\" = number:-1\n", P{true, true, {}, {}, {}, {}}},
        {"\"Windowed\" = number:70000\n", P{}},
        {"\"Windowed\" = number:1\n\"WindowMaximized\" = number:1\n\"WindowWidth\" = number:1024\n"
         "\"WindowHeight\" = number:640\n\"WindowLeft\" = number:0\n\"WindowTop\" = number:-20\n",
         P{true, true, 1024, 640, 0, -20}},
        // A size or a place needs both of its numbers, each in range.
        {"\"WindowWidth\" = number:1024\n\"WindowLeft\" = number:30\n", P{}},
        {"\"WindowWidth\" = number:0\n\"WindowHeight\" = number:640\n", P{}},
        {"\"WindowWidth\" = number:99999\n\"WindowHeight\" = number:640\n", P{}},
        {"\"WindowWidth\" = text:\"wide\"\n\"WindowHeight\" = number:640\n", P{}},
        {"\"WindowLeft\" = number:-40000\n\"WindowTop\" = number:5\n", P{}},
        {"\"WindowLeft\" = text:\"-300\"\n\"WindowTop\" = text:\" +7\"\n", P{false, false, {}, {}, -300, 7}},
    };
    for (const auto &c : cases) {
        Store(c.stored);
        EXPECT_EQ(Settings().loadWindowPlacement(), c.want) << c.stored;
    }

    // What is stored reads back.
    Store("");
    const P kept{true, false, 900, 700, 12, 0};
    Settings().storeWindowPlacement(kept);
    EXPECT_EQ(Settings().loadWindowPlacement(), kept);
    Settings().storeWindowPlacement(P{});
    EXPECT_EQ(Settings().loadWindowPlacement(), (P{false, false, 900, 700, 12, 0}))
        << "full screen keeps the normal window's last size and place";
}

TEST_F(StartupTest, AnUnusableSettingsFileIsNamedOnStandardErrorAndLeftAlone)
{
    // A named pipe: an ordinary open would wait for a writer for good.
    alarm(60);
    std::filesystem::create_directories(settings.file().parent_path());
    ASSERT_EQ(mkfifo(settings.file().c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    const Run run = Start();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    alarm(0);

    EXPECT_EQ(errors, "tarrowin: settings file " + settings.file().string() +
                          " not used: it is a named pipe, not a regular file; the built-in settings apply\n");
    EXPECT_EQ(run.steps, (Steps{"agreement", "accepted", "main window"}))
        << "the key cannot be seen, so this counts as a first run";
    ASSERT_TRUE(run.given);
    ExpectSettings(*run.given, {30, false, 101, 999, 1000}, "unusable file");
    EXPECT_EQ(std::filesystem::symlink_status(settings.file()).type(), std::filesystem::file_type::fifo);
}

} // namespace
