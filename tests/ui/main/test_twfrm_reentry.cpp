// Clicks that arrive while the target rolls or the search runs, and closing
// the window in the middle of them.
#include "tests/ui/main/windowfixture.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

namespace {

// Sends clicks and close requests into a roll, a search or an open dialog while the call that
// started it is still running. START and the answer button let events through as they work, so
// WhenReady() has to be given its condition and action before the click that starts the work; the
// checks follow once that click returns. A closed window is deleted by a deferred event, and this
// helper delivers such events at once so that a test can see the window go.
void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, ClicksDuringTheRollLeaveTheClockOff)
{
    Pick({1, 2, 3, 4, 5, 6});
    // STOP during the roll: the roll must not start the clock afterwards.
    WhenReady([&] { return w().rolling(); }, [&] { Click(w().Command1); });
    // This click starts the roll, and the STOP set up above lands inside it; both are over when it
    // returns.
    Click(w().Command1);
    EXPECT_EQ(w().Command1->text(), "PLAY AGAIN");
    EXPECT_FALSE(w().Timer1->isActive());
    bool numeric = false;
    w().lbTarget->text().toInt(&numeric);
    // A stopped roll still leaves a number on display, not a blank.
    EXPECT_TRUE(numeric);

    // STOP and then PLAY AGAIN during the roll: the new game stays as dealt.
    Click(w().Command1); // PLAY AGAIN
    Pick({1, 2, 3, 4, 5, 6});
    WhenReady([&] { return w().rolling(); },
              [&] {
                  Click(w().Command1); // STOP
                  Click(w().Command1); // PLAY AGAIN
              });
    // Starts the second roll, during which both clicks arrive. The checks below find the state of
    // a fresh deal, so the end of the old roll must not write its target or enable anything.
    Click(w().Command1);
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(w().Command1->text(), "START");
    EXPECT_FALSE(w().Command1->isEnabled());
    EXPECT_EQ(w().lbTarget->text(), "");
    EXPECT_FALSE(w().btnPick[0]->isHidden());
}

TEST_F(WindowTest, AnswerClickNeedsSixNumbersAndANumericTarget)
{
    // The numbers are written as GameState holds them, with a closing 0, so six numbers make seven
    // entries. The fourth and fifth cases have valid numbers and fail on the target alone.
    struct Case
    {
        const char *what;
        std::vector<int32_t> numbers;
        QString target;
    } cases[] = {
        {"no numbers", {0}, "113"},
        {"five numbers", {10, 9, 2, 2, 1, 0}, "113"},
        {"a zero among them", {10, 9, 2, 2, 0, 0, 0}, "113"},
        {"no target", {10, 9, 2, 2, 1, 1, 0}, ""},
        {"a target that is no number", {10, 9, 2, 2, 1, 1, 0}, "abc"},
    };
    for (const Case &c : cases) {
        // The round does not offer the button at this point, so it is forced into view to receive
        // the click.
        w().cmdAnswer->show();
        GameState.ChosenNumbers = c.numbers;
        w().lbTarget->setText(c.target);
        Click(w().cmdAnswer);
        // An unchanged caption, a hidden status line and an empty list together show that no
        // search began.
        EXPECT_EQ(w().cmdAnswer->text(), "Show Answer(s)") << c.what;
        EXPECT_TRUE(w().LBa->isHidden()) << c.what;
        EXPECT_EQ(w().List1->count(), 0) << c.what;
    }
}

TEST_F(WindowTest, NewGameDuringTheSearchUnwindIsNotOverwritten)
{
    w().setSearchYieldInterval(0);
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    WhenReady([&] { return w().searching() && w().searchControl().CombinationCount() > 50000; },
              [&] {
                  Click(w().cmdAnswer); // Stop Search: PLAY AGAIN becomes available
                  // PLAY AGAIN is enabled only by the stop just before it. A failed ASSERT here
                  // leaves the lambda, not the test, so the checks below still run.
                  ASSERT_TRUE(w().Command1->isEnabled());
                  Click(w().Command1); // PLAY AGAIN before the search has unwound
              });
    Click(w().cmdAnswer);
    EXPECT_FALSE(w().searching());
    EXPECT_EQ(w().Command1->text(), "START");
    EXPECT_FALSE(w().Command1->isEnabled());
    EXPECT_TRUE(w().cmdAnswer->isHidden());
    EXPECT_TRUE(w().cmdAnswer->isEnabled());
    EXPECT_EQ(w().cmdAnswer->text(), "Show Answer(s)");
    EXPECT_TRUE(w().LBa->isHidden());
    EXPECT_TRUE(w().List1->isHidden());
    EXPECT_EQ(GameState.ChosenNumbers, std::vector<int32_t>{0});
}

TEST_F(WindowTest, ManualSetupIsUnavailableDuringARollOrASearch)
{
    int shown = 0;
    w().SetDialogs(Hook(&TWfrmDialogs::showManualSetup, [&] { ++shown; }));
    // Both start as true, so the test also fails if either action never runs.
    bool enabledDuringRoll = true, enabledDuringSearch = true;

    Pick({1, 2, 3, 4, 5, 6});
    WhenReady([&] { return w().rolling(); },
              [&] {
                  enabledDuringRoll = w().mnuSetup->isEnabled();
                  // The handler is called directly because a disabled action would not trigger;
                  // the handler has to refuse by itself.
                  w().mnuSetup_Click();
              });
    Click(w().Command1);
    Click(w().Command1); // STOP

    w().setSearchYieldInterval(0);
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    WhenReady([&] { return w().searching(); },
              [&] {
                  enabledDuringSearch = w().mnuSetup->isEnabled();
                  w().mnuSetup_Click();
              });
    Click(w().cmdAnswer);

    EXPECT_FALSE(enabledDuringRoll);
    EXPECT_FALSE(enabledDuringSearch);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(w().mnuSetup->isEnabled());
}

TEST_F(WindowTest, ClosingDuringARollASearchOrADialogEndsCleanly)
{
    // During the roll.
    Pick({1, 2, 3, 4, 5, 6});
    // The close arrives while the roll is still running inside the form's own click handler.
    WhenReady([&] { return w().rolling(); }, [&] { w().close(); });
    Click(w().Command1);
    // The window must outlive that handler, so closing may only schedule its deletion. The pointer
    // is a QPointer and turns null once the window is gone.
    ASSERT_TRUE(window) << "deleted while the roll was still on the stack";
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(sound->events.back().what, "purge");
    DeleteClosedWindows();
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, ClosingDuringASearchStopsIt)
{
    w().setSearchYieldInterval(0);
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    int countAtClose = 0;
    WhenReady([&] { return w().searching() && w().searchControl().CombinationCount() > 50000; },
              [&] {
                  // Counted in the same callback just before the close, so any answer added later
                  // shows up as a difference.
                  countAtClose = w().List1->count();
                  w().close();
              });
    Click(w().cmdAnswer);
    ASSERT_TRUE(window);
    EXPECT_FALSE(w().searching());
    // The limit leaves room for combinations tried between the 50000 mark and the moment the
    // search notices the close.
    EXPECT_LT(w().searchControl().CombinationCount(), 1000000);
    EXPECT_EQ(w().List1->count(), countAtClose) << "nothing is listed after the close";
    DeleteClosedWindows();
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, ClosingDuringADialogClosesTheDialogFirst)
{
    bool dialogEnded = false;
    w().SetDialogs(Hook(&TWfrmDialogs::showSettings, [&] {
        QDialog dialog(window);
        // exec() blocks, so the close is queued first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, window, [&] { w().close(); });
        dialog.exec();
        // Reached only once exec() has returned. The dialog lives on the stack with the window as
        // its parent, so it has to be gone before the window is deleted.
        dialogEnded = true;
    }));
    w().mnuSettings->trigger();
    EXPECT_TRUE(dialogEnded);
    DeleteClosedWindows();
    EXPECT_FALSE(window);
}

} // namespace
