// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs and the main window together: what applying the settings and
// handing over a manual setup change on the game.
#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/main/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

class WithMainWindow : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        GameSettings silent = Settings::builtIn();
        silent.noSounds = true;
        window = new MainWindow(silent);
        window->show();
    }
    void TearDown() override
    {
        delete window;
        DialogTest::TearDown();
    }
    MainWindow &main() { return *window; }

    // Waits for the game's search to end.
    bool SearchEnds()
    {
        QElapsedTimer timer;
        timer.start();
        while (main().searching() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return !main().searching();
    }

    // Plays to the running clock.
    void StartClock()
    {
        for (int i = 0; main().game().phase() == GamePhase::Picking; ++i)
            QTest::mouseClick(main().tiles_[i], Qt::LeftButton);
        QTest::mouseClick(main().startButton_, Qt::LeftButton);
        QElapsedTimer timer;
        timer.start();
        while (main().rolling() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    MainWindow *window = nullptr;
};

TEST_F(WithMainWindow, TimingOkMovesTheClockAndItsSecondsDisplay)
{
    ASSERT_FALSE(main().clockFace_->ShowValue());
    SettingsDialog dialog(&main(), main().game().settings());
    QObject::connect(&dialog, &SettingsDialog::applied, &main(), &MainWindow::applySettings);
    Show(dialog);
    dialog.tabs->setActiveTab(1);
    dialog.showSecondsBox->setChecked(true);
    dialog.noSoundsBox->setChecked(true);
    dialog.timeList->setCurrentIndex(3);
    dialog.tickSlider->setValue(1200);
    QTest::mouseClick(dialog.buttons[1], Qt::LeftButton);

    EXPECT_TRUE(main().clockFace_->ShowValue());
    EXPECT_EQ(main().clockTimer_->interval(), 1200);
    ASSERT_EQ(main().game().settings().timeAllowed, 45);

    // A game now lasts 45 ticks.
    StartClock();
    for (int tick = 1; tick < 45; ++tick)
        main().clockTicked();
    EXPECT_NE(main().startButton_->text(), "PLAY AGAIN");
    main().clockTicked();
    EXPECT_EQ(main().startButton_->text(), "PLAY AGAIN");
}

TEST_F(WithMainWindow, ManualSetupHandsOverInLabelOrderAndTheMenuSearches)
{
    // What the dialog hands over, before the window sorts it.
    std::vector<QString> slotsAtHandOver;
    main().setDialogs(MainWindowDialogs{.showSettings = {},
                                        .showManualSetup =
                                            [&] {
                                                ManualSetupDialog dialog(&main());
                                                for (int i : {23, 0, 9, 19, 20, 5})
                                                    dialog.numberClicked(i);
                                                dialog.targetEdit->setText("1500");
                                                dialog.findClicked();
                                                for (int32_t n : dialog.chosen()->numbers)
                                                    slotsAtHandOver.push_back(QString::number(n));
                                                EXPECT_EQ(dialog.chosen()->target, 1500);
                                                return dialog.chosen();
                                            },
                                        .showAbout = {},
                                        .showStatistics = {}});
    main().manualSetupAction_->trigger();
    EXPECT_EQ(main().targetDisplay_->text(), "1500");
    ASSERT_TRUE(SearchEnds());

    EXPECT_EQ(slotsAtHandOver, (std::vector<QString>{"1", "6", "10", "10", "25", "100"}));
    std::vector<QString> sorted;
    for (QLabel *slot : main().slots_)
        sorted.push_back(slot->text());
    EXPECT_EQ(sorted, (std::vector<QString>{"100", "25", "10", "10", "6", "1"}))
        << "sorted before the search";
    EXPECT_EQ(main().game().chosenNumbers(), (std::vector<int32_t>{100, 25, 10, 10, 6, 1, 0}));
    EXPECT_GT(main().answerList_->count(), 0) << "100 x (10 + 6 - 1) reaches 1500";
    EXPECT_FALSE(main().answerButton_->isEnabled());
}

TEST_F(WithMainWindow, ClosingTheManualSetupChangesNothing)
{
    const QString target = main().targetDisplay_->text();
    main().setDialogs(MainWindowDialogs{.showSettings = {},
                                        .showManualSetup =
                                            [&] {
                                                ManualSetupDialog dialog(&main());
                                                for (int i : {0, 1, 2, 3, 4, 5})
                                                    dialog.numberClicked(i);
                                                Show(dialog);
                                                dialog.close();
                                                return dialog.chosen();
                                            },
                                        .showAbout = {},
                                        .showStatistics = {}});
    main().manualSetupAction_->trigger();
    EXPECT_EQ(main().targetDisplay_->text(), target);
    EXPECT_EQ(main().answerList_->count(), 0);
    EXPECT_FALSE(main().searching());
}

} // namespace
