// SPDX-License-Identifier: GPL-3.0-or-later
// The game by keyboard alone, and what a screen reader hears of the window
// as a game goes on (read through the accessibility interfaces).
#include "controls/gauge/clockgauge.h"
#include "tests/ui/main/windowfixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString NameOf(QWidget *widget)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

class KeysTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The key goes to whatever has the keyboard, as a real key press would.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "nothing has the keyboard";
        QTest::keyClick(focused, Qt::Key(key), modifiers);
    }

    int FocusedTile()
    {
        for (int i = 0; i < kTileCount; ++i)
            if (Tile(i)->hasFocus())
                return i;
        return -1;
    }

    int Picked()
    {
        int n = 0;
        for (int32_t number : w().game().slotNumbers())
            n += number != 0;
        return n;
    }
};

TEST_F(KeysTest, AWholeGameWithoutAMouse)
{
    GameSettings s = w().game().settings();
    s.lowestTarget = s.highestTarget = 550;
    w().applySettings(s);

    // The first tile has the keyboard; the arrows move it along a row and
    // between rows, Space and Return pick.
    ASSERT_EQ(FocusedTile(), 0);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(FocusedTile(), 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusedTile(), 12);
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusedTile(), 1);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Tile(1)->isHidden());
    EXPECT_EQ(FocusedTile(), 2) << "the keyboard moves on to the next tile";
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusedTile(), 0) << "the picked tile is passed over";
    Key(Qt::Key_Return);
    Key(Qt::Key_Down); // from the tile after 0 (2) down to row 2
    EXPECT_EQ(FocusedTile(), 12);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(FocusedTile(), 17);
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusedTile(), 23) << "the nearest tile of the shorter last row";
    Key(Qt::Key_Space);
    // The quick picks: the next small and the next large number.
    Key(Qt::Key_S);
    Key(Qt::Key_L);
    EXPECT_EQ(Picked(), 5);
    Key(Qt::Key_L);
    ASSERT_EQ(w().game().phase(), GamePhase::Ready);
    EXPECT_TRUE(StartButton()->hasFocus());

    // F5 is START; once the target has settled the keyboard is in the
    // answer, and Return declares it.
    Key(Qt::Key_F5);
    EXPECT_EQ(w().game().phase(), GamePhase::Rolling);
    ASSERT_TRUE(RollEnds());
    ASSERT_EQ(w().game().phase(), GamePhase::Running);
    ASSERT_TRUE(AnswerEdit()->hasFocus());
    const std::array<int32_t, kSlotCount> &n = w().game().slotNumbers();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("%1 + %2").arg(n[0]).arg(n[1]));
    Key(Qt::Key_Return);
    ASSERT_EQ(w().game().phase(), GamePhase::Over);
    EXPECT_TRUE(ResultLine()->text().startsWith(QStringLiteral("You reached %1").arg(n[0] + n[1])))
        << ResultLine()->text().toStdString();
    EXPECT_EQ(w().game().view().score->value, n[0] + n[1]);

    // Tab passes the result lines by; Return presses a button that has the
    // keyboard.
    for (int i = 0; i < 12 && QApplication::focusWidget(); ++i) {
        EXPECT_NE(QApplication::focusWidget()->objectName(), "resultLine");
        EXPECT_NE(QApplication::focusWidget()->objectName(), "bestLine");
        EXPECT_NE(QApplication::focusWidget()->objectName(), "codeLine");
        Key(Qt::Key_Tab);
    }

    // F6 shows the answers; Ctrl+N deals again, and the keyboard is back on
    // the board.
    Key(Qt::Key_F6);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(w().game().phase(), GamePhase::SearchFinished);
    EXPECT_EQ(AnswerList()->count(), int(w().game().answers().size()));
    StartButton()->setFocus();
    Key(Qt::Key_Return); // PLAY AGAIN
    EXPECT_EQ(w().game().phase(), GamePhase::Picking);
    EXPECT_EQ(FocusedTile(), 0);
    Pick({100, 75, 50, 25, 10, 9});
    ASSERT_TRUE(StartButton()->hasFocus());
    Key(Qt::Key_Enter, Qt::KeypadModifier); // START
    EXPECT_EQ(w().game().phase(), GamePhase::Rolling);
    ASSERT_TRUE(RollEnds());
    StartButton()->setFocus();
    Key(Qt::Key_Return); // STOP
    EXPECT_EQ(w().game().phase(), GamePhase::Over);
    AnswerButton()->setFocus();
    Key(Qt::Key_Return); // Show Answer(s)
    EXPECT_EQ(w().game().phase(), GamePhase::Searching);
    ASSERT_TRUE(SearchEnds());
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w().game().phase(), GamePhase::Picking);
    EXPECT_EQ(FocusedTile(), 0);
}

TEST_F(KeysTest, KeysDoNothingWhereTheirButtonIsNotOffered)
{
    Key(Qt::Key_F5); // START before six picks
    Key(Qt::Key_F6);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w().game().phase(), GamePhase::Picking);
    EXPECT_EQ(Picked(), 0);

    Pick({100, 75, 50, 25, 10, 9});
    Key(Qt::Key_S); // no more picks
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w().game().phase(), GamePhase::Ready);
    Key(Qt::Key_F5);
    Key(Qt::Key_N, Qt::ControlModifier); // no new game while the target rolls
    EXPECT_EQ(w().game().phase(), GamePhase::Rolling);
}

TEST_F(KeysTest, TheKeyboardComesBackAfterADialog)
{
    // A dialog whose OK button the player presses from the keyboard.
    MainWindowDialogs pressOk;
    pressOk.about = [](MainWindow &main) -> QDialog * {
        auto *dialog = new QDialog(&main);
        auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        QTimer::singleShot(0, ok, [ok] {
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Space);
        });
        return dialog;
    };
    w().setDialogs(pressOk);
    Tile(7)->setFocus();
    Action("mnuAbout")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !w().openDialog(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(Tile(7)->hasFocus());

    // A control that went meanwhile hands over to the nearest one.
    w().setDialogs(Scripted(&MainWindowDialogs::about, [this](MainWindow &, QDialog &) { Click(Tile(7)); }));
    Action("mnuAbout")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(FocusedTile(), 8);
}

TEST_F(KeysTest, AScreenReaderHearsTheTilesSlotsTargetAndClock)
{
    EXPECT_EQ(NameOf(Tile(0)), "small number tile, row 1, place 1");
    EXPECT_EQ(NameOf(Tile(13)), "small number tile, row 2, place 4");
    EXPECT_EQ(NameOf(Tile(22)), "large number tile, row 3, place 3");
    EXPECT_EQ(NameOf(Slot(0)), "number 1: empty");
    EXPECT_EQ(NameOf(TargetDisplay()), "target: not rolled yet");
    EXPECT_EQ(NameOf(StartButton()), "START");

    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(ClockFace());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->role(), QAccessible::ProgressBar);
    EXPECT_EQ(clock->text(QAccessible::Name), "clock");
    EXPECT_EQ(clock->text(QAccessible::Description), "0 of 30 seconds");

    const int tile = TileOf(100);
    Click(Tile(tile));
    QAccessibleInterface *picked = QAccessible::queryAccessibleInterface(Tile(tile));
    EXPECT_TRUE(picked->state().invisible);
    EXPECT_FALSE(Tile(tile)->isVisibleTo(window)) << "out of the tab order";
    EXPECT_EQ(NameOf(Slot(0)), "number 1: 100");

    Pick({75, 50, 25, 10, 9});
    GameSettings s = w().game().settings();
    s.lowestTarget = s.highestTarget = 300;
    s.noSounds = true;
    w().applySettings(s);
    Click(StartButton());
    EXPECT_EQ(NameOf(StartButton()), "STOP");
    time.advance(Game::kRollStepMs);
    EXPECT_EQ(NameOf(TargetDisplay()), "target: rolling");
    ASSERT_TRUE(RollEnds());
    EXPECT_EQ(NameOf(TargetDisplay()), "target: 300");

    for (int i = 0; i < 12; ++i)
        Tick();
    EXPECT_EQ(clock->text(QAccessible::Description), "12 of 30 seconds");
    EXPECT_EQ(clock->valueInterface()->currentValue().toInt(), 12);
    while (w().game().phase() == GamePhase::Running)
        Tick();
    EXPECT_EQ(clock->text(QAccessible::Name), "clock: time is up");
    EXPECT_EQ(clock->text(QAccessible::Description), "30 of 30 seconds");
    EXPECT_EQ(NameOf(StartButton()), "PLAY AGAIN");

    // The answer in the making marks the slots it uses.
    AnswerEdit()->setText(QStringLiteral("100 x 3"));
    EXPECT_EQ(NameOf(Slot(0)), "number 1: 100, used");
    EXPECT_EQ(NameOf(Slot(1)), "number 2: 75");
    Click(AnswerButton());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(NameOf(AnswerList()), "answers");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(AnswerList());
    ASSERT_GT(list->childCount(), 0);
    EXPECT_FALSE(list->child(0)->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(NameOf(StatusLine()).endsWith("answers found.")) << NameOf(StatusLine()).toStdString();
}

} // namespace

namespace {

// The working by keys alone: Tab reaches the numbers to use, Space chooses
// one, an operator key the operator, Return chooses a step's result, Ctrl+Z
// takes the last step back.
TEST_F(KeysTest, TheWorkingByKeysAlone)
{
    OnTheClock({100, 75, 50, 25, 10, 9}, 250);
    ASSERT_TRUE(AnswerEdit()->hasFocus());
    const auto tabTo = [this](QWidget *target) {
        for (int i = 0; i < 60 && !target->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return target->hasFocus();
    };
    ASSERT_TRUE(tabTo(Slot(0))) << "the slots are reached by Tab";
    Key(Qt::Key_Space);             // 100
    QTest::keyClicks(Slot(0), "+"); // plus
    ASSERT_TRUE(tabTo(Slot(2)));
    Key(Qt::Key_Space); // 50: 100 + 50 = 150
    ASSERT_EQ(w().game().view().working.steps.size(), 1u);
    QPushButton *line = Part<QPushButton>("step(0)");
    ASSERT_TRUE(tabTo(line));
    Key(Qt::Key_Return); // 150
    Key(Qt::Key_Asterisk);
    ASSERT_TRUE(tabTo(Slot(4)));
    Key(Qt::Key_Space); // 10: 150 x 10 = 1500
    ASSERT_EQ(w().game().view().working.steps.size(), 2u);
    EXPECT_EQ(AnswerEdit()->text(), "75") << "75 is left nearer 250 than 1500";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w().game().view().working.steps.size(), 1u);
    EXPECT_EQ(AnswerEdit()->text(), "100 + 50");
    ASSERT_TRUE(tabTo(line));
    Key(Qt::Key_Return);
    Key(Qt::Key_Plus);
    ASSERT_TRUE(tabTo(Slot(1)));
    Key(Qt::Key_Space); // 75: 225
    ASSERT_TRUE(tabTo(Part<QPushButton>("step(1)")));
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    ASSERT_TRUE(tabTo(Slot(3)));
    Key(Qt::Key_Space); // 25: 250
    EXPECT_EQ(AnswerEdit()->text(), "100 + 50 + 75 + 25");
    ASSERT_TRUE(tabTo(AnswerEdit()));
    Key(Qt::Key_Return); // declares
    EXPECT_EQ(w().game().phase(), GamePhase::Over);
    ASSERT_TRUE(w().game().view().score);
    EXPECT_EQ(w().game().view().score->points, 10);
}

} // namespace
