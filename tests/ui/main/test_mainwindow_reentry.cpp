// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks that arrive while the target rolls or the search runs, and closing
// the window in the middle of them.
#include "tests/ui/main/windowfixture.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

namespace {

void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, ClicksDuringTheRollLeaveTheClockOff)
{
    Pick({1, 2, 3, 4, 5, 6});
    // STOP during the roll: the roll must not start the clock afterwards.
    WhenReady([&] { return w().rolling(); }, [&] { Click(w().startButton_); });
    Click(w().startButton_);
    ASSERT_TRUE(RollEnds());
    EXPECT_EQ(w().startButton_->text(), "PLAY AGAIN");
    EXPECT_FALSE(w().clockTimer_->isActive());
    bool numeric = false;
    w().targetDisplay_->text().toInt(&numeric);
    EXPECT_TRUE(numeric);

    // STOP and then PLAY AGAIN during the roll: the new game stays as dealt.
    Click(w().startButton_); // PLAY AGAIN
    Pick({1, 2, 3, 4, 5, 6});
    WhenReady([&] { return w().rolling(); },
              [&] {
                  Click(w().startButton_); // STOP
                  Click(w().startButton_); // PLAY AGAIN
              });
    Click(w().startButton_);
    ASSERT_TRUE(RollEnds());
    EXPECT_FALSE(w().clockTimer_->isActive());
    EXPECT_EQ(w().startButton_->text(), "START");
    EXPECT_FALSE(w().startButton_->isEnabled());
    EXPECT_EQ(w().targetDisplay_->text(), "");
    EXPECT_FALSE(w().tiles_[0]->isHidden());
}

TEST_F(WindowTest, AnswerClickNeedsSixNumbersAndANumericTarget)
{
    // One game, step by step; a target that is no number cannot be reached
    // through the game any more (the game's own tests cover its guards).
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
        {"a target still rolling", [&] { Click(w().startButton_); }},
    };
    for (const Case &c : cases) {
        c.reach();
        w().answerButton_->show();
        Click(w().answerButton_);
        EXPECT_EQ(w().answerButton_->text(), "Show Answer(s)") << c.what;
        EXPECT_TRUE(w().statusLabel_->isHidden()) << c.what;
        EXPECT_EQ(w().answerList_->count(), 0) << c.what;
    }
}

TEST_F(WindowTest, NewGameDuringTheSearchUnwindIsNotOverwritten)
{
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(50000);
    WhenReady([&] { return w().searching() && w().game().combinationCount() > 50000; },
              [&] {
                  Click(w().answerButton_); // Stop Search: PLAY AGAIN becomes available
                  holdSearch = false;
                  ASSERT_TRUE(w().startButton_->isEnabled());
                  Click(w().startButton_); // PLAY AGAIN before the search has unwound
              });
    Click(w().answerButton_);
    ASSERT_TRUE(SearchEnds());
    EXPECT_FALSE(w().searching());
    EXPECT_EQ(w().startButton_->text(), "START");
    EXPECT_FALSE(w().startButton_->isEnabled());
    EXPECT_TRUE(w().answerButton_->isHidden());
    EXPECT_TRUE(w().answerButton_->isEnabled());
    EXPECT_EQ(w().answerButton_->text(), "Show Answer(s)");
    EXPECT_TRUE(w().statusLabel_->isHidden());
    EXPECT_TRUE(w().answerList_->isHidden());
    EXPECT_EQ(w().game().chosenNumbers(), std::vector<int32_t>{0});
}

TEST_F(WindowTest, ManualSetupIsUnavailableDuringARollOrASearch)
{
    int shown = 0;
    w().setDialogs(
        Hooks<std::function<std::optional<ManualSetup>()>>(&MainWindowDialogs::showManualSetup, [&] {
            ++shown;
            return std::optional<ManualSetup>();
        }));
    bool enabledDuringRoll = true, enabledDuringSearch = true;

    Pick({1, 2, 3, 4, 5, 6});
    WhenReady([&] { return w().rolling(); },
              [&] {
                  enabledDuringRoll = w().manualSetupAction_->isEnabled();
                  w().manualSetupChosen();
              });
    Click(w().startButton_);
    ASSERT_TRUE(RollEnds());
    Click(w().startButton_); // STOP
    Click(w().startButton_); // PLAY AGAIN

    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(0);
    WhenReady([&] { return w().searching(); },
              [&] {
                  enabledDuringSearch = w().manualSetupAction_->isEnabled();
                  w().manualSetupChosen();
                  holdSearch = false;
              });
    Click(w().answerButton_);
    ASSERT_TRUE(SearchEnds());

    EXPECT_FALSE(enabledDuringRoll);
    EXPECT_FALSE(enabledDuringSearch);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(w().manualSetupAction_->isEnabled());
}

TEST_F(WindowTest, ClosingDuringARollASearchOrADialogEndsCleanly)
{
    // During the roll.
    Pick({1, 2, 3, 4, 5, 6});
    bool closed = false, timerActive = true;
    std::string lastSound;
    WhenReady([&] { return w().rolling(); },
              [&] {
                  w().close();
                  ASSERT_TRUE(window) << "deleted inside its own close";
                  closed = true;
                  timerActive = w().clockTimer_->isActive() || w().rolling();
                  lastSound = sound->events.back().what;
              });
    Click(w().startButton_);
    ASSERT_TRUE(WaitUntil([&] { return closed; }));
    EXPECT_FALSE(timerActive);
    EXPECT_EQ(lastSound, "purge");
    DeleteClosedWindows();
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, ClosingDuringASearchStopsIt)
{
    Answerable({100, 75, 50, 25, 10, 10}, 150);
    HoldSearchAfter(50000);
    int countAtClose = 0;
    bool closed = false, searchingAfter = true;
    int32_t combinations = 0;
    auto *list = w().answerList_;
    int countAfter = -1;
    WhenReady([&] { return w().searching() && w().game().combinationCount() > 50000; },
              [&] {
                  countAtClose = list->count();
                  holdSearch = false;
                  w().close();
                  ASSERT_TRUE(window);
                  closed = true;
                  countAfter = list->count();
                  searchingAfter = w().searching();
                  combinations = w().game().combinationCount();
              });
    Click(w().answerButton_);
    // The list is looked at until the window goes.
    ASSERT_TRUE(WaitUntil([&] {
        if (window && closed)
            countAfter = list->count();
        return closed;
    }));
    QCoreApplication::processEvents();
    if (window && closed)
        countAfter = list->count();
    EXPECT_FALSE(searchingAfter);
    EXPECT_LT(combinations, 1000000);
    EXPECT_EQ(countAfter, countAtClose) << "nothing is listed after the close";
    DeleteClosedWindows();
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, ClosingDuringADialogClosesTheDialogFirst)
{
    bool dialogEnded = false;
    w().setDialogs(Hooks<std::function<void()>>(&MainWindowDialogs::showSettings, [&] {
        QDialog dialog(window);
        QTimer::singleShot(0, window, [&] { w().close(); });
        dialog.exec();
        dialogEnded = true;
    }));
    w().settingsAction_->trigger();
    EXPECT_TRUE(dialogEnded);
    DeleteClosedWindows();
    EXPECT_FALSE(window);
}

} // namespace
