// SPDX-License-Identifier: GPL-3.0-or-later
// The manual setup's 24 numbers as assistive technology and the keyboard
// reach them: check boxes named by their numbers, their state following the
// selection, an action and Space that do what a click does.
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/manualsetupdialog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

using ManualSetupAccessTest = DialogTest;

const QStringList kNumbers = {"1", "2", "3", "4", "5", "6", "7", "8",  "9",  "10", "1",  "2",
                              "3", "4", "5", "6", "7", "8", "9", "10", "25", "50", "75", "100"};

// The dialog's check boxes in the order a client walking its tree meets them.
std::vector<QAccessibleInterface *> NumberItems(ManualSetupDialog &dialog)
{
    std::vector<QAccessibleInterface *> found;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::CheckBox)
            found.push_back(node);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
    };
    walk(QAccessible::queryAccessibleInterface(&dialog));
    return found;
}

std::vector<bool> Checked(const std::vector<QAccessibleInterface *> &items)
{
    std::vector<bool> checked;
    for (QAccessibleInterface *item : items) {
        const QAccessible::State s = item->state();
        EXPECT_EQ(s.checked, s.selected) << item->text(QAccessible::Name).toStdString();
        checked.push_back(s.checked);
    }
    return checked;
}

TEST_F(ManualSetupAccessTest, TwentyFourCheckBoxesNamedByTheirNumbers)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    const std::vector<QAccessibleInterface *> items = NumberItems(dialog);
    ASSERT_EQ(items.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        QAccessibleInterface *item = items[static_cast<size_t>(i)];
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), kNumbers[i].toStdString()) << i;
        const QAccessible::State s = item->state();
        EXPECT_TRUE(s.checkable && s.selectable && s.focusable) << i;
        EXPECT_FALSE(s.checked || s.selected || s.invisible) << i;
        ASSERT_NE(item->actionInterface(), nullptr);
        EXPECT_TRUE(
            item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_TRUE(
            item->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    }
}

// The same picks made by clicks, by the press or toggle action and by Space
// leave the same selection and hand over the same numbers.
TEST_F(ManualSetupAccessTest, ActionsAndSpacePickAsAClickDoes)
{
    // Label indexes in order; the seventh pick is refused, 0 is then dropped
    // and 4 taken instead.
    const std::vector<int> picks = {23, 9, 19, 0, 1, 20, 4, 0, 4};
    enum class Way { Click, Press, Toggle, Space };
    std::vector<bool> byClick;
    for (Way way : {Way::Click, Way::Press, Way::Toggle, Way::Space}) {
        SCOPED_TRACE(static_cast<int>(way));
        ManualSetupDialog dialog;
        const ManualSetupControls m(dialog);
        Show(dialog);
        const std::vector<QAccessibleInterface *> items = NumberItems(dialog);
        ASSERT_EQ(items.size(), 24u);
        int changes = 0;
        for (int i : picks) {
            const std::vector<bool> before = Checked(items);
            QAccessibleInterface *item = items[static_cast<size_t>(i)];
            switch (way) {
            case Way::Click:
                QTest::mouseClick(m.numberLabels[i], Qt::LeftButton);
                break;
            case Way::Press:
                item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                break;
            case Way::Toggle:
                item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                break;
            case Way::Space:
                item->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
                ASSERT_EQ(QApplication::focusWidget(), item->object());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                break;
            }
            const std::vector<bool> after = Checked(items);
            for (int k = 0; k < 24; ++k)
                if (after[static_cast<size_t>(k)] != before[static_cast<size_t>(k)]) {
                    EXPECT_EQ(k, i) << "only the label picked changes";
                    ++changes;
                }
        }
        EXPECT_EQ(changes, static_cast<int>(picks.size()) - 1) << "only the seventh pick changes nothing";

        const std::vector<bool> checked = Checked(items);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(checked[static_cast<size_t>(i)], m.numberLabels[i]->isSelected()) << i;
        if (way == Way::Click)
            byClick = checked;
        else
            EXPECT_EQ(checked, byClick);
        EXPECT_EQ(m.selectedCount(), 6);

        m.targetEdit->setText("500");
        QTest::mouseClick(m.findButton, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        ASSERT_TRUE(dialog.chosen());
        EXPECT_EQ(dialog.chosen()->numbers, (std::array<int32_t, 6>{2, 5, 10, 10, 25, 100}));
    }
}

TEST_F(ManualSetupAccessTest, HiddenLabelsOfferNoAction)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(m.numberLabels[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(m.numberLabels[0]->isSelected());
}

// Tab goes round the labels, the target box and Find Answers; the target
// box has the focus first, and a click on a label leaves it there.
TEST_F(ManualSetupAccessTest, KeyboardFocusAndTheFocusRectangle)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    EXPECT_EQ(QApplication::focusWidget(), m.targetEdit);
    QTest::mouseClick(m.numberLabels[3], Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), m.targetEdit) << "a click does not take the focus";
    EXPECT_TRUE(m.numberLabels[3]->isSelected());

    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    tab();
    EXPECT_EQ(QApplication::focusWidget(), m.findButton);
    for (int i = 0; i < kManualLabels; ++i) {
        tab();
        ASSERT_EQ(QApplication::focusWidget(), m.numberLabels[i]) << i;
    }
    tab();
    EXPECT_EQ(QApplication::focusWidget(), m.targetEdit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), m.numberLabels[23]);

    // The focused label shows a dotted rectangle, each dot the inverse of
    // the colour under it: on the grey face and on the blue of a selected
    // label.
    QTest::keyClick(m.numberLabels[23], Qt::Key_Space);
    EXPECT_TRUE(m.numberLabels[23]->isSelected());
    for (int i : {22, 23}) {
        SCOPED_TRACE(i);
        m.numberLabels[i]->setFocus(Qt::TabFocusReason);
        const QColor back = m.numberLabels[i]->isSelected() ? QColor(0, 0, 255) : QColor(224, 224, 224);
        const QColor inverse(255 - back.red(), 255 - back.green(), 255 - back.blue());
        QImage focused = m.numberLabels[i]->grab().toImage();
        EXPECT_EQ(focused.pixelColor(2, 2), inverse) << "a dot";
        EXPECT_EQ(focused.pixelColor(3, 2), back) << "between two dots";
        EXPECT_EQ(focused.pixelColor(2, 4), inverse);
        EXPECT_EQ(focused.pixelColor(1, 1), back) << "outside the rectangle";
        m.targetEdit->setFocus(Qt::TabFocusReason);
        QImage unfocused = m.numberLabels[i]->grab().toImage();
        EXPECT_EQ(unfocused.pixelColor(2, 2), back);
    }
}

} // namespace
