// The dialogs and the main window together: what applying the settings and
// handing over a manual setup change on the game.
#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/manualfrm.h"
#include "ui/dialogs/settingfrm.h"
#include "ui/main/twfrm.h"

#include <QCheckBox>
#include <QComboBox>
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
        GameState.NoSounds = kTrue;
        MainForm().show();
    }
    void TearDown() override
    {
        delete ExistingMainForm();
        DialogTest::TearDown();
    }
    static TWfrm &main() { return *ExistingMainForm(); }
};

TEST_F(WithMainWindow, TimingOkMovesTheClockAndItsSecondsDisplay)
{
    ASSERT_FALSE(main().cp1->ShowValue());
    SettingFrm dialog(&main());
    Show(dialog);
    dialog.LightTab1->setActiveTab(1);
    dialog.Check1->setChecked(true);
    dialog.Check2->setChecked(true);
    dialog.Combo1->setCurrentIndex(3);
    dialog.HS1->setValue(1200);
    QTest::mouseClick(dialog.ButtonEx1[1], Qt::LeftButton);

    EXPECT_TRUE(main().cp1->ShowValue());
    EXPECT_EQ(main().Timer1->interval(), 1200);
    ASSERT_EQ(GameState.TimeAllowed, 45);

    // A game now lasts 45 ticks.
    for (int tick = 1; tick < 45; ++tick)
        main().Timer1_Timer();
    EXPECT_NE(main().Command1->text(), "PLAY AGAIN");
    main().Timer1_Timer();
    EXPECT_EQ(main().Command1->text(), "PLAY AGAIN");
}

TEST_F(WithMainWindow, ManualSetupHandsOverInLabelOrderAndTheMenuSearches)
{
    std::vector<QString> slotsAtHandOver;
    main().SetDialogs(TWfrmDialogs{.showSettings = {}, .showManualSetup = [&] {
        ManualFrm dialog(&main());
        for (int i : {23, 0, 9, 19, 20, 5})
            dialog.l1_Click(i);
        dialog.Text1->setText("1500");
        dialog.Command1_Click();
        for (QLabel *slot : main().Label2)
            slotsAtHandOver.push_back(slot->text());
        EXPECT_EQ(main().lbTarget->text(), "1500");
    }, .showAbout = {}});
    main().mnuSetup->trigger();

    EXPECT_EQ(slotsAtHandOver, (std::vector<QString>{"1", "6", "10", "10", "25", "100"}));
    std::vector<QString> sorted;
    for (QLabel *slot : main().Label2)
        sorted.push_back(slot->text());
    EXPECT_EQ(sorted, (std::vector<QString>{"100", "25", "10", "10", "6", "1"})) << "sorted before the search";
    EXPECT_EQ(GameState.ChosenNumbers, (std::vector<int32_t>{100, 25, 10, 10, 6, 1, 0}));
    EXPECT_EQ(GameState.ManualReady, kFalse);
    EXPECT_GT(main().List1->count(), 0) << "100 x (10 + 6 - 1) reaches 1500";
    EXPECT_FALSE(main().cmdAnswer->isEnabled());
}

TEST_F(WithMainWindow, ClosingTheManualSetupChangesNothing)
{
    const QString target = main().lbTarget->text();
    main().SetDialogs(TWfrmDialogs{.showSettings = {}, .showManualSetup = [&] {
        ManualFrm dialog(&main());
        for (int i : {0, 1, 2, 3, 4, 5})
            dialog.l1_Click(i);
        Show(dialog);
        dialog.close();
    }, .showAbout = {}});
    main().mnuSetup->trigger();
    EXPECT_EQ(main().lbTarget->text(), target);
    EXPECT_EQ(main().List1->count(), 0);
    EXPECT_EQ(GameState.ManualReady, kFalse);
}

} // namespace
