// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog through its widgets: loading, the target checks, what
// OK and Apply store (both pages), and that nothing else changes what is in
// force.
#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

using SettingsDialogTest = DialogTest;

// Text first, then title. Despite the wording, equal values pass: the 500 and 500 case below
// brings no message.
const Message kRangeMessage{"The Lowest value must be less than the Highest value.", "Invalid values."};

TEST_F(SettingsDialogTest, LoadsDefaultsWhenNothingIsStored)
{
    SettingsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), " ");
    EXPECT_EQ(dialog.targetEdits[0]->text(), "101");
    EXPECT_EQ(dialog.targetEdits[1]->text(), "999");
    EXPECT_EQ(dialog.timeList->count(), 7);
    // The entries are seconds in steps of five from 30: index 2 is 40, index 3 is 45, index 6 is
    // 60.
    EXPECT_EQ(dialog.timeList->itemText(6), "60");
    EXPECT_EQ(dialog.timeList->currentText(), "30");
    // 950 is what the dialog shows when no tick is stored. It is a value in a control and says
    // nothing about the tick in force.
    EXPECT_EQ(dialog.tickSlider->value(), 950);
    EXPECT_EQ(dialog.tickValueLabel->text(), "950");
    EXPECT_FALSE(dialog.showSecondsBox->isChecked());
    EXPECT_FALSE(dialog.noSoundsBox->isChecked());
    EXPECT_EQ(dialog.clockPreview->Value(), 30);
    EXPECT_EQ(dialog.clockPreview->Max(), 60);
    EXPECT_FALSE(dialog.clockPreview->ShowValue());
    EXPECT_EQ(dialog.settings(), Settings::builtIn()) << "loading puts nothing in force";
    EXPECT_FALSE(dialog.shownOnce);

    // Two tabs; the General page is never shown.
    EXPECT_EQ(dialog.tabs->NumberOfTabs(), 2);
    EXPECT_EQ(dialog.tabs->Caption(0), " Difficulty ");
    EXPECT_EQ(dialog.tabs->Caption(1), " Timing ");
    // The third caption can still be read although the strip counts two tabs.
    EXPECT_EQ(dialog.tabs->Caption(2), " General ");
    EXPECT_EQ(dialog.buttons[0]->Caption(), "Cancel");
    EXPECT_EQ(dialog.buttons[1]->Caption(), "OK");
    EXPECT_EQ(dialog.buttons[2]->Caption(), "Apply");
    // The dialog is not shown in this test, so a plain visibility check would be false for all
    // pages. This asks whether the page would appear if the dialog did.
    EXPECT_TRUE(dialog.pages[0]->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.pages[1]->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.pages[2]->isVisibleTo(&dialog));
}

TEST_F(SettingsDialogTest, LoadsStoredValuesIntoControlsAndPreview)
{
    // The allowed time is stored as an index into the list, so 4 comes back as 50 seconds. The
    // tick is stored in milliseconds as it is.
    settings.write(kKeyLine +
                   "\"ShowSeconds\" = number:1\n\"TimeAllowed\" = number:4\n\"NoSounds\" = number:1\n"
                   "\"TimerInterval\" = number:1500\n\"LowestTarget\" = number:300\n"
                   "\"HighestTarget\" = number:700\n");
    // Loading happens in the constructor, so the store must be written before this line.
    SettingsDialog dialog;
    EXPECT_TRUE(dialog.showSecondsBox->isChecked());
    EXPECT_TRUE(dialog.clockPreview->ShowValue());
    EXPECT_EQ(dialog.timeList->currentText(), "50");
    EXPECT_EQ(dialog.clockPreview->Value(), 50);
    EXPECT_TRUE(dialog.noSoundsBox->isChecked());
    EXPECT_EQ(dialog.tickSlider->value(), 1500);
    EXPECT_EQ(dialog.tickValueLabel->text(), "1500");
    EXPECT_EQ(dialog.targetEdits[0]->text(), "300");
    EXPECT_EQ(dialog.targetEdits[1]->text(), "700");
    EXPECT_EQ(dialog.settings(), Settings::builtIn()) << "loading puts nothing in force";
}

TEST_F(SettingsDialogTest, PreviewFollowsTheTimeListAndSecondsBoxOnceShown)
{
    SettingsDialog dialog;
    // Index 2 is 40 seconds, yet the preview stays on 30, because the dialog follows the list once
    // it has been shown.
    dialog.timeList->setCurrentIndex(2);
    EXPECT_EQ(dialog.clockPreview->Value(), 30)
        << "the list does not move the preview before the dialog is shown";
    Show(dialog);
    EXPECT_TRUE(dialog.shownOnce);
    dialog.timeList->setCurrentIndex(5);
    EXPECT_EQ(dialog.clockPreview->Value(), 55);
    QTest::mouseClick(dialog.showSecondsBox, Qt::LeftButton);
    EXPECT_TRUE(dialog.clockPreview->ShowValue());
    QTest::mouseClick(dialog.showSecondsBox, Qt::LeftButton);
    EXPECT_FALSE(dialog.clockPreview->ShowValue());
    // The slider has a label of its own and must leave the preview on the 55 chosen above.
    dialog.tickSlider->setValue(1320);
    EXPECT_EQ(dialog.tickValueLabel->text(), "1320");
    EXPECT_EQ(dialog.clockPreview->Value(), 55) << "the clock speed does not move the preview";
}

TEST_F(SettingsDialogTest, TargetBoxesTakeDigitsOnly)
{
    SettingsDialog dialog;
    Show(dialog);
    QLineEdit &box = *dialog.targetEdits[0];
    box.clear();
    box.setFocus();
    // Keys are judged one by one: 4 and 2 pass, while x, the minus sign and the full stop are
    // dropped.
    QTest::keyClicks(&box, "4x-2.");
    EXPECT_EQ(box.text(), "42");
    box.clear();
    box.insert("7a8"); // as a paste or a drop arrives
    // An insertion with one wrong character is refused whole, so not even the 7 gets in.
    EXPECT_EQ(box.text(), "");
    QTest::keyClicks(&box, "12345");
    // The box holds three digits at most, which fits the highest default of 999.
    EXPECT_EQ(box.text(), "123");
}

TEST_F(SettingsDialogTest, LeavingTheHighestBoxChecksTheRange)
{
    SettingsDialog dialog;
    Show(dialog);
    // Here, after is the highest box once the focus has left it. 400 below 500 is inverted, so the
    // message comes and 999 goes in. Equal bounds are a valid range. An empty box and 0 are
    // refilled with 999 without a message.
    struct
    {
        const char *lowest, *highest, *after;
        bool message;
    } cases[] = {
        {"500", "400", "999", true},
        {"500", "500", "500", false},
        {"500", "", "999", false},
        {"101", "0", "999", false},
    };
    for (const auto &c : cases) {
        messages.clear();
        dialog.targetEdits[0]->setText(c.lowest);
        dialog.targetEdits[1]->setText(c.highest);
        dialog.targetEdits[1]->setFocus();
        // Moving the focus to another control is what sets off the check.
        MoveFocus(*dialog.timeList);
        EXPECT_EQ(dialog.targetEdits[1]->text(), c.after) << c.lowest << " / " << c.highest;
        EXPECT_EQ(messages, c.message ? std::vector<Message>{kRangeMessage} : std::vector<Message>{})
            << c.lowest << " / " << c.highest;
        // Making one side a string compares the characters. Two plain character pointers would
        // compare addresses.
        if (c.after != std::string(c.highest)) {
            EXPECT_TRUE(dialog.targetEdits[1]->hasFocus()) << "the focus stays in the refilled box";
        }
    }
    // The lowest box refills an empty box and checks nothing else.
    messages.clear();
    dialog.targetEdits[0]->setText("");
    // With the lowest refilled to 101, a highest of 100 makes the range inverted. No message may
    // come, because the range is checked on leaving the highest box, not this one.
    dialog.targetEdits[1]->setText("100");
    dialog.targetEdits[0]->setFocus();
    MoveFocus(*dialog.targetEdits[1]);
    EXPECT_EQ(dialog.targetEdits[0]->text(), "101");
    // The focus returns to the refilled box, although it was being moved to the highest one.
    EXPECT_TRUE(dialog.targetEdits[0]->hasFocus());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsDialogTest, OkOnTimingStoresBothPages)
{
    SettingsDialog dialog;
    Show(dialog);
    dialog.targetEdits[0]->setText("300"); // kept, though the Difficulty page is not showing at OK
    dialog.tabs->setActiveTab(1);
    EXPECT_FALSE(dialog.pages[0]->isVisible());
    EXPECT_TRUE(dialog.pages[1]->isVisible());
    // Index 3 goes into the store as 3 and into the settings in force as 45 seconds, as the checks
    // below show.
    dialog.timeList->setCurrentIndex(3);
    dialog.noSoundsBox->setChecked(true);
    dialog.tickSlider->setValue(1100);
    QTest::mouseClick(dialog.buttons[1], Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // The whole stored text is compared, so the order of the entries counts, and a new setting has
    // to be added here. Entries left at their defaults are written as well.
    EXPECT_EQ(settings.read(), kKeyLine + "\"ShowSeconds\" = number:0\n"
                                          "\"TimeAllowed\" = number:3\n"
                                          "\"NoSounds\" = number:1\n"
                                          "\"TimerInterval\" = number:1100\n"
                                          "\"LowestTarget\" = number:300\n"
                                          "\"HighestTarget\" = number:999\n"
                                          "\"ReachableTargetsOnly\" = number:0\n"
                                          "\"FoundTargetsOnly\" = number:0\n");
    EXPECT_EQ(dialog.settings().timeAllowed, 45);
    EXPECT_TRUE(dialog.settings().noSounds);
    EXPECT_EQ(dialog.settings().lowestTarget, 300);
}

TEST_F(SettingsDialogTest, ApplyStoresAndStaysOpen)
{
    SettingsDialog dialog;
    Show(dialog);
    dialog.targetEdits[0]->setText("250");
    // An empty box is not an error for Apply: it is filled with the default before anything is
    // stored.
    dialog.targetEdits[1]->setText("");
    QTest::mouseClick(dialog.buttons[2], Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.targetEdits[1]->text(), "999") << "an empty box is refilled before it is stored";
    // The page that was not touched is written too, with time index 0 for 30 seconds and the
    // default tick of 950.
    EXPECT_EQ(settings.read(), kKeyLine +
                                   "\"ShowSeconds\" = number:0\n\"TimeAllowed\" = number:0\n"
                                   "\"NoSounds\" = number:0\n\"TimerInterval\" = number:950\n"
                                   "\"LowestTarget\" = number:250\n\"HighestTarget\" = number:999\n"
                                   "\"ReachableTargetsOnly\" = number:0\n\"FoundTargetsOnly\" = number:0\n");
    EXPECT_EQ(dialog.settings().lowestTarget, 250);
    EXPECT_EQ(dialog.settings().highestTarget, 999);

    // 0 counts as no value, so the lowest goes back to 101 without a message.
    dialog.targetEdits[0]->setText("0");
    QTest::mouseClick(dialog.buttons[2], Qt::LeftButton);
    EXPECT_EQ(dialog.targetEdits[0]->text(), "101");
    EXPECT_EQ(dialog.settings().lowestTarget, 101);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsDialogTest, SolvableDealSwitchesGoWithTheDifficultyPage)
{
    // Collects what each applied signal carries. It is declared outside the block so that it
    // outlives the dialog the lambda is connected to.
    std::vector<GameSettings> heard;
    {
        // The block destroys this dialog before the next one is built, so what the second shows
        // can come from the store alone.
        SettingsDialog dialog;
        QObject::connect(&dialog, &SettingsDialog::applied,
                         [&](const GameSettings &s) { heard.push_back(s); });
        Show(dialog);
        // Nothing stored: both clear, the second disabled until the first is ticked.
        EXPECT_FALSE(dialog.reachableOnlyBox->isChecked());
        EXPECT_FALSE(dialog.foundOnlyBox->isChecked());
        EXPECT_FALSE(dialog.foundOnlyBox->isEnabled());
        QTest::mouseClick(dialog.foundOnlyBox, Qt::LeftButton);
        EXPECT_FALSE(dialog.foundOnlyBox->isChecked()) << "a disabled box takes no click";
        QTest::mouseClick(dialog.reachableOnlyBox, Qt::LeftButton);
        ASSERT_TRUE(dialog.foundOnlyBox->isEnabled());
        QTest::mouseClick(dialog.foundOnlyBox, Qt::LeftButton);
        QTest::mouseClick(dialog.buttons[2], Qt::LeftButton);
        // One search string spans all four entries, so their order and their adjacency are checked
        // along with the values.
        EXPECT_NE(
            settings.read().find("\"LowestTarget\" = number:101\n\"HighestTarget\" = number:999\n"
                                 "\"ReachableTargetsOnly\" = number:1\n\"FoundTargetsOnly\" = number:1\n"),
            std::string::npos)
            << settings.read();
        // Ticking the boxes sends no signal. The one heard comes from Apply.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard.back().reachableTargetsOnly);
        EXPECT_TRUE(heard.back().foundTargetsOnly);

        // Clearing the first disables the second, which keeps its tick.
        QTest::mouseClick(dialog.reachableOnlyBox, Qt::LeftButton);
        // The tick itself is kept, and the last part of this test depends on it.
        EXPECT_FALSE(dialog.foundOnlyBox->isEnabled());
        // Both pages are stored: the change is kept from the Timing page.
        dialog.tabs->setActiveTab(1);
        QTest::mouseClick(dialog.buttons[2], Qt::LeftButton);
        EXPECT_NE(settings.read().find("\"ReachableTargetsOnly\" = number:0\n"), std::string::npos);
        // The second signal is from Apply on the Timing page, and it carries the switch changed on
        // the other page.
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_FALSE(heard.back().reachableTargetsOnly);

        dialog.tabs->setActiveTab(0);
        QTest::mouseClick(dialog.buttons[1], Qt::LeftButton);
        // The disabled box is stored by its tick and not by whether it can be used, so the pair
        // becomes 0 and 1.
        EXPECT_NE(
            settings.read().find("\"ReachableTargetsOnly\" = number:0\n\"FoundTargetsOnly\" = number:1\n"),
            std::string::npos)
            << settings.read();
        // OK sends the signal just as Apply does, which makes three.
        ASSERT_EQ(heard.size(), 3u);
        EXPECT_FALSE(heard.back().reachableTargetsOnly);
        EXPECT_TRUE(heard.back().foundTargetsOnly);
    }
    // Read back by a new dialog.
    SettingsDialog dialog;
    EXPECT_FALSE(dialog.reachableOnlyBox->isChecked());
    EXPECT_TRUE(dialog.foundOnlyBox->isChecked());
    // The box is ticked but disabled on loading: its state is worked out from the first box and is
    // not stored.
    EXPECT_FALSE(dialog.foundOnlyBox->isEnabled());
}

TEST_F(SettingsDialogTest, OkAndApplyRefuseAnInvertedRangeTypedWithoutLeavingTheBox)
{
    // Buttons 1 and 2 are OK and Apply. Each gets a dialog of its own, so the second round does
    // not start from values the first has repaired.
    for (int button : {1, 2}) {
        messages.clear();
        SettingsDialog dialog;
        Show(dialog);
        // The highest box does not have the focus set on it, and leaving the lowest box checks for
        // an empty text and not for the range. 600 to 400 can therefore be caught by the button
        // alone.
        dialog.targetEdits[1]->setText("400");
        dialog.targetEdits[0]->setFocus();
        dialog.targetEdits[0]->setText("600");
        QTest::mouseClick(dialog.buttons[button], Qt::LeftButton);
        // Runs what the click posted, so a second message would be counted before the comparison.
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<Message>{kRangeMessage}) << "button " << button;
        EXPECT_TRUE(dialog.isVisible()) << "button " << button;
        // The repair is made to the highest box, the same one that is refilled when the focus
        // leaves it.
        EXPECT_EQ(dialog.targetEdits[1]->text(), "999");
        // The key line by itself means that no entry was written, not even a default.
        EXPECT_EQ(settings.read(), kKeyLine) << "nothing stored, button " << button;
        EXPECT_EQ(dialog.settings().lowestTarget, 101);
    }
}

TEST_F(SettingsDialogTest, CancelAndCloseStoreNothing)
{
    // The first round uses the Cancel button, the second the window's close.
    for (bool viaCancel : {true, false}) {
        SettingsDialog dialog;
        Show(dialog);
        // A change is made on each page, so a page stored on its own would be noticed too.
        dialog.targetEdits[0]->setText("222");
        dialog.tabs->setActiveTab(1);
        dialog.timeList->setCurrentIndex(6);
        if (viaCancel)
            QTest::mouseClick(dialog.buttons[0], Qt::LeftButton);
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(settings.read(), kKeyLine);
        // The lowest target in force is still the built-in one, so the 222 typed reached neither
        // the store nor the settings.
        EXPECT_EQ(dialog.settings().lowestTarget, 101);
    }
}

TEST_F(SettingsDialogTest, TextTypedIntoTheTimeListKeepsTheLastEntry)
{
    // Index 2 stands for 40 seconds. It differs from the default index 0, so falling back to the
    // default would be seen as well.
    settings.write(kKeyLine + "\"TimeAllowed\" = number:2\n");
    SettingsDialog dialog;
    Show(dialog);
    dialog.tabs->setActiveTab(1);
    dialog.timeList->setFocus();
    // Selecting the old text first makes the keys replace it, giving 47 and not 4047.
    dialog.timeList->lineEdit()->selectAll();
    QTest::keyClicks(dialog.timeList->lineEdit(), "47");
    // Return is how typed text is committed in an editable list. 47 matches no entry, so there is
    // no index to store for it.
    QTest::keyClick(dialog.timeList->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(dialog.buttons[2], Qt::LeftButton);
    EXPECT_EQ(dialog.timeList->currentText(), "40");
    // The index stored before is written again, and the settings in force get its 40 seconds.
    EXPECT_NE(settings.read().find("\"TimeAllowed\" = number:2\n"), std::string::npos) << settings.read();
    EXPECT_EQ(dialog.settings().timeAllowed, 40);
}

} // namespace
