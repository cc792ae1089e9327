// SPDX-License-Identifier: GPL-3.0-or-later
// Today's game and game codes in the window: the day's numbers in the slots,
// START rolling to the day's target, the result to share, the code shown,
// and a second attempt played for practice.
#include "core/daily.h"
#include "core/gamecode.h"
#include "solver/rating.h"
#include "tests/ui/main/windowfixture.h"
#include "ui/difficulty.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Drives whole rounds through the real window for the two ways a round comes ready-made: the day's
// game and a game code. Each test puts the numbers in the slots through a menu action, then hands
// over to PlayTo, which rolls, types an answer and stops the clock, and afterwards reads the
// result, the code line and the share button. Expected values for the day's game are computed from
// DailyGameFor, RateGame and ScoreFor, so the test does not depend on one date's numbers. PlayTo
// needs a round already on the slots with START enabled.
class DailyTest : public WindowTest
{
protected:
    QPushButton *ShareButton() { return Part<QPushButton>("shareButton"); }
    QLabel *CodeLine() { return Part<QLabel>("codeLine"); }

    // Plays the round on the slots: `answer` typed on the clock, then STOP
    // after `ticks` ticks.
    void PlayTo(int ticks, const QString &answer)
    {
        Click(StartButton());
        ASSERT_TRUE(RollEnds());
        ASSERT_TRUE(AnswerEntry()->isVisible());
        // Setting the text declares nothing; the answer is settled only when STOP ends the clock
        // below.
        AnswerEdit()->setText(answer);
        // Tick must still report a running clock each time, so `ticks` has to stay below the
        // length of the round.
        for (int t = 0; t < ticks; ++t)
            ASSERT_TRUE(Tick());
        Click(StartButton()); // STOP
    }
};

TEST_F(DailyTest, TodaysGameIsTheDaysRoundAndItsResultCanBeShared)
{
    const DailyGame today = DailyGameFor(TodayUtc());
    // The focus check on START further down needs an active window.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Action("mnuToday")->trigger();
    QStringList numbers;
    for (int32_t n : today.numbers)
        numbers << QString::number(n);
    EXPECT_EQ(SlotTexts(), numbers);
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_TRUE(Tile(i)->isHidden());
    EXPECT_TRUE(StartButton()->isEnabled());
    EXPECT_TRUE(StartButton()->hasFocus());
    EXPECT_EQ(TargetDisplay()->text(), "") << "the target comes with the roll";
    // How hard the day's game is, before START.
    const solver::GameRating rating = solver::RateGame(today.numbers, today.target);
    // The rating may come after the action has returned, so the line is waited for.
    ASSERT_TRUE(PollUntil([this] { return StatusLine()->isVisible(); }));
    // A game harder than 0 % of the others gets wording of its own instead of that figure.
    EXPECT_EQ(StatusLine()->text(),
              rating.harderThanPercent == 0
                  ? QStringLiteral("Today's game. Difficulty: %1, among the easiest of all games.")
                        .arg(DifficultyWord(rating.Step()))
                  : QStringLiteral("Today's game. Difficulty: %1, harder than %2 % of all games.")
                        .arg(DifficultyWord(rating.Step()))
                        .arg(rating.harderThanPercent));

    // The sum of the first two numbers is a valid answer on whatever day the test runs, though its
    // distance from the target varies.
    const QString answer = QStringLiteral("%1 + %2").arg(today.numbers[0]).arg(today.numbers[1]);
    // The three ticks are the "3 s" expected in the shared text.
    PlayTo(3, answer);
    EXPECT_EQ(TargetDisplay()->text(), QString::number(today.target));
    const solver::Score score = solver::ScoreFor(today.numbers[0] + today.numbers[1], today.target);
    EXPECT_TRUE(ResultLine()->text().startsWith(QStringLiteral("You reached %1").arg(score.value)));
    EXPECT_FALSE(ResultLine()->text().contains("not counted"));
    EXPECT_EQ(CodeLine()->text(), QStringLiteral("Game code: %1").arg(QString::fromStdString(today.code)));

    ASSERT_TRUE(ShareButton()->isVisible());
    Click(ShareButton());
    const QString shared = QApplication::clipboard()->text();
    // For example, 3 away reads "7 points (3 away)"; a distance of 0 reads "(exact)".
    const QString how = score.distance == 0
                            ? QStringLiteral("%1 points (exact)").arg(score.points)
                            : QStringLiteral("%1 points (%2 away)").arg(score.points).arg(score.distance);
    // The day's game with its difficulty, as the game rates it.
    const QString difficulty = DifficultyWord(solver::RateGame(today.numbers, today.target).Step());
    EXPECT_EQ(shared, QStringLiteral("Tarrowin %1 (%2): %3 in 3 s \u2014 %4")
                          .arg(QString::fromStdString(FormatCalendarDate(today.date)), difficulty, how,
                               QString::fromStdString(today.code)));
    EXPECT_FALSE(shared.contains(answer)) << "the answer stays the player's";

    // A second attempt the same day is practice: played, not counted.
    Click(StartButton()); // PLAY AGAIN
    EXPECT_TRUE(ShareButton()->isHidden());
    EXPECT_TRUE(CodeLine()->isHidden());
    // The same window has already played this day's round, which makes this attempt practice even
    // with an answer given on the clock.
    Action("mnuToday")->trigger();
    PlayTo(0, answer);
    EXPECT_TRUE(ResultLine()->text().endsWith(" (not counted: played before, for practice)"))
        << ResultLine()->text().toStdString();
    Click(ShareButton());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Tarrowin %1 (%2, practice): ")
            .arg(QString::fromStdString(FormatCalendarDate(today.date)),
                 DifficultyWord(solver::RateGame(today.numbers, today.target).Step()))));
}

TEST_F(DailyTest, ACodePlaysItsRoundWithTheClockAndTheRoll)
{
    const std::optional<CodedRound> round = ReadGameCode(*MakeGameCode({100, 75, 10, 10, 3, 2}, 223)).round;
    ASSERT_TRUE(round);
    // The script plays the decoded round directly on the window, so no code is typed into the
    // dialog here.
    w().setDialogs(Scripted(&MainWindowDialogs::code, [&](MainWindow &main, QDialog &) {
        main.playCode(round->numbers, round->target);
    }));
    Action("mnuCode")->trigger();
    EXPECT_EQ(SlotTexts(), (QStringList{"100", "75", "10", "10", "3", "2"}));
    // (100 + 10) x 2 = 220, which is 3 short of 223 and so worth 7 points.
    PlayTo(5, QStringLiteral("(100+10)x2"));
    EXPECT_EQ(TargetDisplay()->text(), "223");
    EXPECT_EQ(ResultLine()->text(), "You reached 220, 3 away: 7 points");
    EXPECT_TRUE(ShareButton()->isHidden()) << "only a daily round is shared";
    EXPECT_EQ(CodeLine()->text(),
              QStringLiteral("Game code: %1")
                  .arg(QString::fromStdString(*MakeGameCode({100, 75, 10, 10, 3, 2}, 223))));

    // Not during a roll.
    Click(StartButton()); // PLAY AGAIN
    Pick({1, 2, 3, 4, 5, 6});
    // RollEnds is not called after this click, so the target is still rolling for the checks
    // below.
    Click(StartButton());
    EXPECT_FALSE(Action("mnuToday")->isEnabled());
    EXPECT_FALSE(Action("mnuCode")->isEnabled());
    // The call itself refuses too, not just the disabled menu entry.
    EXPECT_FALSE(w().playToday());
}

} // namespace
