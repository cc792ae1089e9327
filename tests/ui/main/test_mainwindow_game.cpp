// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the real widgets of the main window.
#include "controls/gauge/clockgauge.h"
#include "core/gameclock.h"
#include "tests/core/storeaccess.h"
#include "tests/ui/main/windowfixture.h"

#include <QLabel>
#include <QListWidget>

namespace {

// Plays games through the window's own controls and checks, stage by stage, that what the widgets
// show agrees with what the game object holds. A game runs from six picks through the target's
// roll and the ticking clock to STOP or time up, and then on to an answer search or a new deal.
// Waiting helpers such as RollEnds() and SearchEnds() have to succeed before their results are
// read, and Tick() moves the clock step by step. Sounds are checked from a list of recorded
// events, and searches are compared through the texts of the answer list.
QStringList ListEntries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

TEST_F(WindowTest, AWholeGame)
{
    EXPECT_EQ(w().windowTitle(), "The Kelvaro");
    EXPECT_EQ(StartButton()->text(), "START");
    EXPECT_FALSE(StartButton()->isEnabled());

    Pick({50, 1, 75, 2, 100});
    // While a slot is open, 50, 75 and 100 stand from the left in the order picked and 1 and 2
    // from the right, so the gap lies between the two groups.
    EXPECT_EQ(SlotTexts(), (QStringList{"50", "75", "100", "", "2", "1"}));
    EXPECT_FALSE(StartButton()->isEnabled());
    Pick({8});
    // The sixth pick sorts the slots from largest to smallest: 50 moves from first place to third.
    EXPECT_EQ(SlotTexts(), (QStringList{"100", "75", "50", "8", "2", "1"}));
    EXPECT_EQ(w().game().slotNumbers(), (std::array<int32_t, kSlotCount>{100, 75, 50, 8, 2, 1}));
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_TRUE(Tile(i)->isHidden());
    EXPECT_TRUE(Instructions()->isHidden());
    ASSERT_TRUE(StartButton()->isEnabled());

    Click(StartButton()); // START: the target rolls, then the clock runs
    EXPECT_EQ(StartButton()->text(), "STOP");
    ASSERT_TRUE(RollEnds());
    // toInt() gives 0 for a text that is no number, so a blank display fails the lower bound too.
    const int target = TargetDisplay()->text().toInt();
    EXPECT_GE(target, 101);
    EXPECT_LE(target, 999);
    EXPECT_EQ(StartButton()->text(), "STOP");
    ASSERT_TRUE(ClockRuns());
    // The first tick is due a full interval from now, so the roll takes nothing from the player's
    // time.
    EXPECT_EQ(*w().game().nextTickDue() - time.now(), w().game().settings().timerInterval);

    for (int tick = 1; tick <= 12; ++tick) {
        Tick();
        EXPECT_EQ(ClockFace()->Value(), tick);
    }
    // A 30-second game starts the music on its first tick.
    ASSERT_EQ(sound->count("play"), 1);
    // front() needs a recorded event, which the count asserted above establishes first.
    EXPECT_NEAR(sound->events.front().seconds, 30.5, 0.05);

    Click(StartButton()); // STOP on tick 12
    EXPECT_EQ(sound->events.back().what, "purge");
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(ClockFace()->Value(), 12);
    EXPECT_EQ(w().game().clockTicks(), 12);
    EXPECT_EQ(StartButton()->text(), "PLAY AGAIN");
    EXPECT_FALSE(AnswerButton()->isHidden());
    EXPECT_TRUE(AnswerButton()->isEnabled());
    EXPECT_EQ(AnswerButton()->text(), "Show Answer(s)");

    // The worked example in place of the dealt numbers.
    Click(StartButton()); // PLAY AGAIN
    Answerable({10, 9, 2, 2, 1, 1}, 113);
    Click(AnswerButton());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(AnswerList()->count(), 3);
    EXPECT_FALSE(AnswerList()->isHidden());
    EXPECT_EQ(StatusLine()->text(), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_EQ(AnswerButton()->text(), "Search Finished");
    EXPECT_FALSE(AnswerButton()->isEnabled());
    EXPECT_EQ(StartButton()->text(), "PLAY AGAIN");
    EXPECT_TRUE(StartButton()->isEnabled());

    Click(StartButton()); // PLAY AGAIN
    EXPECT_EQ(ClockFace()->Value(), 0);
    EXPECT_EQ(w().game().clockTicks(), 0);
    EXPECT_EQ(TargetDisplay()->text(), "");
    ExpectAFreshDeal();
}

TEST_F(WindowTest, TimeUpEndsTheGameWithTheFaceFull)
{
    Pick({1, 2, 3, 4, 5, 6});
    Click(StartButton());
    ASSERT_TRUE(RollEnds());
    for (int tick = 1; tick <= 30; ++tick)
        Tick();
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(ClockFace()->Value(), 30);
    // Time up returns the tick count to 0 while the face stays at 30; STOP in AWholeGame leaves
    // both at 12.
    EXPECT_EQ(w().game().clockTicks(), 0);
    EXPECT_EQ(StartButton()->text(), "PLAY AGAIN");
    EXPECT_FALSE(AnswerButton()->isHidden());
    EXPECT_EQ(sound->count("purge"), 0) << "the music is left to finish";
}

TEST_F(WindowTest, MusicTickAndTimeUpThroughTheSoundLayer)
{
    // In these cases with sound, the music starts on tick timeAllowed - 29: 45 gives 16 and 90
    // gives 61. For 25 the result is below 1, so it never starts. The face follows the ticks up to
    // 60, which is why the 90-second game ends with 60 showing.
    struct Case
    {
        int16_t timeAllowed;
        bool noSounds;
        int musicTick; // 0: never
        int faceAtEnd;
    } cases[] = {{25, false, 0, 25},  {30, false, 1, 30},  {45, false, 16, 45},
                 {60, false, 31, 60}, {90, false, 61, 60}, {60, true, 0, 60}};
    // A game of the given settings with its clock started.
    auto startGame = [&](int16_t timeAllowed, bool noSounds) {
        GameSettings s = w().game().settings();
        s.timeAllowed = timeAllowed;
        s.noSounds = noSounds == true;
        w().applySettings(s);
        // The first case finds the board ready for picking; later ones follow a finished game and
        // need a new deal before Pick().
        if (w().game().phase() != GamePhase::Picking)
            Click(StartButton()); // PLAY AGAIN
        Pick({1, 2, 3, 4, 5, 6});
        Click(StartButton());
        // The result is handed back because ASSERT macros return without a value and so cannot be
        // used in a lambda that returns one.
        return RollEnds();
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(startGame(c.timeAllowed, c.noSounds));
        // Drops what the previous game recorded, so that the counts below belong to this case
        // alone.
        sound->events.clear();
        int musicTick = 0, tick = 0;
        // The limit ends the loop if the clock never stops; the tick count then fails the check
        // below.
        while (ClockRuns() && tick < 1000) {
            Tick();
            ++tick;
            if (!musicTick && sound->count("play"))
                musicTick = tick;
        }
        EXPECT_EQ(tick, c.timeAllowed) << "time up, TimeAllowed " << c.timeAllowed;
        EXPECT_EQ(musicTick, c.musicTick) << "TimeAllowed " << c.timeAllowed << " NoSounds " << c.noSounds;
        EXPECT_EQ(sound->count("play"), c.musicTick ? 1 : 0);
        EXPECT_EQ(ClockFace()->Value(), c.faceAtEnd) << "TimeAllowed " << c.timeAllowed;
    }

    // Lowered from 60 to 30 at tick 45: 46 mod 31 = 15, time up 15 ticks on.
    ASSERT_TRUE(startGame(60, false));
    for (int tick = 0; tick < 45; ++tick)
        Tick();
    GameSettings lowered = w().game().settings();
    lowered.timeAllowed = 30;
    // Applied while the clock runs, without a restart: the next tick wraps at the new limit plus
    // one, hence the 31 above.
    w().applySettings(lowered);
    Tick();
    EXPECT_EQ(ClockFace()->Value(), 15);
    int more = 0;
    while (ClockRuns() && more < 100) {
        Tick();
        ++more;
    }
    EXPECT_EQ(more, 15);
}

TEST_F(WindowTest, StoppedSearchRestartsAndKeepsItsAnswers)
{
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    // Holding the search keeps it from finishing before the stop is clicked; the hold is lifted
    // only after that click, so that the search can end.
    HoldSearchAfter(50000);
    Click(AnswerButton());
    ASSERT_TRUE(PollUntil([&] { return w().game().view().status.combinations > 50000; }));
    Click(AnswerButton()); // Stop Search
    holdSearch = false;
    ASSERT_TRUE(SearchEnds());

    const QStringList first = ListEntries(AnswerList());
    ASSERT_GE(first.size(), 5);
    // Fewer than the full 1798 proves that the stop cut the search short; the lower bound gives
    // the later comparison something to compare.
    ASSERT_LT(first.size(), 1798);
    EXPECT_TRUE(StatusLine()->text().startsWith("Search Stopped at combination "))
        << StatusLine()->text().toStdString();
    EXPECT_TRUE(StatusLine()->text().endsWith(QStringLiteral("\n%1 answers found.").arg(first.size())));
    EXPECT_EQ(AnswerButton()->text(), "Show Answer(s)");
    EXPECT_TRUE(AnswerButton()->isEnabled());
    EXPECT_EQ(StartButton()->text(), "PLAY AGAIN");
    EXPECT_TRUE(StartButton()->isEnabled());

    Click(AnswerButton()); // runs the whole search again
    ASSERT_TRUE(SearchEnds());
    QStringList all = ListEntries(AnswerList());
    EXPECT_EQ(all.size(), 1798);
    // The second search must list its answers in the same order, beginning with those found before
    // the stop.
    EXPECT_EQ(all.mid(0, first.size()), first);
    // removeDuplicates() changes the list and returns how many entries it took out, so it comes
    // after the size and order checks.
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_TRUE(StatusLine()->text().endsWith("\n1798 answers found."));
    EXPECT_EQ(AnswerButton()->text(), "Search Finished");
    EXPECT_FALSE(AnswerButton()->isEnabled());
}

TEST_F(WindowTest, ShowSecondsSettingReachesTheClockFace)
{
    const Settings store;
    store.createKey();
    // The 7 shows that a number other than 1 also turns the seconds on.
    for (auto [stored, shown] : {std::pair{1, true}, std::pair{0, false}, std::pair{7, true}}) {
        WriteNumber(kProgramKey, "ShowSeconds", stored);
        w().applySettings(store.load());
        EXPECT_EQ(ClockFace()->ShowValue(), shown) << "stored " << stored;
    }
}

TEST_F(WindowTest, ManualSetupSearchesTheDialogsNumbers)
{
    int shown = 0;
    // The script captures this by reference, so the same dialog is first closed and later
    // confirmed.
    bool confirm = false;
    w().setDialogs(Scripted(&MainWindowDialogs::manualSetup, [&](MainWindow &main, QDialog &) {
        ++shown;
        if (confirm)
            main.applyManualSetup(ManualSetup{{1, 10, 2, 9, 1, 2}, 113});
    }));
    Action("mnuSetup")->trigger(); // closed without confirming: nothing changes
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Tile(0)->isHidden());
    EXPECT_TRUE(StatusLine()->isHidden());

    confirm = true;
    Action("mnuSetup")->trigger();
    // No answer button is clicked: applying the setup starts the search itself, with no roll or
    // clock before it.
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(SlotTexts(), (QStringList{"10", "9", "2", "2", "1", "1"}));
    EXPECT_EQ(AnswerList()->count(), 3);
    // The same totals as in AWholeGame, although the numbers were entered in another order.
    EXPECT_EQ(StatusLine()->text(), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_FALSE(AnswerButton()->isEnabled());
    EXPECT_EQ(StartButton()->text(), "PLAY AGAIN");
    EXPECT_TRUE(StartButton()->isEnabled());
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_TRUE(Tile(i)->isHidden());
}

} // namespace
