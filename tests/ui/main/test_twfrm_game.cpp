// Whole games through the real widgets of the main window.
#include "controls/gauge/clockgauge.h"
#include "core/regvalues.h"
#include "tests/ui/main/windowfixture.h"

#include <QLabel>
#include <QListWidget>

namespace {

// Plays rounds by clicking the form's own widgets and compares what they show with the shared
// GameState. Clicking START returns once the roll is over, and clicking the answer button returns
// once the search has ended, so results are read straight after the click. Clock ticks are made by
// calling the timer's handler directly, which spares the tests the real seconds. GameState is
// global to the form and the tests, so a test can change the time allowed or the sound setting
// between ticks.
QStringList ListEntries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

// Reads the six number slots from left to right, with an empty string for a slot not yet filled.
QStringList Slots(TWfrm &w)
{
    QStringList texts;
    for (QLabel *slot : w.Label2)
        texts << slot->text();
    return texts;
}

TEST_F(WindowTest, AWholeGame)
{
    EXPECT_EQ(w().windowTitle(), "The Kelvaro");
    EXPECT_EQ(w().Command1->text(), "START");
    EXPECT_FALSE(w().Command1->isEnabled());

    Pick({50, 1, 75, 2, 100});
    // Until the sixth pick, 50, 75 and 100 fill the slots from the left in the order picked, while
    // 1 and 2 fill them from the right. The sixth number closes the gap and the row is then sorted
    // from high to low.
    EXPECT_EQ(Slots(w()), (QStringList{"50", "75", "100", "", "2", "1"}));
    EXPECT_FALSE(w().Command1->isEnabled());
    Pick({8});
    EXPECT_EQ(Slots(w()), (QStringList{"100", "75", "50", "8", "2", "1"}));
    // The list carries a closing 0 after the six numbers; with nothing chosen it is just that 0,
    // as checked after PLAY AGAIN.
    EXPECT_EQ(GameState.ChosenNumbers, (std::vector<int32_t>{100, 75, 50, 8, 2, 1, 0}));
    for (auto *tile : w().btnPick)
        EXPECT_TRUE(tile->isHidden());
    EXPECT_TRUE(w().lbinst->isHidden());
    ASSERT_TRUE(w().Command1->isEnabled());

    Click(w().Command1); // START: the target rolls, then the clock runs
    // Text that is no number would convert to 0 and fail the lower bound.
    const int target = w().lbTarget->text().toInt();
    EXPECT_GE(target, 101);
    EXPECT_LE(target, 999);
    EXPECT_EQ(w().Command1->text(), "STOP");
    EXPECT_TRUE(w().Timer1->isActive());
    EXPECT_EQ(w().Timer1->interval(), GameState.TimerInterval);

    for (int tick = 1; tick <= 12; ++tick) {
        w().Timer1_Timer();
        EXPECT_EQ(w().cp1->Value(), tick);
    }
    // A 30-second game starts the music on its first tick.
    ASSERT_EQ(sound->count("play"), 1);
    EXPECT_NEAR(sound->events.front().seconds, 30.5, 0.05);

    Click(w().Command1); // STOP on tick 12
    EXPECT_EQ(sound->events.back().what, "purge");
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(w().cp1->Value(), 12);
    // STOP keeps the tick count, unlike time running out, which sets it back to 0.
    EXPECT_EQ(w().ClockTicks, 12);
    EXPECT_EQ(w().Command1->text(), "PLAY AGAIN");
    EXPECT_FALSE(w().cmdAnswer->isHidden());
    EXPECT_TRUE(w().cmdAnswer->isEnabled());
    EXPECT_EQ(w().cmdAnswer->text(), "Show Answer(s)");

    // The worked example in place of the dealt numbers.
    Answerable({10, 9, 2, 2, 1, 1}, 113);
    Click(w().cmdAnswer);
    EXPECT_EQ(w().List1->count(), 3);
    EXPECT_FALSE(w().List1->isHidden());
    EXPECT_EQ(w().LBa->text(), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_EQ(w().cmdAnswer->text(), "Search Finished");
    EXPECT_FALSE(w().cmdAnswer->isEnabled());
    EXPECT_EQ(w().Command1->text(), "PLAY AGAIN");
    EXPECT_TRUE(w().Command1->isEnabled());

    Click(w().Command1); // PLAY AGAIN
    EXPECT_EQ(w().cp1->Value(), 0);
    EXPECT_EQ(w().ClockTicks, 0);
    EXPECT_EQ(w().lbTarget->text(), "");
    EXPECT_EQ(Slots(w()), QStringList(6, QString()));
    EXPECT_EQ(GameState.ChosenNumbers, std::vector<int32_t>{0});
    for (auto *tile : w().btnPick)
        EXPECT_FALSE(tile->isHidden());
    EXPECT_FALSE(w().lbinst->isHidden());
    EXPECT_EQ(w().Command1->text(), "START");
    EXPECT_FALSE(w().Command1->isEnabled());
    EXPECT_TRUE(w().cmdAnswer->isHidden());
    EXPECT_TRUE(w().cmdAnswer->isEnabled());
    EXPECT_EQ(w().cmdAnswer->text(), "Show Answer(s)");
    EXPECT_TRUE(w().LBa->isHidden());
    EXPECT_TRUE(w().List1->isHidden());
}

TEST_F(WindowTest, TimeUpEndsTheGameWithTheFaceFull)
{
    Pick({1, 2, 3, 4, 5, 6});
    Click(w().Command1);
    for (int tick = 1; tick <= 30; ++tick)
        w().Timer1_Timer();
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(w().cp1->Value(), 30);
    // The count is cleared at time up while the face keeps showing 30.
    EXPECT_EQ(w().ClockTicks, 0);
    EXPECT_EQ(w().Command1->text(), "PLAY AGAIN");
    EXPECT_FALSE(w().cmdAnswer->isHidden());
    EXPECT_EQ(sound->count("purge"), 0) << "the music is left to finish";
}

TEST_F(WindowTest, MusicTickAndTimeUpThroughTheSoundLayer)
{
    // The music starts on tick TimeAllowed - 29, so that 30 ticks remain with that one included:
    // 45 gives 16 and 90 gives 61. A game of 25 seconds is too short to reach such a tick. The
    // face stops at 60 even when the game lasts 90.
    struct Case
    {
        int16_t timeAllowed;
        Flag noSounds;
        int musicTick; // 0: never
        int faceAtEnd;
    } cases[] = {{25, kFalse, 0, 25}, {30, kFalse, 1, 30}, {45, kFalse, 16, 45},
                 {60, kFalse, 31, 60}, {90, kFalse, 61, 60}, {60, kTrue, 0, 60}};
    for (const Case &c : cases) {
        GameState.TimeAllowed = c.timeAllowed;
        GameState.NoSounds = c.noSounds;
        // No button is pressed between the cases, so the recorded sounds, the tick count and the
        // timer are reset by hand.
        sound->events.clear();
        w().ClockTicks = 0;
        w().Timer1->start();
        int musicTick = 0, tick = 0;
        // The bound of 1000 ends the loop if time never runs out; the tick comparison below then
        // fails.
        while (w().Timer1->isActive() && tick < 1000) {
            w().Timer1_Timer();
            ++tick;
            if (!musicTick && sound->count("play"))
                musicTick = tick;
        }
        EXPECT_EQ(tick, c.timeAllowed) << "time up, TimeAllowed " << c.timeAllowed;
        EXPECT_EQ(musicTick, c.musicTick) << "TimeAllowed " << c.timeAllowed << " NoSounds " << c.noSounds;
        EXPECT_EQ(sound->count("play"), c.musicTick ? 1 : 0);
        EXPECT_EQ(w().cp1->Value(), c.faceAtEnd) << "TimeAllowed " << c.timeAllowed;
    }

    // Lowered from 60 to 30 at tick 45: 46 mod 31 = 15, time up 15 ticks on.
    GameState.TimeAllowed = 60;
    GameState.NoSounds = kFalse;
    w().ClockTicks = 0;
    w().Timer1->start();
    for (int tick = 0; tick < 45; ++tick)
        w().Timer1_Timer();
    GameState.TimeAllowed = 30;
    w().Timer1_Timer();
    EXPECT_EQ(w().cp1->Value(), 15);
    int more = 0;
    while (w().Timer1->isActive() && more < 100) {
        w().Timer1_Timer();
        ++more;
    }
    // The face went back to 15, and 15 more ticks bring it to the new limit of 30.
    EXPECT_EQ(more, 15);
}

// Stops a search part of the way, then runs it again to the end and checks that the second list
// begins with the first.
TEST_F(WindowTest, StoppedSearchRestartsAndKeepsItsAnswers)
{
    w().setSearchYieldInterval(0);
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    // The action is set up before the click that starts the search, because that click does not
    // return until the search ends. Waiting for more than 50000 combinations lets some answers be
    // listed before the same button is clicked again to stop it.
    WhenReady([&] { return w().searching() && w().searchControl().CombinationCount() > 50000; }, [&] { Click(w().cmdAnswer); });
    Click(w().cmdAnswer);

    const QStringList first = ListEntries(w().List1);
    ASSERT_GE(first.size(), 5);
    // How many answers are found before the stop depends on timing, so only a range is checked;
    // 1798 is the full number.
    ASSERT_LT(first.size(), 1798);
    EXPECT_TRUE(w().LBa->text().startsWith("Search Stopped at combination ")) << w().LBa->text().toStdString();
    EXPECT_TRUE(w().LBa->text().endsWith(QStringLiteral("\n%1 answers found.").arg(first.size())));
    EXPECT_EQ(w().cmdAnswer->text(), "Show Answer(s)");
    EXPECT_TRUE(w().cmdAnswer->isEnabled());
    EXPECT_EQ(w().Command1->text(), "PLAY AGAIN");
    EXPECT_TRUE(w().Command1->isEnabled());

    Click(w().cmdAnswer); // runs the whole search again
    QStringList all = ListEntries(w().List1);
    EXPECT_EQ(all.size(), 1798);
    EXPECT_EQ(all.mid(0, first.size()), first);
    // removeDuplicates() returns how many entries it took out, so 0 means that no answer was
    // listed twice.
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_TRUE(w().LBa->text().endsWith("\n1798 answers found."));
    EXPECT_EQ(w().cmdAnswer->text(), "Search Finished");
    EXPECT_FALSE(w().cmdAnswer->isEnabled());
}

TEST_F(WindowTest, ShowSecondsSettingReachesTheClockFace)
{
    CreateRegKey(HKEY_CURRENT_USER, kSettingsKey);
    // A stored 7 switches the seconds on just as 1 does; only the 0 switches them off here.
    for (auto [stored, shown] : {std::pair{1, true}, std::pair{0, false}, std::pair{7, true}}) {
        WriteRegValue(HKEY_CURRENT_USER, kSettingsKey, "ShowSeconds", stored);
        w().GetSettings();
        EXPECT_EQ(w().cp1->ShowValue(), shown) << "stored " << stored;
    }
}

TEST_F(WindowTest, ManualSetupSearchesTheDialogsNumbers)
{
    int shown = 0;
    bool confirm = false;
    // The hook takes the place of the dialog and leaves behind what a confirmed one would: the
    // numbers, the ready flag and the target text.
    w().SetDialogs(Hook(&TWfrmDialogs::showManualSetup, [&] {
        ++shown;
        if (!confirm)
            return;
        // Given out of order on purpose: the slots must show them sorted. They are the numbers of
        // the worked example in AWholeGame, so the same 77559 combinations and 3 answers are
        // expected.
        GameState.ChosenNumbers = {1, 10, 2, 9, 1, 2, 0};
        GameState.ManualReady = kTrue;
        w().lbTarget->setText("113");
    }));
    w().mnuSetup->trigger(); // closed without confirming: nothing changes
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w().btnPick[0]->isHidden());
    EXPECT_TRUE(w().LBa->isHidden());

    confirm = true;
    w().mnuSetup->trigger();
    // The form has used up the flag, so it does not stay set for the next time the dialog opens.
    EXPECT_EQ(GameState.ManualReady, kFalse);
    EXPECT_EQ(Slots(w()), (QStringList{"10", "9", "2", "2", "1", "1"}));
    EXPECT_EQ(w().List1->count(), 3);
    EXPECT_EQ(w().LBa->text(), "Searched 77559 combinations: \n3 answers found.");
    EXPECT_FALSE(w().cmdAnswer->isEnabled());
    EXPECT_EQ(w().Command1->text(), "PLAY AGAIN");
    EXPECT_TRUE(w().Command1->isEnabled());
    for (auto *tile : w().btnPick)
        EXPECT_TRUE(tile->isHidden());
}

} // namespace
