#pragma once

// ManualFrm, the manual setup: the player picks six of the 24 numbers of a
// copy of the board and types a target; "Find Answers" hands them to the
// main window through GameState (ChosenNumbers, ManualReady) and its number
// slots and target label, and the main window's menu handler then runs the
// search.

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ManualFrm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLabels = 24;

    explicit ManualFrm(QWidget *parent = nullptr);

    void l1_Click(int index);
    void Command1_Click();

    // A label is selected when its background is not the light grey of an
    // unselected one; the colour is the only record of the selection.
    bool IsSelected(int index) const;

    // -- Controls, named as in the window's design.
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, kLabels> l1{};
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

    // How many labels are selected, 0 to 6.
    int16_t SelectedCount = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void select(int index, bool selected);
    // The focus-loss check of the target box; false when it refilled the box.
    bool Text1_Validate();
};

// Shows the manual setup modally; it is destroyed when it closes.
void ShowManualFrm(QWidget *parent = nullptr);
