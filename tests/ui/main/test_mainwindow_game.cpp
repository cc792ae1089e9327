// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the real widgets of the main window.
#include "controls/gauge/clockgauge.h"
#include "core/gameclock.h"
#include "core/regvalues.h"
#include "tests/ui/main/windowfixture.h"

#include <QLabel>
#include <QListWidget>

namespace {

QStringList ListEntries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

QStringList Slots(MainWindow &w)
{
    QStringList texts;
    for (QLabel *slot : w.slots_)
        texts << slot->text();
    return texts;
}

TEST_F(WindowTest, AWholeGame)
{
    EXPECT_EQ(w().windowTitle(), "The Kelvaro");
    EXPECT_EQ(w().startButton_->text(), "START");
    EXPECT_FALSE(w().startButton_->isEnabled());

    Pick({50, 1, 75, 2, 100});
    EXPECT_EQ(Slots(w()), (QStringList{"50", "75", "100", "", "2", "1"}));
    EXPECT_FALSE(w().startButton_->isEnabled());
    Pick({8});
    EXPECT_EQ(Slots(w()), (QStringList{"100", "75", "50", "8", "2", "1"}));
    EXPECT_EQ(w().game().chosenNumbers(), (std::vector<int32_t>{100, 75, 50, 8, 2, 1, 0}));
    for (auto *tile : w().tiles_)
        EXPECT_TRUE(tile->isHidden());
    EXPECT_TRUE(w().instructions_->isHidden());
    ASSERT_TRUE(w().startButton_->isEnabled());

    Click(w().startButton_); // START: the target rolls, then the clock runs
    EXPECT_EQ(w().startButton_->text(), "STOP");
    ASSERT_TRUE(RollEnds());
    const int target = w().targetDisplay_->text().toInt();
    EXPECT_GE(target, 101);
    EXPECT_LE(target, 999);
    EXPECT_EQ(w().startButton_->text(), "STOP");
    EXPECT_TRUE(w().clockTimer_->isActive());
    EXPECT_EQ(w().clockTimer_->interval(), w().game().settings().timerInterval);

    for (int tick = 1; tick <= 12; ++tick) {
        w().clockTicked();
        EXPECT_EQ(w().clockFace_->Value(), tick);
    }
    // A 30-second game starts the music on its first tick.
    ASSERT_EQ(sound->count("play"), 1);
    EXPECT_NEAR(sound->events.front().seconds, 30.5, 0.05);

    Click(w().startButton_); // STOP on tick 12
    EXPECT_EQ(sound->events.back().what, "purge");
    EXPECT_FALSE(w().clockTimer_->isActive());
    EXPECT_EQ(w().clockFace_->Value(), 12);
    EXPECT_EQ(w().game().clockTicks(), 12);
    EXPECT_EQ(w().startButton_->text(), "PLAY AGAIN");
    EXPECT_FALSE(w().answerButton_->isHidden());
    EXPECT_TRUE(w().answerButton_->isEnabled());
    EXPECT_EQ(w().answerButton_->text(), "Show Answer(s)");

    // The worked example in place of the dealt numbers.
    Click(w().startButton_); // PLAY AGAIN
    Answerable({10, 9, 2, 2, 1, 1}, 113);
    Click(w().answerButton_);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(w().answerList_->count(), 3);
    EXPECT_FALSE(w().answerList_->isHidden());
    EXPECT_EQ(w().statusLabel_->text(), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_EQ(w().answerButton_->text(), "Search Finished");
    EXPECT_FALSE(w().answerButton_->isEnabled());
    EXPECT_EQ(w().startButton_->text(), "PLAY AGAIN");
    EXPECT_TRUE(w().startButton_->isEnabled());

    Click(w().startButton_); // PLAY AGAIN
    EXPECT_EQ(w().clockFace_->Value(), 0);
    EXPECT_EQ(w().game().clockTicks(), 0);
    EXPECT_EQ(w().targetDisplay_->text(), "");
    EXPECT_EQ(Slots(w()), QStringList(6, QString()));
    EXPECT_EQ(w().game().chosenNumbers(), std::vector<int32_t>{0});
    for (auto *tile : w().tiles_)
        EXPECT_FALSE(tile->isHidden());
    EXPECT_FALSE(w().instructions_->isHidden());
    EXPECT_EQ(w().startButton_->text(), "START");
    EXPECT_FALSE(w().startButton_->isEnabled());
    EXPECT_TRUE(w().answerButton_->isHidden());
    EXPECT_TRUE(w().answerButton_->isEnabled());
    EXPECT_EQ(w().answerButton_->text(), "Show Answer(s)");
    EXPECT_TRUE(w().statusLabel_->isHidden());
    EXPECT_TRUE(w().answerList_->isHidden());
}

TEST_F(WindowTest, TimeUpEndsTheGameWithTheFaceFull)
{
    Pick({1, 2, 3, 4, 5, 6});
    Click(w().startButton_);
    ASSERT_TRUE(RollEnds());
    for (int tick = 1; tick <= 30; ++tick)
        w().clockTicked();
    EXPECT_FALSE(w().clockTimer_->isActive());
    EXPECT_EQ(w().clockFace_->Value(), 30);
    EXPECT_EQ(w().game().clockTicks(), 0);
    EXPECT_EQ(w().startButton_->text(), "PLAY AGAIN");
    EXPECT_FALSE(w().answerButton_->isHidden());
    EXPECT_EQ(sound->count("purge"), 0) << "the music is left to finish";
}

TEST_F(WindowTest, MusicTickAndTimeUpThroughTheSoundLayer)
{
    struct Case
    {
        int16_t timeAllowed;
        Flag noSounds;
        int musicTick; // 0: never
        int faceAtEnd;
    } cases[] = {{25, kFalse, 0, 25},  {30, kFalse, 1, 30},  {45, kFalse, 16, 45},
                 {60, kFalse, 31, 60}, {90, kFalse, 61, 60}, {60, kTrue, 0, 60}};
    // A game of the given settings with its clock started.
    auto startGame = [&](int16_t timeAllowed, Flag noSounds) {
        GameSettings s = w().game().settings();
        s.timeAllowed = timeAllowed;
        s.noSounds = noSounds == kTrue;
        w().applySettings(s);
        if (w().game().phase() != GamePhase::Picking)
            Click(w().startButton_); // PLAY AGAIN
        Pick({1, 2, 3, 4, 5, 6});
        Click(w().startButton_);
        return RollEnds();
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(startGame(c.timeAllowed, c.noSounds));
        sound->events.clear();
        int musicTick = 0, tick = 0;
        while (w().clockTimer_->isActive() && tick < 1000) {
            w().clockTicked();
            ++tick;
            if (!musicTick && sound->count("play"))
                musicTick = tick;
        }
        EXPECT_EQ(tick, c.timeAllowed) << "time up, TimeAllowed " << c.timeAllowed;
        EXPECT_EQ(musicTick, c.musicTick) << "TimeAllowed " << c.timeAllowed << " NoSounds " << c.noSounds;
        EXPECT_EQ(sound->count("play"), c.musicTick ? 1 : 0);
        EXPECT_EQ(w().clockFace_->Value(), c.faceAtEnd) << "TimeAllowed " << c.timeAllowed;
    }

    // Lowered from 60 to 30 at tick 45: 46 mod 31 = 15, time up 15 ticks on.
    ASSERT_TRUE(startGame(60, kFalse));
    for (int tick = 0; tick < 45; ++tick)
        w().clockTicked();
    GameSettings lowered = w().game().settings();
    lowered.timeAllowed = 30;
    w().applySettings(lowered);
    w().clockTicked();
    EXPECT_EQ(w().clockFace_->Value(), 15);
    int more = 0;
    while (w().clockTimer_->isActive() && more < 100) {
        w().clockTicked();
        ++more;
    }
    EXPECT_EQ(more, 15);
}

TEST_F(WindowTest, StoppedSearchRestartsAndKeepsItsAnswers)
{
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(50000);
    WhenReady([&] { return w().searching() && w().game().combinationCount() > 50000; },
              [&] {
                  Click(w().answerButton_);
                  holdSearch = false;
              });
    Click(w().answerButton_);
    ASSERT_TRUE(SearchEnds());

    const QStringList first = ListEntries(w().answerList_);
    ASSERT_GE(first.size(), 5);
    ASSERT_LT(first.size(), 1798);
    EXPECT_TRUE(w().statusLabel_->text().startsWith("Search Stopped at combination "))
        << w().statusLabel_->text().toStdString();
    EXPECT_TRUE(w().statusLabel_->text().endsWith(QStringLiteral("\n%1 answers found.").arg(first.size())));
    EXPECT_EQ(w().answerButton_->text(), "Show Answer(s)");
    EXPECT_TRUE(w().answerButton_->isEnabled());
    EXPECT_EQ(w().startButton_->text(), "PLAY AGAIN");
    EXPECT_TRUE(w().startButton_->isEnabled());

    Click(w().answerButton_); // runs the whole search again
    ASSERT_TRUE(SearchEnds());
    QStringList all = ListEntries(w().answerList_);
    EXPECT_EQ(all.size(), 1798);
    EXPECT_EQ(all.mid(0, first.size()), first);
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_TRUE(w().statusLabel_->text().endsWith("\n1798 answers found."));
    EXPECT_EQ(w().answerButton_->text(), "Search Finished");
    EXPECT_FALSE(w().answerButton_->isEnabled());
}

TEST_F(WindowTest, ShowSecondsSettingReachesTheClockFace)
{
    const Settings store;
    store.createKey();
    for (auto [stored, shown] : {std::pair{1, true}, std::pair{0, false}, std::pair{7, true}}) {
        WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "ShowSeconds", stored);
        w().applySettings(store.load());
        EXPECT_EQ(w().clockFace_->ShowValue(), shown) << "stored " << stored;
    }
}

TEST_F(WindowTest, ManualSetupSearchesTheDialogsNumbers)
{
    int shown = 0;
    bool confirm = false;
    w().setDialogs(Hooks<std::function<std::optional<ManualSetup>()>>(
        &MainWindowDialogs::showManualSetup, [&]() -> std::optional<ManualSetup> {
            ++shown;
            if (!confirm)
                return std::nullopt;
            return ManualSetup{{1, 10, 2, 9, 1, 2}, 113};
        }));
    w().manualSetupAction_->trigger(); // closed without confirming: nothing changes
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w().tiles_[0]->isHidden());
    EXPECT_TRUE(w().statusLabel_->isHidden());

    confirm = true;
    w().manualSetupAction_->trigger();
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Slots(w()), (QStringList{"10", "9", "2", "2", "1", "1"}));
    EXPECT_EQ(w().answerList_->count(), 3);
    EXPECT_EQ(w().statusLabel_->text(), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_FALSE(w().answerButton_->isEnabled());
    EXPECT_EQ(w().startButton_->text(), "PLAY AGAIN");
    EXPECT_TRUE(w().startButton_->isEnabled());
    for (auto *tile : w().tiles_)
        EXPECT_TRUE(tile->isHidden());
}

} // namespace
