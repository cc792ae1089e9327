// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ManualSetupDialog, the manual setup: the player picks six of the 24
// numbers of a copy of the board and types a target; "Find Answers" closes
// the dialog with them as its result, which the main window hands to its
// game.

#include "core/game.h"
#include "ui/dialogs/manualchoice.h"

#include <QDialog>
#include <QLabel>

#include <array>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

// One of the 24 numbers: a label that a left click, or Space while it has
// the keyboard focus, asks to toggle. Tab reaches it; a click leaves the
// focus where it was. Whether it is selected is the dialog's decision; the
// label shows it and tells assistive technology (see
// ui/dialogs/manualnumberaccessible.h).
class ManualNumberLabel : public QLabel
{
    Q_OBJECT

public:
    ManualNumberLabel(int number, QWidget *parent);

    bool isSelected() const { return selected_; }
    // Colours the label as selected or not.
    void setSelected(bool selected);

    // What a click does.
    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool selected_ = false;
};

class ManualSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ManualSetupDialog(QWidget *parent = nullptr);

    // The six numbers in label order and the target, once "Find Answers"
    // accepted them; nothing before that or when the dialog was closed.
    const std::optional<ManualSetup> &chosen() const { return chosen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void numberClicked(int index);
    void findClicked();
    // The focus-loss check of the target box; false when it refilled the box.
    bool validateTarget();

    // The controls carry the names of the dialog's window definition:
    // "Frame1", "l1(0)" to "l1(23)", "Label1", "Text1", "Command1".
    QGroupBox *numberGroup_ = nullptr;
    std::array<ManualNumberLabel *, kManualLabels> numberLabels_{};
    QLabel *targetLabel_ = nullptr;
    QLineEdit *targetEdit_ = nullptr;
    QPushButton *findButton_ = nullptr;

    // How many labels are selected, 0 to 6.
    int16_t selectedCount_ = 0;
    std::optional<ManualSetup> chosen_;
};
