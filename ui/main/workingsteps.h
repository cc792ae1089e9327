// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's working, one step a line ("100 × 8 = 800"): each line is a
// button that chooses its result for the next step (a result a later step
// took is greyed and takes no click), and once the clock has stopped the
// best possible's steps stand beside them. A screen reader hears each line
// as its result with what made it ("800, the result of 100 × 8, unused").

#include "core/game.h"

#include <QWidget>

#include <array>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;

class WorkingSteps : public QWidget
{
    Q_OBJECT

public:
    explicit WorkingSteps(QWidget *parent = nullptr);

    // The player's steps as the view has them, and the best possible's (as
    // its answer's steps, over the round's numbers), none before it is
    // shown. Whether anything it shows changed, to be arranged again.
    bool show(const WorkingView &working, const std::vector<WorkingView::Line> &best);
    // The lines it needs, at its font: as many as the longer column.
    int lines() const;
    // Lays the lines out in its own rect, a line `lineHeight` high.
    void arrange(int lineHeight);

signals:
    // The result of step `step` was chosen.
    void resultChosen(int step);
    // An operator key on a step's line: the operator for the next step.
    void operatorKey(char op);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kMostSteps = 5; // six numbers combine in five steps

    // The lines' texts, spaced or, where a column is too narrow for that,
    // without the blanks.
    void writeTexts();

    std::array<QPushButton *, kMostSteps> lines_{};
    QLabel *best_ = nullptr;
    WorkingView working_;
    std::vector<WorkingView::Line> bestLines_;
    int shownSteps_ = 0;
    int bestSteps_ = 0;
    bool compact_ = false;
};

// "100 × 8 = 800" (compact: "100×8=800"): a step as the working shows it.
QString StepText(const WorkingView::Line &line, bool compact = false);
// The steps of an answer's text over the round's numbers; none for a text
// that is not a valid answer (a best possible of one number has none).
std::vector<WorkingView::Line> StepsOf(const std::string &answer,
                                       const std::array<int32_t, kSlotCount> &numbers);
// An operator a key press stands for ('+', '-', 'x' or '/'), or 0 (also
// for any key with Ctrl, which is a shortcut's).
char OperatorOfKey(const QKeyEvent &event);
