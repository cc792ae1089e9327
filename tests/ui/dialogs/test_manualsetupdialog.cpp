// SPDX-License-Identifier: GPL-3.0-or-later
// The manual setup through its widgets: picking, the target checks and what
// Find Answers hands over.
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/manualsetupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ManualSetupDialogTest = DialogTest;

// Both messages give the text first and the title second, and are compared letter for letter.
const Message kTargetMessage{"The target must be more than 101", "Invalid Target."};
const Message kCountMessage{"You must choose 6 numbers to use.", "More numbers required"};

// Takes label indexes, not the numbers printed on them, and clicks in the order given. A click on
// a selected label drops it again, so repeating an index undoes the pick.
void Click(ManualSetupDialog &dialog, std::initializer_list<int> labels)
{
    for (int i : labels)
        QTest::mouseClick(dialog.numberLabels[i], Qt::LeftButton);
}

TEST_F(ManualSetupDialogTest, StartsEmptyWithTheBoardCopy)
{
    ManualSetupDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Manual Overide");
    EXPECT_EQ(dialog.selectedCount, 0);
    EXPECT_EQ(dialog.targetEdit->text(), "101");
    EXPECT_EQ(dialog.numberLabels[0]->text(), "1");
    // Labels 0 to 9 carry 1 to 10, labels 10 to 19 carry them once more, and 20 to 23 carry 25,
    // 50, 75 and 100.
    EXPECT_EQ(dialog.numberLabels[19]->text(), "10");
    EXPECT_EQ(dialog.numberLabels[23]->text(), "100");
    for (int i = 0; i < ManualSetupDialog::kLabels; ++i)
        EXPECT_FALSE(dialog.isSelected(i)) << i;
    EXPECT_EQ(dialog.numberLabels[0]->palette().color(QPalette::Window), QColor(224, 224, 224));
}

TEST_F(ManualSetupDialogTest, AtMostSixLabelsAreSelected)
{
    ManualSetupDialog dialog;
    Click(dialog, {9, 19, 0, 1, 2, 3}); // both 10s are labels of their own
    EXPECT_EQ(dialog.selectedCount, 6);
    EXPECT_EQ(dialog.numberLabels[9]->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(dialog.numberLabels[9]->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    Click(dialog, {4});
    EXPECT_FALSE(dialog.isSelected(4)) << "a seventh pick does nothing";
    EXPECT_EQ(dialog.selectedCount, 6);

    // The order matters: dropping label 0 leaves five, and that makes room for label 4 as the
    // sixth. The other way round, 4 would be refused again.
    Click(dialog, {0, 4});
    EXPECT_FALSE(dialog.isSelected(0));
    EXPECT_TRUE(dialog.isSelected(4)) << "deselecting one allows a new choice";
    EXPECT_EQ(dialog.selectedCount, 6);
}

TEST_F(ManualSetupDialogTest, FindAnswersHandsOverInLabelOrder)
{
    ManualSetupDialog dialog;
    Show(dialog);
    // Clicked as 100, 1, 10, 10, 25, 6. The numbers come back by label index 0, 5, 9, 19, 20, 23,
    // so the order of the clicks is lost.
    Click(dialog, {23, 0, 9, 19, 20, 5});
    dialog.targetEdit->setText("1500");
    QTest::mouseClick(dialog.findButton, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(dialog.chosen()->numbers, (std::array<int32_t, 6>{1, 6, 10, 10, 25, 100}));
}

TEST_F(ManualSetupDialogTest, FindAnswersNeedsSixNumbers)
{
    ManualSetupDialog dialog;
    Show(dialog);
    // One short of six, with the target left at its valid 101, so the count is the one thing to
    // complain about.
    Click(dialog, {1, 2, 3, 4, 5});
    QTest::mouseClick(dialog.findButton, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<Message>{kCountMessage});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.selectedCount, 5);
    EXPECT_TRUE(dialog.isSelected(5)) << "the selection is kept";
    EXPECT_FALSE(dialog.chosen()) << "nothing is handed over";
}

TEST_F(ManualSetupDialogTest, TargetChecks)
{
    ManualSetupDialog dialog;
    Show(dialog);
    // Here, after is what the box holds once the focus has left it. 101 is the lowest value
    // accepted. 100 and 0 bring the message and go back to 101, while an empty box is refilled
    // without a word.
    struct
    {
        const char *typed, *after;
        bool message;
    } cases[] = {
        {"101", "101", false}, {"100", "101", true},    {"0", "101", true},
        {"", "101", false},    {"1500", "1500", false},
    };
    for (const auto &c : cases) {
        messages.clear();
        dialog.targetEdit->setText(c.typed);
        // The check runs when the focus leaves, so the box must have it first. The round before
        // left it on the button.
        dialog.targetEdit->setFocus();
        MoveFocus(*dialog.findButton);
        EXPECT_EQ(dialog.targetEdit->text(), c.after) << '"' << c.typed << '"';
        EXPECT_EQ(messages, c.message ? std::vector<Message>{kTargetMessage} : std::vector<Message>{})
            << c.typed;
    }

    // Digits only, however they arrive, and never more than nine of them.
    dialog.targetEdit->clear();
    dialog.targetEdit->setFocus();
    QTest::keyClicks(dialog.targetEdit, "1a2-3");
    EXPECT_EQ(dialog.targetEdit->text(), "123");
    // Inserted text is taken or refused as a whole, so the valid 4 is lost with the x. Typed keys
    // are judged one at a time, which is why 1a2-3 above still gave 123.
    dialog.targetEdit->insert("4x");
    EXPECT_EQ(dialog.targetEdit->text(), "123");
    // Three digits are there already, so 4 to 9 fill the box to nine and the last four keys are
    // dropped.
    QTest::keyClicks(dialog.targetEdit, "4567890123");
    EXPECT_EQ(dialog.targetEdit->text(), "123456789");
}

TEST_F(ManualSetupDialogTest, FindAnswersChecksTheTargetAgain)
{
    ManualSetupDialog dialog;
    Show(dialog);
    Click(dialog, {0, 1, 2, 3, 4, 5});
    dialog.targetEdit->setFocus();
    // The focus is still in the box when the button is clicked, so leaving the box and the button
    // could both check the target. Exactly one message is expected.
    dialog.targetEdit->setText("99");
    QTest::mouseClick(dialog.findButton, Qt::LeftButton);
    // Lets anything posted by the click run first, so a repeated message would be caught.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, std::vector<Message>{kTargetMessage});
    EXPECT_EQ(dialog.targetEdit->text(), "101");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.chosen());
}

TEST_F(ManualSetupDialogTest, ClosingHandsNothingOver)
{
    ManualSetupDialog dialog;
    Show(dialog);
    // Six numbers and a valid target would pass Find Answers, so closing alone is what leaves the
    // choice empty.
    Click(dialog, {0, 1, 2, 3, 4, 5});
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.chosen()) << "nothing is handed over";
}

} // namespace
