// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The top panel of the main window with the target display and the six
// number slots, and the clock face beside the board. It draws what the game
// view says and tells when a slot that the answer may take is clicked (to
// put its number into the answer).

#include "core/board.h"
#include "core/game.h"
#include "ui/main/layout.h"

#include <QObject>

#include <array>

class ClockGauge;
class GradientBox;
class QLabel;
class QWidget;
namespace platform {
class FormDefinition;
}

class TargetAndClock : public QObject
{
    Q_OBJECT

public:
    // The widgets go on `form`; the clock face comes from the window's
    // definition ("cp1").
    TargetAndClock(QWidget *form, const platform::FormDefinition *definition);

    void place(const Layout &layout);
    void show(const GameView &view);

    // The fonts the layout fits: the target's and the slots'.
    QFont targetFont() const;
    QFont slotFont() const;

signals:
    // A slot that the answer may take was chosen (clicked, or Space or
    // Return on it); an operator key was pressed on one.
    void slotClicked(int slot);
    void operatorKey(char op);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GradientBox *numbersPanel_;
    GradientBox *targetPanel_;
    QWidget *targetScreen_;
    QLabel *targetDisplay_;
    std::array<QLabel *, kSlotCount> slots_{};
    std::array<bool, kSlotCount> clickable_{}; // as the last view offers them
    ClockGauge *clockFace_;
};
