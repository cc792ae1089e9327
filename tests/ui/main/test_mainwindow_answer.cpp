// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own answer in the window: typed or clicked together on the
// clock, declared, scored, set beside the best possible, kept in the record
// of rounds, and practised afterwards.
#include "records/roundstore.h"
#include "tests/support/tempdir.h"
#include "tests/ui/main/windowfixture.h"
#include "ui/dialogs/gamedialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class AnswerTest : public WindowTest
{
protected:
    QString result() { return ResultLine()->text(); }
    QString best() { return BestLine()->text(); }
    QString text() { return AnswerEdit()->text(); }
    void setText(const QString &t) { AnswerEdit()->setText(t); }
    bool BestShown()
    {
        return PollUntil([this] { return !best().isEmpty(); });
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
    void ClickOperator(int index) { Click(Operator(index)); }
    QPushButton *StepLine(int step)
    {
        return FindPart<QPushButton>(w(), QStringLiteral("step(%1)").arg(step));
    }
};

TEST_F(AnswerTest, FromTheClocksStartUntilTheNextDeal)
{
    EXPECT_TRUE(AnswerEntry()->isHidden());
    Pick({100, 75, 50, 25, 10, 10});
    Click(StartButton());
    EXPECT_TRUE(AnswerEntry()->isHidden()) << "not while the target rolls";
    ASSERT_TRUE(RollEnds());
    ASSERT_TRUE(AnswerEntry()->isVisible()) << "from the clock's start";
    EXPECT_TRUE(AnswerEdit()->hasFocus() || !window->isActiveWindow());
    setText(QStringLiteral("100 + 75"));
    EXPECT_TRUE(ClockRuns()) << "typing ends nothing";
    Click(CheckButton());
    EXPECT_FALSE(ClockRuns()) << "Check declares";
    EXPECT_FALSE(result().isEmpty());

    Click(StartButton()); // PLAY AGAIN
    EXPECT_TRUE(AnswerEntry()->isHidden());
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(result().isEmpty());
    EXPECT_TRUE(best().isEmpty());
}

TEST_F(AnswerTest, ATypedAnswerIsScoredAndAFaultIsMarkedWhereItIs)
{
    OnTheClock({100, 75, 50, 25, 10, 10}, 528);
    QTest::keyClicks(AnswerEdit(), QStringLiteral("10 x 50 + 25"));
    QTest::keyClick(AnswerEdit(), Qt::Key_Return);
    EXPECT_EQ(result(), "You reached 525, 3 away: 7 points");
    ASSERT_TRUE(BestShown());
    // The verdict: the time, what can be reached (two values equally near:
    // both are named) and how hard the game is; the best possible's steps
    // beside the player's.
    EXPECT_EQ(best(), "Your time: 0 s. Nothing reaches 528; the nearest are 527 and 529 (1 away). "
                      "Difficulty: fiendish, harder than 91 % of all games.");
    const QLabel *bestSteps = Part<QLabel>("bestSteps");
    EXPECT_TRUE(bestSteps->isVisible());
    EXPECT_EQ(bestSteps->text().count('\n') + 1, 5) << bestSteps->text().toStdString();

    setText(QStringLiteral("100 + 7 x 10"));
    QTest::keyClick(AnswerEdit(), Qt::Key_Return);
    EXPECT_EQ(result(), "7 is not one of the numbers");
    EXPECT_EQ(AnswerEdit()->selectedText(), "7");

    // Every spelling of the operators.
    setText(QString::fromUtf8("(75 \xc3\xb7 25) * 10 x 10 + 100 + 50 - 22"));
    QTest::keyClick(AnswerEdit(), Qt::Key_Return);
    EXPECT_EQ(result(), "22 is not one of the numbers");
    // The answer declared on the clock was the round's: later ones are worth
    // what they are worth, no more.
    setText(QString::fromUtf8("(75 \xc3\xb7 25) * 10 x 10 + 100 - 50"));
    QTest::keyClick(AnswerEdit(), Qt::Key_Return);
    EXPECT_EQ(result(), "You reached 350, 178 away: 0 points (not counted: the clock had stopped)");

    Click(AnswerButton());
    ASSERT_TRUE(SearchEnds());
    setText(QStringLiteral("10 x 50 + 25"));
    QTest::keyClick(AnswerEdit(), Qt::Key_Return);
    EXPECT_EQ(result(), "You reached 525, 3 away: 7 points (not counted: the clock had stopped)");

    // The entry takes no more than the longest answer.
    AnswerEdit()->clear();
    QTest::keyClicks(AnswerEdit(), QString(300, QLatin1Char('1')));
    EXPECT_EQ(text().size(), qsizetype(solver::kLongestAnswer));
}

// The answer clicked together step by step: a number, an operator and
// another number make a step whose result is a number to use; the entry
// writes the answer the working holds.
TEST_F(AnswerTest, AnAnswerClickedTogetherStepByStep)
{
    OnTheClock({100, 75, 50, 25, 10, 10}, 175);
    // 0 +, 1 -, 2 x, 3 /, 4 undo, 5 clear
    const int first10 = SlotOf(10);
    Click(Slot(first10));
    EXPECT_TRUE(Slot(first10)->accessibleName().endsWith(", chosen"));
    ClickOperator(2);
    Click(Slot(first10 + 1)); // the other 10
    ASSERT_TRUE(StepLine(0)->isVisible());
    EXPECT_EQ(StepLine(0)->text(), QString::fromUtf8("10 × 10 = 100"));
    EXPECT_EQ(StepLine(0)->accessibleName(), QString::fromUtf8("100, the result of 10 × 10, unused"));
    EXPECT_EQ(text(), "10 x 10");
    EXPECT_TRUE(Slot(first10)->accessibleName().endsWith(", used"));
    EXPECT_TRUE(Slot(first10 + 1)->accessibleName().endsWith(", used"));
    Click(Slot(first10)); // used: nothing happens
    EXPECT_EQ(text(), "10 x 10");

    Click(StepLine(0)); // the 100 it made
    ClickOperator(0);
    Click(Slot(SlotOf(75)));
    EXPECT_EQ(text(), "10 x 10 + 75");
    EXPECT_EQ(result(), "Your answer makes 175 exactly: 10 points");
    EXPECT_FALSE(StepLine(0)->isEnabled()) << "its result is used";
    ClickOperator(4); // undo
    EXPECT_EQ(text(), "10 x 10");
    EXPECT_TRUE(StepLine(1)->isHidden());
    EXPECT_FALSE(Slot(SlotOf(75))->accessibleName().endsWith(", used"));

    // A step the rules refuse changes nothing.
    Click(Slot(SlotOf(25)));
    ClickOperator(1);
    Click(Slot(SlotOf(75)));
    EXPECT_EQ(result(), QString::fromUtf8("Not taken: 25 − 75 goes below 1"));
    EXPECT_TRUE(StepLine(1)->isHidden());
    Click(Slot(SlotOf(25))); // unchosen
    Click(Slot(SlotOf(100)));
    ClickOperator(1);
    Click(Slot(SlotOf(25)));
    EXPECT_EQ(StepLine(1)->text(), QString::fromUtf8("100 − 25 = 75"));
    EXPECT_EQ(result(), "Closest so far: 100, 75 away: 0 points") << "100 and 75 are open";
    Click(StepLine(0));
    ClickOperator(0);
    Click(StepLine(1));
    EXPECT_EQ(text(), "10 x 10 + (100 - 25)");
    Click(CheckButton());
    EXPECT_EQ(result(), "You reached 175 exactly: 10 points");
    EXPECT_EQ(w().game().view().score->value, 175);
    // The steps stay beside the best possible's.
    ASSERT_TRUE(BestShown());
    EXPECT_TRUE(StepLine(2)->isVisible());
    ClickOperator(5); // clear, for practice
    EXPECT_TRUE(StepLine(0)->isHidden());
    EXPECT_EQ(text(), "");
}

// What a screen reader is told: the announcer's name each time it is shown
// anew (a screen reader presents a notification as it is shown; the
// accessibility bus's side is read in the e2e round through it).
class Told : public QObject
{
public:
    explicit Told(QWidget *announcer) : announcer_(announcer) { announcer->installEventFilter(this); }
    std::vector<QString> texts;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer_);
            EXPECT_EQ(iface->role(), QAccessible::Notification);
            texts.push_back(iface->text(QAccessible::Name));
        }
        return false;
    }

private:
    QWidget *announcer_;
};

// A step made by choosing, and one refused, are told to a screen reader
// wherever the keyboard is; the steps of a typed answer come with the typing
// and are not.
TEST_F(AnswerTest, NewAndRefusedStepsAreToldToAScreenReader)
{
    OnTheClock({100, 75, 50, 25, 10, 10}, 175);
    auto *announcer = window->findChild<QWidget *>(QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    Told told(announcer);
    Click(Slot(SlotOf(100)));
    ClickOperator(0);
    Click(Slot(SlotOf(75)));
    ClickOperator(4); // undo
    setText("10 x 10");
    // The same refusal twice is told twice.
    for (int i = 0; i < 2; ++i) {
        Click(Slot(SlotOf(25)));
        ClickOperator(1);
        Click(Slot(SlotOf(50)));
        Click(Slot(SlotOf(25))); // unchosen
    }
    Click(Slot(SlotOf(50)));
    ClickOperator(1);
    Click(Slot(SlotOf(25)));
    EXPECT_EQ(told.texts, (std::vector<QString>{QString::fromUtf8("New step: 100 + 75 = 175"),
                                                QString::fromUtf8("Not taken: 25 − 50 goes below 1"),
                                                QString::fromUtf8("Not taken: 25 − 50 goes below 1"),
                                                QString::fromUtf8("New step: 50 − 25 = 25")}));
    // The next round does not tell the last one's text again as its entry
    // is shown.
    Click(StartButton()); // STOP
    Click(StartButton()); // PLAY AGAIN
    OnTheClock({100, 75, 50, 25, 10, 10}, 175);
    EXPECT_EQ(told.texts.size(), 4u);
}

// A click on Check or on an operator leaves the keyboard in the entry, so
// typing and Return go on there.
TEST_F(AnswerTest, TheKeyboardStaysInTheEntryAfterClicks)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    OnTheClock({100, 75, 50, 25, 10, 10}, 175);
    ASSERT_TRUE(AnswerEdit()->hasFocus());
    QTest::keyClicks(AnswerEdit(), QStringLiteral("100 +"));
    Click(Operator(0));
    EXPECT_TRUE(AnswerEdit()->hasFocus()) << "after +";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 75"));
    EXPECT_EQ(StepLine(0)->text(), QString::fromUtf8("100 + 75 = 175")) << "the typed answer's step";
    Click(CheckButton());
    EXPECT_TRUE(AnswerEdit()->hasFocus()) << "after Check";
    EXPECT_EQ(result(), "You reached 175 exactly: 10 points");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(text(), "100 + 7");
    EXPECT_EQ(result(), "7 is not one of the numbers");
}

// While the clock runs the result line says what the entry is worth; when
// the clock stops, how the round's answer was settled, until a later check.
TEST_F(AnswerTest, TheResultLineFollowsTheClock)
{
    OnTheClock({100, 75, 50, 25, 10, 10}, 300);
    EXPECT_EQ(result(), "");
    QTest::keyClicks(AnswerEdit(), QStringLiteral("100 + 75"));
    EXPECT_EQ(result(), "Your answer makes 175, 125 away: 0 points");
    QTest::keyClicks(AnswerEdit(), QStringLiteral(" +"));
    EXPECT_EQ(result(), "a number is missing after +");
    AnswerEdit()->clear();
    while (Tick()) {
    }
    ASSERT_TRUE(AnswerEntry()->isVisible());
    EXPECT_EQ(result(), "Time is up: no answer was given.");
    setText(QStringLiteral("100 + 75"));
    Click(CheckButton());
    EXPECT_EQ(result(), "You reached 175, 125 away: 0 points (not counted: the clock had stopped)");

    const struct
    {
        const char *entry;
        bool timeUp;
        const char *said;
    } settled[] = {
        {"", false, "The clock was stopped before an answer was given."},
        {"100 + 7", false, "The clock was stopped; this answer does not count: 7 is not one of the numbers"},
        {"100 + 7", true, "Time is up; this answer does not count: 7 is not one of the numbers"},
        {"100 + 75 + 50 + 25 + 10 + 10", true, "You reached 270, 30 away: 0 points"},
    };
    for (const auto &c : settled) {
        Click(StartButton()); // PLAY AGAIN
        OnTheClock({100, 75, 50, 25, 10, 10}, 300);
        setText(QString::fromUtf8(c.entry));
        if (c.timeUp) {
            while (Tick()) {
            }
        } else {
            Click(StartButton()); // STOP
        }
        EXPECT_EQ(result(), c.said) << c.entry;
    }
}

// STOP while the target rolls: the entry comes once the target has settled
// and takes the keyboard; its answers count for nothing, the clock never
// having run.
TEST_F(AnswerTest, AfterStopDuringTheRollAnswersAreNotCounted)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    FixTarget(175);
    Pick({100, 75, 50, 25, 10, 10});
    Click(StartButton());
    time.advance(Game::kRollStepMs);
    Click(StartButton()); // STOP
    EXPECT_TRUE(AnswerEntry()->isHidden());
    EXPECT_TRUE(AnswerButton()->isHidden());
    ASSERT_TRUE(RollEnds());
    ASSERT_TRUE(AnswerEntry()->isVisible());
    EXPECT_TRUE(AnswerEdit()->hasFocus());
    EXPECT_FALSE(AnswerButton()->isHidden());
    setText(QStringLiteral("100 + 75"));
    Click(CheckButton());
    EXPECT_EQ(result(), "You reached 175 exactly: 10 points (not counted: the clock never ran)");
}

TEST_F(AnswerTest, TheBestPossibleWhenTheSearchFindsNothing)
{
    OnTheClock({3, 3, 2, 2, 1, 1}, 968);
    EXPECT_TRUE(best().isEmpty()) << "not while the clock runs";
    Click(StartButton()); // STOP
    Click(AnswerButton());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(w().game().answers().size(), 0u);
    ASSERT_TRUE(BestShown());
    EXPECT_TRUE(best().contains("Nothing reaches 968; the nearest is 81 (887 away). Difficulty: fiendish"))
        << best().toStdString();
}

TEST_F(AnswerTest, WhenOnlyReachableTargetsAreAskedForAndNoneIsTheRoundSaysSo)
{
    GameSettings s = w().game().settings();
    s.reachableTargetsOnly = true;
    w().applySettings(s);
    Pick({3, 3, 2, 2, 1, 1});
    Click(StartButton());
    ASSERT_TRUE(RollEnds());
    EXPECT_TRUE(StatusLine()->isVisible());
    EXPECT_EQ(StatusLine()->text(), "No target from 101 to 999 can be reached with these numbers.");
    Click(StartButton()); // STOP
    EXPECT_TRUE(StatusLine()->isVisible());
    Click(StartButton()); // PLAY AGAIN
    EXPECT_FALSE(StatusLine()->isVisible());
}

TEST_F(AnswerTest, AManualSetupGetsTheEntryToo)
{
    w().setDialogs(Scripted(&MainWindowDialogs::manualSetup, [](MainWindow &main, QDialog &) {
        main.applyManualSetup(ManualSetup{{1, 2, 3, 4, 5, 6}, 720});
    }));
    Action("mnuSetup")->trigger();
    ASSERT_TRUE(AnswerEntry()->isVisible());
    setText(QStringLiteral("1x2x3x4x5x6"));
    Click(CheckButton());
    EXPECT_EQ(result(), "You reached 720 exactly: 10 points (not counted: a manual setup)");
    ASSERT_TRUE(SearchEnds());
}

TEST_F(AnswerTest, EveryFinishedRoundIsRecorded)
{
    TempDir dir;
    const std::string file = records::RoundsFilePath(dir.path().string());
    w().setRoundsFile(file);

    OnTheClock({100, 75, 50, 25, 10, 10}, 528);
    setText(QStringLiteral("10 x 50 + 25"));
    Click(CheckButton());
    // In the record as soon as the clock has stopped, before the next deal.
    w().flushRounds();
    ASSERT_EQ(records::ReadRounds(file).rounds.size(), 1u);
    Click(StartButton()); // PLAY AGAIN
    Answerable({3, 3, 2, 2, 1, 1}, 968);
    Click(StartButton()); // PLAY AGAIN, without an answer
    Pick({1, 2, 3});      // a round never played is not one
    w().close();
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

// A folder this process cannot write: read-only for a player; for root,
// whom no mode stops, a read-only file system mounted over it in a mount
// namespace of this test's own. False when neither can be had.
bool MakeReadOnly(const std::string &folder)
{
    if (geteuid() != 0)
        return chmod(folder.c_str(), 0555) == 0;
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) == 0;
}

// A round the record of rounds cannot keep says so after the round, and the
// statistics window says so beside its figures; the game goes on.
TEST_F(AnswerTest, ARoundThatCannotBeKeptSaysSo)
{
    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    if (!MakeReadOnly(data.string()))
        GTEST_SKIP() << "no read-only folder can be had here";
    const std::string file = records::RoundsFilePath(data.string());
    w().setRoundsFile(file);
    w().setDialogs(GameDialogs(QString::fromStdString(file)));

    OnTheClock({100, 75, 50, 25, 10, 10}, 175);
    setText(QStringLiteral("100 + 75"));
    testing::internal::CaptureStderr();
    Click(CheckButton());
    ASSERT_TRUE(PollUntil([this] { return best().startsWith("This round was not kept"); }))
        << best().toStdString();
    testing::internal::GetCapturedStderr();
    const QString said = best();
    const bool readOnlyMount = geteuid() == 0;
    EXPECT_TRUE(said.startsWith(readOnlyMount
                                    ? "This round was not kept in your statistics: rounds.jsonl is on a "
                                      "file system that can only be read. "
                                    : "This round was not kept in your statistics: You are not allowed "
                                      "to write rounds.jsonl. "))
        << said.toStdString();
    EXPECT_TRUE(said.contains("The target can be reached exactly.")) << "the verdict follows";
    EXPECT_EQ(result(), "You reached 175 exactly: 10 points") << "the round goes on";

    Action("mnuStatistics")->trigger();
    ASSERT_TRUE(w().openDialog());
    const QLabel *note = w().openDialog()->findChild<QLabel *>(QStringLiteral("note"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisibleTo(w().openDialog()));
    EXPECT_TRUE(note->text().startsWith("The last round played was not kept, so it is not counted here: "))
        << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(QString::fromStdString(file))) << "the window names the whole path";
    w().openDialog()->reject();
}

} // namespace
