// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks that arrive while the target rolls or the search runs, a menu
// dialog open meanwhile, and closing the window in the middle of any of it.
#include "tests/ui/main/windowfixture.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

namespace {

TEST_F(WindowTest, ClicksDuringTheRollLeaveTheClockOff)
{
    Pick({1, 2, 3, 4, 5, 6});
    // STOP during the roll: the roll ends as usual and starts no clock.
    Click(StartButton());
    time.advance(3 * Game::kRollStepMs);
    Click(StartButton()); // STOP
    EXPECT_EQ(StartButton()->text(), "PLAY AGAIN");
    EXPECT_TRUE(AnswerButton()->isHidden()) << "nothing to show while the target rolls";
    ASSERT_TRUE(RollEnds());
    EXPECT_FALSE(ClockRuns());
    EXPECT_FALSE(AnswerButton()->isHidden());
    bool numeric = false;
    TargetDisplay()->text().toInt(&numeric);
    EXPECT_TRUE(numeric);

    // STOP and then PLAY AGAIN during the roll: the new round stays as dealt.
    Click(StartButton()); // PLAY AGAIN
    Pick({1, 2, 3, 4, 5, 6});
    Click(StartButton());
    time.advance(Game::kRollStepMs);
    Click(StartButton()); // STOP
    Click(StartButton()); // PLAY AGAIN
    time.advance(60 * Game::kRollStepMs);
    EXPECT_FALSE(w().game().rolling());
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(StartButton()->text(), "START");
    EXPECT_FALSE(StartButton()->isEnabled());
    EXPECT_EQ(TargetDisplay()->text(), "");
    EXPECT_FALSE(Tile(0)->isHidden());
}

TEST_F(WindowTest, TheAnswerButtonDoesNothingBeforeItIsOffered)
{
    // One round, step by step; the button is forced into view where the
    // round does not offer it.
    struct Case
    {
        const char *what;
        std::function<void()> reach;
    } cases[] = {
        {"no numbers", [] {}},
        {"five numbers",
         [&] {
             Pick({10, 9, 2, 2, 1});
         }},
        {"no target", [&] { Pick({1}); }},
        {"a target still rolling", [&] { Click(StartButton()); }},
        {"STOP while the target still rolls", [&] { Click(StartButton()); }},
    };
    for (const Case &c : cases) {
        c.reach();
        AnswerButton()->show();
        Click(AnswerButton());
        EXPECT_EQ(AnswerButton()->text(), "Show Answer(s)") << c.what;
        EXPECT_TRUE(StatusLine()->isHidden()) << c.what;
        EXPECT_EQ(AnswerList()->count(), 0) << c.what;
        EXPECT_FALSE(w().game().searching()) << c.what;
    }
}

TEST_F(WindowTest, NewRoundDuringTheSearchUnwindIsNotOverwritten)
{
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(50000);
    Click(AnswerButton());
    ASSERT_TRUE(PollUntil([&] { return w().game().view().status.combinations > 50000; }));
    Click(AnswerButton()); // Stop Search: PLAY AGAIN becomes available
    holdSearch = false;
    ASSERT_TRUE(StartButton()->isEnabled());
    Click(StartButton()); // PLAY AGAIN before the search has unwound
    ASSERT_TRUE(SearchEnds());
    time.advance(1000);
    EXPECT_FALSE(w().game().searching());
    ExpectAFreshDeal();
}

TEST_F(WindowTest, ManualSetupIsUnavailableDuringARollOrASearch)
{
    int shown = 0;
    w().setDialogs(Scripted(&MainWindowDialogs::manualSetup, [&](MainWindow &, QDialog &) { ++shown; }));

    Pick({1, 2, 3, 4, 5, 6});
    Click(StartButton());
    time.advance(Game::kRollStepMs);
    EXPECT_FALSE(Action("mnuSetup")->isEnabled());
    Action("mnuSetup")->trigger();
    ASSERT_TRUE(RollEnds());
    Click(StartButton()); // STOP
    Click(StartButton()); // PLAY AGAIN

    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(0);
    Click(AnswerButton());
    EXPECT_FALSE(Action("mnuSetup")->isEnabled());
    Action("mnuSetup")->trigger();
    holdSearch = false;
    ASSERT_TRUE(SearchEnds());

    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(Action("mnuSetup")->isEnabled());
    Action("mnuSetup")->trigger();
    EXPECT_EQ(shown, 1);
}

// A menu dialog runs no loop of its own: the round goes on behind it (the
// clock keeps ticking), and what it hands over when it closes applies then.
TEST_F(WindowTest, TheRoundGoesOnWhileADialogIsOpen)
{
    QPointer<QDialog> opened;
    MainWindowDialogs dialogs;
    dialogs.about = [&](MainWindow &main) { return opened = new QDialog(&main); };
    w().setDialogs(dialogs);
    Pick({1, 2, 3, 4, 5, 6});
    Click(StartButton());
    ASSERT_TRUE(RollEnds());
    Action("mnuAbout")->trigger();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->windowModality(), Qt::WindowModal);
    EXPECT_EQ(w().openDialog(), opened.data());
    Action("mnuAbout")->trigger(); // one dialog at a time
    Tick();
    Tick();
    EXPECT_EQ(ClockFace()->Value(), 2);
    opened->reject();
    EXPECT_EQ(w().openDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(opened) << "a closed dialog goes";
}

TEST_F(WindowTest, ClosingDuringTheRollEndsItAndTheMusic)
{
    Pick({1, 2, 3, 4, 5, 6});
    Click(StartButton());
    time.advance(Game::kRollStepMs);
    w().close();
    EXPECT_FALSE(w().game().rolling());
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(sound->events.back().what, "purge");
    EXPECT_EQ(time.pending(), 0u) << "nothing of the round is left to run";
    delete window.data();
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, ClosingDuringASearchStopsIt)
{
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(50000);
    Click(AnswerButton());
    ASSERT_TRUE(PollUntil([&] { return w().game().view().status.combinations > 50000; }));
    const int countAtClose = AnswerList()->count();
    holdSearch = false;
    w().close();
    EXPECT_FALSE(w().game().searching());
    time.advance(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(AnswerList()->count(), countAtClose) << "nothing is listed after the close";
    EXPECT_LT(w().game().view().status.combinations, 1000000);
}

TEST_F(WindowTest, ClosingDuringADialogClosesTheDialogFirst)
{
    QPointer<QDialog> opened;
    MainWindowDialogs dialogs;
    dialogs.settings = [&](MainWindow &main) { return opened = new QDialog(&main); };
    w().setDialogs(dialogs);
    Action("mnuSettings")->trigger();
    ASSERT_TRUE(opened && opened->isVisible());
    w().close();
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(!opened || !opened->isVisible());
    delete window.data();
    EXPECT_FALSE(opened);
}

} // namespace
