// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog through its widgets: loading, the target checks, what
// OK and Apply store (both pages), and that nothing else changes what is in
// force.
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/settingsdialog.h"

#include <memory>

namespace {

using SettingsDialogTest = DialogTest;

const Message kRangeMessage{"The Lowest value must be less than the Highest value.", "Invalid values."};

// The settings each OK or Apply of the dialog put in force, in turn.
std::shared_ptr<std::vector<GameSettings>> Applied(SettingsDialog &dialog)
{
    // The connected lambda holds its own reference, so the list stays valid for as long as either
    // the dialog's connection or the caller's pointer is alive. Call this before the click to be
    // observed; earlier signals are not recorded.
    auto heard = std::make_shared<std::vector<GameSettings>>();
    QObject::connect(&dialog, &SettingsDialog::applied,
                     [heard](const GameSettings &s) { heard->push_back(s); });
    return heard;
}

TEST_F(SettingsDialogTest, LoadsDefaultsWhenNothingIsStored)
{
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    EXPECT_EQ(dialog.windowTitle(), " ");
    EXPECT_EQ(c.targetEdits[0]->text(), "101");
    EXPECT_EQ(c.targetEdits[1]->text(), "999");
    // Entries are seconds in steps of five from 30: index 3 is 45 and index 6 is 60. The settings
    // file stores the index, while the clock preview and the applied settings carry the seconds.
    EXPECT_EQ(c.timeList->count(), 7);
    EXPECT_EQ(c.timeList->itemText(6), "60");
    EXPECT_EQ(c.timeList->currentText(), "30");
    EXPECT_EQ(c.tickSlider->value(), 950);
    EXPECT_EQ(c.tickValueLabel->text(), "950");
    EXPECT_FALSE(c.showSecondsBox->isChecked());
    EXPECT_FALSE(c.noSoundsBox->isChecked());
    EXPECT_EQ(c.clockPreview->Value(), 30);
    EXPECT_EQ(c.clockPreview->Max(), 60);
    EXPECT_FALSE(c.clockPreview->ShowValue());

    // Two tabs; the General page is never shown.
    EXPECT_EQ(c.tabs->NumberOfTabs(), 2);
    EXPECT_EQ(c.tabs->Caption(0), " Difficulty ");
    EXPECT_EQ(c.tabs->Caption(1), " Timing ");
    EXPECT_EQ(c.tabs->Caption(2), " General ");
    EXPECT_EQ(c.buttons[0]->Caption(), "Cancel");
    EXPECT_EQ(c.buttons[1]->Caption(), "OK");
    EXPECT_EQ(c.buttons[2]->Caption(), "Apply");
    // The dialog has not been shown, so isVisible() would be false for all three pages;
    // isVisibleTo() tells which one would appear with it.
    EXPECT_TRUE(c.pages[0]->isVisibleTo(&dialog));
    EXPECT_FALSE(c.pages[1]->isVisibleTo(&dialog));
    EXPECT_FALSE(c.pages[2]->isVisibleTo(&dialog));
}

TEST_F(SettingsDialogTest, LoadsStoredValuesIntoControlsAndPreview)
{
    // Has to be written before the dialog is constructed, because the controls are compared
    // without showing it. TimeAllowed 4 is a list index and comes back as 50 seconds.
    settings.write(kKeyLine +
                   "\"ShowSeconds\" = number:1\n\"TimeAllowed\" = number:4\n\"NoSounds\" = number:1\n"
                   "\"TimerInterval\" = number:1500\n\"LowestTarget\" = number:300\n"
                   "\"HighestTarget\" = number:700\n");
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    EXPECT_TRUE(c.showSecondsBox->isChecked());
    EXPECT_TRUE(c.clockPreview->ShowValue());
    EXPECT_EQ(c.timeList->currentText(), "50");
    EXPECT_EQ(c.clockPreview->Value(), 50);
    EXPECT_TRUE(c.noSoundsBox->isChecked());
    EXPECT_EQ(c.tickSlider->value(), 1500);
    EXPECT_EQ(c.tickValueLabel->text(), "1500");
    EXPECT_EQ(c.targetEdits[0]->text(), "300");
    EXPECT_EQ(c.targetEdits[1]->text(), "700");
}

TEST_F(SettingsDialogTest, PreviewFollowsTheTimeListAndSecondsBoxOnceShown)
{
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    // Index 2 is 40 seconds, so a preview that followed the list already would read 40 and not its
    // initial 30.
    c.timeList->setCurrentIndex(2);
    EXPECT_EQ(c.clockPreview->Value(), 30) << "the list does not move the preview before the dialog is shown";
    Show(dialog);
    c.timeList->setCurrentIndex(5);
    EXPECT_EQ(c.clockPreview->Value(), 55);
    QTest::mouseClick(c.showSecondsBox, Qt::LeftButton);
    EXPECT_TRUE(c.clockPreview->ShowValue());
    QTest::mouseClick(c.showSecondsBox, Qt::LeftButton);
    EXPECT_FALSE(c.clockPreview->ShowValue());
    c.tickSlider->setValue(1320);
    EXPECT_EQ(c.tickValueLabel->text(), "1320");
    EXPECT_EQ(c.clockPreview->Value(), 55) << "the clock speed does not move the preview";
}

TEST_F(SettingsDialogTest, TargetBoxesTakeDigitsOnly)
{
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    Show(dialog);
    QLineEdit &box = *c.targetEdits[0];
    box.clear();
    box.setFocus();
    // Keys are judged one at a time: 4 and 2 stay, while x, the minus sign and the point are
    // dropped.
    QTest::keyClicks(&box, "4x-2.");
    EXPECT_EQ(box.text(), "42");
    box.clear();
    // Unlike typed keys, inserted text is refused whole when one character is bad, so neither the
    // 7 nor the 8 arrives.
    box.insert("7a8"); // as a paste or a drop arrives
    EXPECT_EQ(box.text(), "");
    // The box holds three digits at most, which makes 999 the largest target that can be typed.
    QTest::keyClicks(&box, "12345");
    EXPECT_EQ(box.text(), "123");
}

TEST_F(SettingsDialogTest, LeavingTheHighestBoxChecksTheRange)
{
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    Show(dialog);
    // Only the inverted pair 500 / 400 brings a message. Equal bounds pass, and an empty or zero
    // highest value is replaced by 999 silently, even with 101 in the lowest box.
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
    for (const auto &k : cases) {
        messages.clear();
        c.targetEdits[0]->setText(k.lowest);
        c.targetEdits[1]->setText(k.highest);
        // The box needs the focus before it can lose it; the check runs on leaving, not when the
        // text is set.
        c.targetEdits[1]->setFocus();
        MoveFocus(*c.timeList);
        EXPECT_EQ(c.targetEdits[1]->text(), k.after) << k.lowest << " / " << k.highest;
        EXPECT_EQ(messages, k.message ? std::vector<Message>{kRangeMessage} : std::vector<Message>{})
            << k.lowest << " / " << k.highest;
        // The std::string makes this compare the characters; two plain char pointers would be
        // compared by address. A difference means the box was refilled, and then the focus must
        // not have moved on.
        if (k.after != std::string(k.highest)) {
            EXPECT_TRUE(c.targetEdits[1]->hasFocus()) << "the focus stays in the refilled box";
        }
    }
    // The lowest box refills an empty box and checks nothing else.
    messages.clear();
    c.targetEdits[0]->setText("");
    // 100 lies below the 101 that the lowest box is refilled with, so a range check on leaving
    // that box would show up as a message.
    c.targetEdits[1]->setText("100");
    c.targetEdits[0]->setFocus();
    MoveFocus(*c.targetEdits[1]);
    EXPECT_EQ(c.targetEdits[0]->text(), "101");
    EXPECT_TRUE(c.targetEdits[0]->hasFocus());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsDialogTest, OkOnTimingStoresBothPages)
{
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    const auto applied = Applied(dialog);
    Show(dialog);
    c.targetEdits[0]->setText("300"); // kept, though the Difficulty page is not showing at OK
    c.tabs->setActiveTab(1);
    EXPECT_FALSE(c.pages[0]->isVisible());
    EXPECT_TRUE(c.pages[1]->isVisible());
    // Index 3 stands for 45 seconds: the file below gets the 3 and the applied settings get the
    // 45.
    c.timeList->setCurrentIndex(3);
    c.noSoundsBox->setChecked(true);
    c.tickSlider->setValue(1100);
    QTest::mouseClick(c.buttons[1], Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // The whole file is compared, so the order of the entries counts, and so do the values nobody
    // touched, which are written with their defaults.
    EXPECT_EQ(settings.read(), kKeyLine + "\"ShowSeconds\" = number:0\n"
                                          "\"TimeAllowed\" = number:3\n"
                                          "\"NoSounds\" = number:1\n"
                                          "\"TimerInterval\" = number:1100\n"
                                          "\"LowestTarget\" = number:300\n"
                                          "\"HighestTarget\" = number:999\n"
                                          "\"ReachableTargetsOnly\" = number:0\n"
                                          "\"FoundTargetsOnly\" = number:0\n"
                                          "\"TargetDifficulty\" = number:0\n");
    // Guards back(), which must not be called on an empty vector, and shows that one OK puts the
    // settings in force once.
    ASSERT_EQ(applied->size(), 1u);
    EXPECT_EQ(applied->back().timeAllowed, 45);
    EXPECT_TRUE(applied->back().noSounds);
    EXPECT_EQ(applied->back().lowestTarget, 300);
}

TEST_F(SettingsDialogTest, ApplyStoresAndStaysOpen)
{
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    const auto applied = Applied(dialog);
    Show(dialog);
    c.targetEdits[0]->setText("250");
    c.targetEdits[1]->setText("");
    QTest::mouseClick(c.buttons[2], Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(c.targetEdits[1]->text(), "999") << "an empty box is refilled before it is stored";
    EXPECT_EQ(settings.read(), kKeyLine +
                                   "\"ShowSeconds\" = number:0\n\"TimeAllowed\" = number:0\n"
                                   "\"NoSounds\" = number:0\n\"TimerInterval\" = number:950\n"
                                   "\"LowestTarget\" = number:250\n\"HighestTarget\" = number:999\n"
                                   "\"ReachableTargetsOnly\" = number:0\n\"FoundTargetsOnly\" = number:0\n"
                                   "\"TargetDifficulty\" = number:0\n");
    ASSERT_EQ(applied->size(), 1u);
    EXPECT_EQ(applied->back().lowestTarget, 250);
    EXPECT_EQ(applied->back().highestTarget, 999);

    // Zero is treated like an empty box: it becomes 101 before storing, without a message. The
    // messages are not cleared between the two Applies, so the check at the end covers both.
    c.targetEdits[0]->setText("0");
    QTest::mouseClick(c.buttons[2], Qt::LeftButton);
    EXPECT_EQ(c.targetEdits[0]->text(), "101");
    // The list accumulates: each Apply adds one entry, and back() is the latest.
    ASSERT_EQ(applied->size(), 2u);
    EXPECT_EQ(applied->back().lowestTarget, 101);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsDialogTest, SolvableDealSwitchesGoWithTheDifficultyPage)
{
    // Declared outside the block because the lambda refers to it and the dialog is destroyed at
    // the block's end. Ending that dialog first also means the second one, further down, gets its
    // state from the file.
    std::vector<GameSettings> heard;
    {
        SettingsDialog dialog;
        const SettingsControls c(dialog);
        QObject::connect(&dialog, &SettingsDialog::applied,
                         [&](const GameSettings &s) { heard.push_back(s); });
        Show(dialog);
        // Nothing stored: both clear, the second disabled until the first is ticked.
        EXPECT_FALSE(c.reachableOnlyBox->isChecked());
        EXPECT_FALSE(c.foundOnlyBox->isChecked());
        EXPECT_FALSE(c.foundOnlyBox->isEnabled());
        QTest::mouseClick(c.foundOnlyBox, Qt::LeftButton);
        EXPECT_FALSE(c.foundOnlyBox->isChecked()) << "a disabled box takes no click";
        // This tick has to come before the next click, since the second box takes no click until
        // the first is ticked.
        QTest::mouseClick(c.reachableOnlyBox, Qt::LeftButton);
        ASSERT_TRUE(c.foundOnlyBox->isEnabled());
        QTest::mouseClick(c.foundOnlyBox, Qt::LeftButton);
        QTest::mouseClick(c.buttons[2], Qt::LeftButton);
        // Searching for the four lines as one string also fixes that they stand next to each other
        // in this order.
        EXPECT_NE(
            settings.read().find("\"LowestTarget\" = number:101\n\"HighestTarget\" = number:999\n"
                                 "\"ReachableTargetsOnly\" = number:1\n\"FoundTargetsOnly\" = number:1\n"),
            std::string::npos)
            << settings.read();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard.back().reachableTargetsOnly);
        EXPECT_TRUE(heard.back().foundTargetsOnly);

        // Clearing the first disables the second, which keeps its tick.
        QTest::mouseClick(c.reachableOnlyBox, Qt::LeftButton);
        EXPECT_FALSE(c.foundOnlyBox->isEnabled());
        // Both pages are stored: the change is kept from the Timing page.
        c.tabs->setActiveTab(1);
        QTest::mouseClick(c.buttons[2], Qt::LeftButton);
        EXPECT_NE(settings.read().find("\"ReachableTargetsOnly\" = number:0\n"), std::string::npos);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_FALSE(heard.back().reachableTargetsOnly);

        c.tabs->setActiveTab(0);
        QTest::mouseClick(c.buttons[1], Qt::LeftButton);
        // The second switch is stored as 1 although its box is disabled, so the player's choice
        // survives turning the first one off.
        EXPECT_NE(
            settings.read().find("\"ReachableTargetsOnly\" = number:0\n\"FoundTargetsOnly\" = number:1\n"),
            std::string::npos)
            << settings.read();
        ASSERT_EQ(heard.size(), 3u);
        EXPECT_FALSE(heard.back().reachableTargetsOnly);
        EXPECT_TRUE(heard.back().foundTargetsOnly);
    }
    // Read back by a new dialog.
    SettingsDialog dialog;
    // The stored 0 and 1 come back as a clear first box and a second one that is ticked yet
    // disabled, so loading sets the enabled state as well as the ticks.
    const SettingsControls c(dialog);
    EXPECT_FALSE(c.reachableOnlyBox->isChecked());
    EXPECT_TRUE(c.foundOnlyBox->isChecked());
    EXPECT_FALSE(c.foundOnlyBox->isEnabled());
}

// The list of difficulties beside the switches: any difficulty, then the
// five steps; it shows what is stored and stores what is chosen.
TEST_F(SettingsDialogTest, TheDifficultyListShowsAndStoresTheStepAskedFor)
{
    // The stored number is the position in the list: 0 is any difficulty and 1 to 5 are the steps,
    // so 4 has to show Hard.
    settings.write(kKeyLine + "\"TargetDifficulty\" = number:4\n");
    SettingsDialog dialog;
    const auto applied = Applied(dialog);
    Show(dialog);
    auto *list = Named<QComboBox>(dialog, "difficultyList");
    ASSERT_TRUE(list);
    QStringList entries;
    for (int k = 0; k < list->count(); ++k)
        entries << list->itemText(k);
    EXPECT_EQ(entries, (QStringList{"Any difficulty", "Gentle", "Fair", "Tricky", "Hard", "Fiendish"}));
    EXPECT_EQ(list->currentText(), "Hard");
    EXPECT_EQ(Named<QLabel>(dialog, "difficultyLabel")->buddy(), list);

    list->setCurrentIndex(0);
    QTest::mouseClick(SettingsControls(dialog).buttons[2], Qt::LeftButton); // Apply
    EXPECT_NE(settings.read().find("\"TargetDifficulty\" = number:0\n"), std::string::npos)
        << settings.read();
    ASSERT_EQ(applied->size(), 1u);
    // Any difficulty is a 0 in the file but an empty value in the applied settings, not a step of
    // its own.
    EXPECT_FALSE(applied->back().targetDifficulty);
    list->setCurrentIndex(5);
    QTest::mouseClick(SettingsControls(dialog).buttons[1], Qt::LeftButton); // OK
    EXPECT_NE(settings.read().find("\"TargetDifficulty\" = number:5\n"), std::string::npos)
        << settings.read();
    ASSERT_EQ(applied->size(), 2u);
    EXPECT_EQ(applied->back().targetDifficulty, solver::Difficulty::Fiendish);
}

TEST_F(SettingsDialogTest, OkAndApplyRefuseAnInvertedRangeTypedWithoutLeavingTheBox)
{
    // 1 is OK and 2 is Apply. Both passes use the same settings file, so anything stored by the
    // first would also fail the second.
    for (int button : {1, 2}) {
        messages.clear();
        SettingsDialog dialog;
        const SettingsControls c(dialog);
        const auto applied = Applied(dialog);
        Show(dialog);
        // Set without giving this box the focus, so its check on leaving never sees 400 against
        // 600. The button itself has to find the inverted range.
        c.targetEdits[1]->setText("400");
        c.targetEdits[0]->setFocus();
        c.targetEdits[0]->setText("600");
        QTest::mouseClick(c.buttons[button], Qt::LeftButton);
        // Runs what is still queued, so a second message or a late close would be noticed by the
        // checks that follow.
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<Message>{kRangeMessage}) << "button " << button;
        EXPECT_TRUE(dialog.isVisible()) << "button " << button;
        // The refill leaves a valid 600 to 999, yet the click that caused it still stores nothing
        // and keeps the dialog open.
        EXPECT_EQ(c.targetEdits[1]->text(), "999");
        EXPECT_EQ(settings.read(), kKeyLine) << "nothing stored, button " << button;
        EXPECT_TRUE(applied->empty()) << "nothing put in force";
    }
}

TEST_F(SettingsDialogTest, CancelAndCloseStoreNothing)
{
    for (bool viaCancel : {true, false}) {
        SettingsDialog dialog;
        const SettingsControls c(dialog);
        const auto applied = Applied(dialog);
        Show(dialog);
        // Changes are left pending on both pages, so a store of either one would alter the file.
        c.targetEdits[0]->setText("222");
        c.tabs->setActiveTab(1);
        c.timeList->setCurrentIndex(6);
        if (viaCancel)
            QTest::mouseClick(c.buttons[0], Qt::LeftButton);
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        // A file holding just its key line is what the fixture starts with, so nothing has been
        // written in this pass or the one before.
        EXPECT_EQ(settings.read(), kKeyLine);
        EXPECT_TRUE(applied->empty()) << "nothing put in force";
    }
}

TEST_F(SettingsDialogTest, TextTypedIntoTheTimeListKeepsTheLastEntry)
{
    settings.write(kKeyLine + "\"TimeAllowed\" = number:2\n");
    SettingsDialog dialog;
    const SettingsControls c(dialog);
    const auto applied = Applied(dialog);
    Show(dialog);
    c.tabs->setActiveTab(1);
    c.timeList->setFocus();
    // Selected so that the typed digits replace the 40 instead of being added to it.
    c.timeList->lineEdit()->selectAll();
    // 47 is not an entry of the list, so the box has to fall back to the last one chosen, index 2,
    // which is 40 seconds.
    QTest::keyClicks(c.timeList->lineEdit(), "47");
    QTest::keyClick(c.timeList->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(c.buttons[2], Qt::LeftButton);
    EXPECT_EQ(c.timeList->currentText(), "40");
    EXPECT_NE(settings.read().find("\"TimeAllowed\" = number:2\n"), std::string::npos) << settings.read();
    // Exactly one entry: Return in the list put nothing in force by itself, and the click on Apply
    // did.
    ASSERT_EQ(applied->size(), 1u);
    EXPECT_EQ(applied->back().timeAllowed, 40);
}

} // namespace
