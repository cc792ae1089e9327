// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own answer in the window: typed or clicked together, checked,
// scored, set beside the best possible, and kept in the record of rounds.
#include "records/roundstore.h"
#include "tests/support/tempdir.h"
#include "tests/ui/main/windowfixture.h"
#include "ui/main/answerentry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class AnswerTest : public WindowTest
{
protected:
    AnswerEntry &entry() { return *w().answerEntry_; }
    QString result() { return entry().resultLine_->text(); }
    QString best() { return entry().bestLine_->text(); }
    bool BestShown()
    {
        return WaitUntil([this] { return !best().isEmpty(); });
    }
    // The slot that shows `value` (the first, for a number dealt twice).
    int SlotOf(int value)
    {
        for (int i = 0; i < kSlotCount; ++i)
            if (w().game().slotNumbers()[i] == value)
                return i;
        ADD_FAILURE() << "no slot with " << value;
        return 0;
    }
    void ClickOperator(int index) { Click(entry().operatorButtons_[index]); }
};

TEST_F(AnswerTest, OnlyOnceTheClockHasStoppedAndUntilTheNextDeal)
{
    EXPECT_TRUE(entry().isHidden());
    Pick({100, 75, 50, 25, 10, 10});
    Click(w().startButton_);
    ASSERT_TRUE(RollEnds());
    EXPECT_TRUE(entry().isHidden()) << "not while the clock runs";
    Click(w().startButton_); // STOP
    ASSERT_TRUE(entry().isVisible());
    EXPECT_TRUE(entry().edit_->hasFocus() || !window->isActiveWindow());
    entry().setText(QStringLiteral("100 + 75"));
    Click(entry().checkButton_);
    EXPECT_FALSE(result().isEmpty());

    Click(w().startButton_); // PLAY AGAIN
    EXPECT_TRUE(entry().isHidden());
    EXPECT_TRUE(entry().text().isEmpty());
    EXPECT_TRUE(result().isEmpty());
    EXPECT_TRUE(best().isEmpty());
}

TEST_F(AnswerTest, ATypedAnswerIsScoredAndAFaultIsMarkedWhereItIs)
{
    Answerable({100, 75, 50, 25, 10, 10}, 528);
    QTest::keyClicks(entry().edit_, QStringLiteral("10 x 50 + 25"));
    QTest::keyClick(entry().edit_, Qt::Key_Return);
    EXPECT_EQ(result(), "You reached 525, 3 away: 7 points");
    ASSERT_TRUE(BestShown());
    // Two values are equally near: both are named.
    EXPECT_TRUE(best().startsWith("Nothing reaches 528; the nearest are 527 and 529 (1 away): "))
        << best().toStdString();

    entry().setText(QStringLiteral("100 + 7 x 10"));
    QTest::keyClick(entry().edit_, Qt::Key_Return);
    EXPECT_EQ(result(), "7 is not one of the numbers");
    EXPECT_EQ(entry().edit_->selectedText(), "7");

    // Every spelling of the operators.
    entry().setText(QString::fromUtf8("(75 \xc3\xb7 25) * 10 x 10 + 100 + 50 - 22"));
    QTest::keyClick(entry().edit_, Qt::Key_Return);
    EXPECT_EQ(result(), "22 is not one of the numbers");
    entry().setText(QString::fromUtf8("(75 \xc3\xb7 25) * 10 x 10 + 100 - 50"));
    QTest::keyClick(entry().edit_, Qt::Key_Return);
    EXPECT_EQ(result(), "You reached 350, 178 away: 0 points");

    // After the answers are shown, a check no longer counts for the round.
    Click(w().answerButton_);
    ASSERT_TRUE(SearchEnds());
    entry().setText(QStringLiteral("10 x 50 + 25"));
    QTest::keyClick(entry().edit_, Qt::Key_Return);
    EXPECT_EQ(result(), "You reached 525, 3 away: 7 points (not counted: the answers were shown)");

    // The entry takes no more than the longest answer.
    entry().edit_->clear();
    QTest::keyClicks(entry().edit_, QString(300, QLatin1Char('1')));
    EXPECT_EQ(entry().text().size(), qsizetype(solver::kLongestAnswer));
}

TEST_F(AnswerTest, AnAnswerClickedTogetherFromTheSlotsAndButtons)
{
    Answerable({100, 75, 50, 25, 10, 10}, 175);
    // 0 +, 1 -, 2 x, 3 /, 4 (, 5 ), 6 step back
    const int first10 = SlotOf(10);
    Click(w().slots_[first10]);
    ClickOperator(2);
    Click(w().slots_[first10 + 1]); // the other 10
    ClickOperator(0);
    Click(w().slots_[SlotOf(75)]);
    EXPECT_EQ(entry().text(), "10 x 10 + 75");
    EXPECT_TRUE(w().slots_[first10]->accessibleName().endsWith(", used"));
    EXPECT_TRUE(w().slots_[first10 + 1]->accessibleName().endsWith(", used"));
    Click(w().slots_[first10]); // used: nothing goes in
    EXPECT_EQ(entry().text(), "10 x 10 + 75");

    ClickOperator(6); // step back over the 75, then the +
    ClickOperator(6);
    EXPECT_EQ(entry().text(), "10 x 10");
    EXPECT_FALSE(w().slots_[SlotOf(75)]->accessibleName().endsWith(", used"));
    ClickOperator(0);
    ClickOperator(4);
    Click(w().slots_[SlotOf(100)]);
    ClickOperator(1);
    Click(w().slots_[SlotOf(25)]);
    ClickOperator(5);
    EXPECT_EQ(entry().text(), "10 x 10 + (100 - 25)");
    Click(entry().checkButton_);
    EXPECT_EQ(result(), "You reached 175 exactly: 10 points");
}

TEST_F(AnswerTest, TheBestPossibleWhenTheSearchFindsNothing)
{
    Answerable({3, 3, 2, 2, 1, 1}, 968);
    EXPECT_TRUE(best().isEmpty());
    Click(w().answerButton_);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(w().game().answers().size(), 0u);
    ASSERT_TRUE(BestShown());
    EXPECT_TRUE(best().startsWith("Nothing reaches 968; the nearest is 81 (887 away): "))
        << best().toStdString();
}

TEST_F(AnswerTest, WhenOnlyReachableTargetsAreAskedForAndNoneIsTheRoundSaysSo)
{
    GameSettings s = w().game().settings();
    s.reachableTargetsOnly = true;
    w().applySettings(s);
    Pick({3, 3, 2, 2, 1, 1});
    Click(w().startButton_);
    ASSERT_TRUE(RollEnds());
    EXPECT_TRUE(w().statusLabel_->isVisible());
    EXPECT_EQ(w().statusLabel_->text(), "No target from 101 to 999 can be reached with these numbers.");
    Click(w().startButton_); // STOP
    EXPECT_TRUE(w().statusLabel_->isVisible());
    Click(w().startButton_); // PLAY AGAIN
    EXPECT_FALSE(w().statusLabel_->isVisible());
}

TEST_F(AnswerTest, AManualSetupGetsTheEntryToo)
{
    w().setDialogs(Hooks(&MainWindowDialogs::showManualSetup, std::function<std::optional<ManualSetup>()>([] {
        return ManualSetup{{1, 2, 3, 4, 5, 6}, 720};
    })));
    w().manualSetupAction_->trigger();
    ASSERT_TRUE(entry().isVisible());
    entry().setText(QStringLiteral("1x2x3x4x5x6"));
    Click(entry().checkButton_);
    EXPECT_EQ(result(), "You reached 720 exactly: 10 points");
    ASSERT_TRUE(SearchEnds());
}

TEST_F(AnswerTest, EveryFinishedRoundIsRecorded)
{
    TempDir dir;
    const std::string file = records::RoundsFilePath(dir.path().string());
    w().setRoundsFile(file);

    Answerable({100, 75, 50, 25, 10, 10}, 528);
    entry().setText(QStringLiteral("10 x 50 + 25"));
    Click(entry().checkButton_);
    Click(w().startButton_); // PLAY AGAIN
    Answerable({3, 3, 2, 2, 1, 1}, 968);
    Click(w().startButton_); // PLAY AGAIN, without an answer
    Pick({1, 2, 3});         // a round never played is not one
    w().close();             // the window goes later; its last round is handed over now
    w().flushRounds();

    const records::RoundsReading read = records::ReadRounds(file);
    ASSERT_EQ(read.state, records::RoundsReading::State::Read) << read.problem;
    ASSERT_EQ(read.rounds.size(), 2u);
    const records::RoundRecord &first = read.rounds[0];
    EXPECT_EQ(first.numbers, (std::array<int32_t, 6>{100, 75, 50, 25, 10, 10}));
    EXPECT_EQ(first.target, 528);
    ASSERT_TRUE(first.answer);
    EXPECT_EQ(first.answer->expression, "10 x 50 + 25");
    EXPECT_EQ(first.answer->value, 525);
    EXPECT_EQ(first.answer->distance, 3);
    EXPECT_EQ(first.points, 7);
    EXPECT_FALSE(first.reachable);
    EXPECT_EQ(first.nearest, (std::vector<int64_t>{527, 529}));
    const records::RoundRecord &second = read.rounds[1];
    EXPECT_FALSE(second.answer);
    EXPECT_FALSE(second.reachable);
    EXPECT_EQ(second.nearest, (std::vector<int64_t>{81}));
}

} // namespace
