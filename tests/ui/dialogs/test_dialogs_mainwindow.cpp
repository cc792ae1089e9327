// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs and the main window together, through the menu: what applying
// the settings (the difficulty of the targets among them) and handing over a
// manual setup change on the game, a round of the history played again, and
// that opening the settings, paging and cancelling leave the running clock
// alone.
#include "solver/rating.h"
#include "tests/support/tempdir.h"
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/gamedialogs.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

// Finds a widget or action below root by its object name, at any depth. A missing one is recorded
// as a failure under that name and null is returned, because a fatal assertion cannot be used in a
// function that returns a value.
template <typename T> T *Part(QObject &root, const char *name)
{
    T *found = root.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The main window with the game's own dialogs; its time moved by hand
// unless `realTime`.
class WithMainWindow : public DialogTest
{
protected:
    void Open(bool realTime = false, const std::string &roundsFile = {})
    {
        GameSettings silent = Settings::builtIn();
        silent.noSounds = true;
        window = std::make_unique<MainWindow>(silent, nullptr, realTime ? nullptr : &time);
        window->setDialogs(GameDialogs(QString::fromStdString(roundsFile)));
        window->setRoundsFile(roundsFile);
        window->show();
    }
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
    }
    void TearDown() override
    {
        window.reset();
        DialogTest::TearDown();
    }
    MainWindow &main() { return *window; }
    QAction *Menu(const char *name) { return Part<QAction>(main(), name); }

    // The dialog the menu opened.
    template <typename D> D *Opened()
    {
        // The cast gives null both when no dialog is open and when a dialog of another class is.
        // The failure is recorded here, and callers assert on the result before they use it.
        auto *dialog = qobject_cast<D *>(main().openDialog());
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    // Drives a search to its end and tells whether it got there. The short sleep gives the search
    // real time, the advance moves the game's own time on by one poll, and the events deliver what
    // follows. The ten-second limit is measured in real time, since the manual time moves just as
    // far as this loop pushes it.
    bool SearchEnds()
    {
        QElapsedTimer timer;
        timer.start();
        while (main().game().searching() && timer.elapsed() < 10000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            time.advance(Game::kPollMs);
            QCoreApplication::processEvents();
        }
        return !main().game().searching();
    }

    // Plays to the running clock.
    void StartClock()
    {
        for (int i = 0; main().game().phase() == GamePhase::Picking; ++i)
            main().game().pickTile(i);
        main().game().pressStart();
        time.advance(kTargetRollSteps * Game::kRollStepMs);
    }
    void Tick() { time.advance(*main().game().nextTickDue() - time.now()); }
    // Picks tiles holding these numbers.
    void Pick(std::initializer_list<int32_t> numbers)
    {
        for (int32_t n : numbers) {
            int tile = 0;
            while (tile < kTileCount &&
                   !(main().game().tileOnBoard(tile) && main().game().tileNumber(tile) == n))
                ++tile;
            ASSERT_TRUE(main().game().pickTile(tile)) << n;
        }
    }

    // Declared before the window, so it is destroyed after it.
    ManualTimeSource time;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WithMainWindow, TimingOkMovesTheClockAndItsSecondsDisplay)
{
    ClockGauge *face = Part<ClockGauge>(main(), "cp1");
    ASSERT_FALSE(face->ShowValue());
    Menu("mnuSettings")->trigger();
    SettingsDialog *dialog = Opened<SettingsDialog>();
    ASSERT_TRUE(dialog);
    const SettingsControls c(*dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    c.tabs->setActiveTab(1);
    c.showSecondsBox->setChecked(true);
    c.noSoundsBox->setChecked(true);
    c.timeList->setCurrentIndex(3);
    c.tickSlider->setValue(1200);
    QTest::mouseClick(c.buttons[1], Qt::LeftButton);
    EXPECT_EQ(main().openDialog(), nullptr);

    EXPECT_TRUE(face->ShowValue());
    EXPECT_EQ(main().game().settings().timerInterval, 1200);
    ASSERT_EQ(main().game().settings().timeAllowed, 45);

    // A round now lasts 45 ticks of 1200 ms.
    StartClock();
    EXPECT_EQ(*main().game().nextTickDue() - time.now(), 1200);
    for (int tick = 1; tick < 45; ++tick)
        Tick();
    QPushButton *start = Part<QPushButton>(main(), "Command1");
    EXPECT_NE(start->text(), "PLAY AGAIN");
    Tick();
    EXPECT_EQ(start->text(), "PLAY AGAIN");
}

// Opening the settings, paging and cancelling change nothing in force: the
// running clock's tick goes on as it was, on the real timer.
TEST_F(WithMainWindow, OpeningAndCancellingTheSettingsLeaveTheRunningClockAlone)
{
    window.reset();
    // A stored tick the dialog shows as it is, and one the game was not given.
    settings.write(kKeyLine + "\"TimerInterval\" = number:1500\n");
    Open(true);
    GameSettings s = main().game().settings();
    s.lowestTarget = s.highestTarget = 300;
    main().applySettings(s);
    for (int i = 0; main().game().phase() == GamePhase::Picking; ++i)
        main().game().pickTile(i);
    main().game().pressStart();
    QElapsedTimer waited;
    waited.start();
    while ((main().game().rolling() || main().game().clockTicks() < 1) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(main().game().clockTicks(), 1);
    const std::optional<int64_t> due = main().game().nextTickDue();
    ASSERT_TRUE(due);

    for (int cancel : {0, 1}) { // Cancel, then the window's close box
        Menu("mnuSettings")->trigger();
        SettingsDialog *dialog = Opened<SettingsDialog>();
        ASSERT_TRUE(dialog);
        const SettingsControls c(*dialog);
        EXPECT_EQ(c.tickSlider->value(), 1500) << "the dialog shows what is stored";
        c.tabs->setActiveTab(1);
        c.tabs->setActiveTab(0);
        c.tickSlider->setValue(1900); // changed, never applied
        if (cancel == 0)
            QTest::mouseClick(c.buttons[0], Qt::LeftButton);
        else
            dialog->close();
        EXPECT_EQ(main().openDialog(), nullptr);
        EXPECT_EQ(main().game().settings().timerInterval, 1000) << "nothing put in force";
        EXPECT_EQ(main().game().nextTickDue(), due) << "the tick under way is neither restarted nor moved";
    }
    while (main().game().clockTicks() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(main().game().clockTicks(), 2) << "the clock went on ticking";

    // Applying a new tick counts it from the last tick: no time is lost.
    const int64_t lastTick = *main().game().nextTickDue() - 1000;
    Menu("mnuSettings")->trigger();
    SettingsDialog *dialog = Opened<SettingsDialog>();
    ASSERT_TRUE(dialog);
    const SettingsControls c(*dialog);
    c.tickSlider->setValue(1300);
    QTest::mouseClick(c.buttons[2], Qt::LeftButton); // Apply
    EXPECT_EQ(main().game().settings().timerInterval, 1300);
    EXPECT_EQ(main().game().nextTickDue(), lastTick + 1300);
    QTest::mouseClick(c.buttons[0], Qt::LeftButton);
}

TEST_F(WithMainWindow, ManualSetupHandsOverInLabelOrderAndTheMenuSearches)
{
    Menu("mnuSetup")->trigger();
    ManualSetupDialog *dialog = Opened<ManualSetupDialog>();
    ASSERT_TRUE(dialog);
    const ManualSetupControls m(*dialog);
    for (int i : {23, 0, 9, 19, 20, 5})
        QTest::mouseClick(m.numberLabels[i], Qt::LeftButton);
    m.targetEdit->setText("1500");
    // What the dialog hands over, before the window sorts it.
    std::vector<QString> atHandOver;
    QObject::connect(dialog, &QDialog::accepted, [&] {
        for (int32_t n : dialog->chosen()->numbers)
            atHandOver.push_back(QString::number(n));
    });
    QTest::mouseClick(m.findButton, Qt::LeftButton);
    EXPECT_EQ(Part<QLabel>(main(), "lbTarget")->text(), "1500");
    ASSERT_TRUE(SearchEnds());

    EXPECT_EQ(atHandOver, (std::vector<QString>{"1", "6", "10", "10", "25", "100"}));
    std::vector<QString> sorted;
    for (int i = 0; i < kSlotCount; ++i)
        sorted.push_back(
            Part<QLabel>(main(), QStringLiteral("Label2(%1)").arg(i).toLatin1().constData())->text());
    EXPECT_EQ(sorted, (std::vector<QString>{"100", "25", "10", "10", "6", "1"}))
        << "sorted before the search";
    EXPECT_EQ(main().game().slotNumbers(), (std::array<int32_t, kSlotCount>{100, 25, 10, 10, 6, 1}));
    EXPECT_GT(Part<QListWidget>(main(), "List1")->count(), 0) << "100 x (10 + 6 - 1) reaches 1500";
    EXPECT_FALSE(Part<QPushButton>(main(), "cmdAnswer")->isEnabled());
}

TEST_F(WithMainWindow, ClosingTheManualSetupChangesNothing)
{
    const QString target = Part<QLabel>(main(), "lbTarget")->text();
    Menu("mnuSetup")->trigger();
    ManualSetupDialog *dialog = Opened<ManualSetupDialog>();
    ASSERT_TRUE(dialog);
    const ManualSetupControls m(*dialog);
    for (int i : {0, 1, 2, 3, 4, 5})
        QTest::mouseClick(m.numberLabels[i], Qt::LeftButton);
    dialog->close();
    EXPECT_EQ(main().openDialog(), nullptr);
    EXPECT_EQ(Part<QLabel>(main(), "lbTarget")->text(), target);
    EXPECT_EQ(Part<QListWidget>(main(), "List1")->count(), 0);
    EXPECT_FALSE(main().game().searching());
}

// The difficulty chosen on the Difficulty page deals its targets: the
// roll ends on one when the numbers have one, and the status line says so
// when they have none.
TEST_F(WithMainWindow, TheDifficultyChosenInTheSettingsDealsItsTargets)
{
    const auto choose = [this](int entry) {
        Menu("mnuSettings")->trigger();
        SettingsDialog *dialog = Opened<SettingsDialog>();
        ASSERT_TRUE(dialog);
        auto *list = Part<QComboBox>(*dialog, "difficultyList");
        ASSERT_TRUE(list);
        list->setCurrentIndex(entry);
        QTest::mouseClick(SettingsControls(*dialog).buttons[1], Qt::LeftButton);
    };
    choose(3);
    ASSERT_EQ(main().game().settings().targetDifficulty, solver::Difficulty::Tricky);
    for (int round = 0; round < 3; ++round) {
        StartClock();
        ASSERT_TRUE(main().game().target());
        EXPECT_EQ(solver::RateGame(main().game().slotNumbers(), *main().game().target()).difficulty,
                  solver::Difficulty::Tricky)
            << *main().game().target();
        main().game().stop();
        main().game().playAgain();
    }

    // Nothing from 101 to 999 is gentle for these.
    choose(1);
    Pick({3, 3, 2, 2, 1, 1});
    main().game().pressStart();
    time.advance(kTargetRollSteps * Game::kRollStepMs);
    auto *status = Part<QLabel>(main(), "LBa");
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), "No target from 101 to 999 is \u201cGentle\u201d with these numbers.");
}

// A round of the history is played again from the statistics window, as
// its code: the window closes, the round's numbers are in the slots, and it
// is practice, the code having been played before.
TEST_F(WithMainWindow, TheHistoryPlaysARoundAgainAsPractice)
{
    TempDir data;
    const std::filesystem::path rounds = data.path() / "rounds.jsonl";
    std::filesystem::copy_file(HISTORY_FIXTURE, rounds);
    window.reset();
    Open(false, rounds.string());

    Menu("mnuStatistics")->trigger();
    auto *dialog = Opened<StatisticsDialog>();
    ASSERT_TRUE(dialog);
    Part<QTabWidget>(*dialog, "pages")->setCurrentIndex(1);
    auto *table = Part<QTableView>(*dialog, "historyTable");
    table->setCurrentIndex(table->model()->index(0, 0)); // the newest: TW-SJA4RT
    QTest::mouseClick(Part<QPushButton>(*dialog, "replayButton"), Qt::LeftButton);
    EXPECT_EQ(main().openDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(main().game().slotNumbers(), (std::array<int32_t, kSlotCount>{100, 10, 10, 7, 2, 1}));
    EXPECT_EQ(main().game().view().kind, RoundKind::Code);
    EXPECT_TRUE(main().game().view().practice);
    main().game().pressStart();
    time.advance(kTargetRollSteps * Game::kRollStepMs);
    EXPECT_EQ(main().game().target(), 228);
}

} // namespace
