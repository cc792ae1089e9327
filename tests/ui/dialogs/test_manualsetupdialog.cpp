// SPDX-License-Identifier: GPL-3.0-or-later
// The manual setup through its widgets: picking, the target checks and what
// Find Answers hands over.
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/manualsetupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ManualSetupDialogTest = DialogTest;

// Matched whole, both strings together, by the tests below, so changing either string in the
// dialog means changing it here.
const Message kTargetMessage{"The target must be more than 101", "Invalid Target."};
const Message kCountMessage{"You must choose 6 numbers to use.", "More numbers required"};

// Takes label indexes, not the numbers printed on the labels: 0 to 9 and 10 to 19 each show 1 to
// 10, and 20 to 23 show 25, 50, 75 and 100. A click on a selected label drops it, so the order of
// the list matters.
void Click(const ManualSetupControls &m, std::initializer_list<int> labels)
{
    for (int i : labels)
        QTest::mouseClick(m.numberLabels[i], Qt::LeftButton);
}

TEST_F(ManualSetupDialogTest, StartsEmptyWithTheBoardCopy)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Manual Overide");
    EXPECT_EQ(m.selectedCount(), 0);
    EXPECT_EQ(m.targetEdit->text(), "101");
    EXPECT_EQ(m.numberLabels[0]->text(), "1");
    EXPECT_EQ(m.numberLabels[19]->text(), "10");
    EXPECT_EQ(m.numberLabels[23]->text(), "100");
    for (int i = 0; i < kManualLabels; ++i)
        EXPECT_FALSE(m.numberLabels[i]->isSelected()) << i;
    // This grey marks a label that is not selected; a selected one turns blue with white text, as
    // the next test checks.
    EXPECT_EQ(m.numberLabels[0]->palette().color(QPalette::Window), QColor(224, 224, 224));
}

TEST_F(ManualSetupDialogTest, AtMostSixLabelsAreSelected)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Click(m, {9, 19, 0, 1, 2, 3}); // both 10s are labels of their own
    EXPECT_EQ(m.selectedCount(), 6);
    EXPECT_EQ(m.numberLabels[9]->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(m.numberLabels[9]->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    Click(m, {4});
    EXPECT_FALSE(m.numberLabels[4]->isSelected()) << "a seventh pick does nothing";
    EXPECT_EQ(m.selectedCount(), 6);

    // Label 0 has to go first: the count falls from 6 to 5 and label 4 brings it back to 6. In the
    // other order label 4 would be refused again and five would remain.
    Click(m, {0, 4});
    EXPECT_FALSE(m.numberLabels[0]->isSelected());
    EXPECT_TRUE(m.numberLabels[4]->isSelected()) << "deselecting one allows a new choice";
    EXPECT_EQ(m.selectedCount(), 6);
}

TEST_F(ManualSetupDialogTest, FindAnswersHandsOverInLabelOrder)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    // Picked as 100, 1, 10, 10, 25, 6. Sorted by label index (0, 5, 9, 19, 20, 23) they become 1,
    // 6, 10, 10, 25, 100, the order expected below.
    Click(m, {23, 0, 9, 19, 20, 5});
    m.targetEdit->setText("1500");
    QTest::mouseClick(m.findButton, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Stops the test here if nothing was handed over, as the next line dereferences the result.
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(dialog.chosen()->numbers, (std::array<int32_t, 6>{1, 6, 10, 10, 25, 100}));
}

TEST_F(ManualSetupDialogTest, FindAnswersNeedsSixNumbers)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    // Five picks with the target left at its starting 101, so the count is the one thing that can
    // be refused.
    Click(m, {1, 2, 3, 4, 5});
    QTest::mouseClick(m.findButton, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<Message>{kCountMessage});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m.selectedCount(), 5);
    EXPECT_TRUE(m.numberLabels[5]->isSelected()) << "the selection is kept";
    EXPECT_FALSE(dialog.chosen()) << "nothing is handed over";
}

TEST_F(ManualSetupDialogTest, TargetChecks)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    // 101 is the lowest target kept. 100 and 0 go back to 101 with a message, an empty box is
    // refilled without one, and 1500 shows that 999 is no upper limit here.
    struct
    {
        const char *typed, *after;
        bool message;
    } cases[] = {
        {"101", "101", false}, {"100", "101", true},    {"0", "101", true},
        {"", "101", false},    {"1500", "1500", false},
    };
    for (const auto &c : cases) {
        // The list belongs to the fixture and keeps growing, so a message from the case before
        // would spoil the comparison.
        messages.clear();
        m.targetEdit->setText(c.typed);
        m.targetEdit->setFocus();
        // Setting the text does not run the check; leaving the box does.
        MoveFocus(*m.findButton);
        EXPECT_EQ(m.targetEdit->text(), c.after) << '"' << c.typed << '"';
        EXPECT_EQ(messages, c.message ? std::vector<Message>{kTargetMessage} : std::vector<Message>{})
            << c.typed;
    }

    // Digits only, however they arrive, and never more than nine of them.
    m.targetEdit->clear();
    m.targetEdit->setFocus();
    QTest::keyClicks(m.targetEdit, "1a2-3");
    EXPECT_EQ(m.targetEdit->text(), "123");
    // Inserted text is taken or refused as a whole, so the 4 is lost along with the x, whereas
    // typed keys are judged one at a time.
    m.targetEdit->insert("4x");
    EXPECT_EQ(m.targetEdit->text(), "123");
    // Six more digits fit after 123, so 456789 is taken and 0123 is dropped.
    QTest::keyClicks(m.targetEdit, "4567890123");
    EXPECT_EQ(m.targetEdit->text(), "123456789");
}

TEST_F(ManualSetupDialogTest, FindAnswersChecksTheTargetAgain)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    Click(m, {0, 1, 2, 3, 4, 5});
    m.targetEdit->setFocus();
    m.targetEdit->setText("99");
    QTest::mouseClick(m.findButton, Qt::LeftButton);
    // Lets anything still queued run first, so that a second message for the same bad target would
    // be caught by the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, std::vector<Message>{kTargetMessage});
    EXPECT_EQ(m.targetEdit->text(), "101");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.chosen());
}

TEST_F(ManualSetupDialogTest, ClosingHandsNothingOver)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    // The selection is complete and the target is at its valid default, so the missing result
    // comes from closing and not from a failed check.
    Click(m, {0, 1, 2, 3, 4, 5});
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.chosen()) << "nothing is handed over";
}

} // namespace
