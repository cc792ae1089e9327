// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's own answer, shown from the moment the clock starts: a line
// edit ("Your answer") that takes the expression typed, a Check button, the
// working (the answer step by step: the operator buttons and the lines of
// the steps, whose results are chosen like the slots, with Undo and Clear),
// the result line and the best-possible line (the working and both lines
// share their room as they need), and a button that copies a daily round's
// result. The result line says what the answer
// is worth while the clock runs, how the round's answer was settled when it
// stopped, and what a later check is worth. The window checks the text
// through the game and hands the outcome back; this widget only edits and
// shows.

#include "core/game.h"
#include "solver/answercheck.h"
#include "ui/main/layout.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class Announcer;
class WorkingSteps;

class AnswerEntry : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerEntry(QWidget *parent = nullptr);

    // Places the entry and its parts where the layout says, in its fonts.
    void place(const Layout &layout);

    // Empties the entry, the result and the best-possible line.
    void clear();
    QString text() const;
    void setText(const QString &text);

    // The working's steps and what is chosen for the next one, and beside
    // them the best possible's steps (none until it is shown).
    void showWorking(const WorkingView &working, const std::vector<WorkingView::Line> &best);

    // The outcome of a check after the clock: the result line, or the broken
    // rule with its place marked in the entry. A valid answer that does not
    // count for the round says why.
    void showCheck(const solver::AnswerCheck &check, AnswerCount count);
    // While the clock runs: what the entry is worth now (nothing while it
    // is empty), or, while the working holds several results, the nearest
    // one; a step just refused, with the rule it breaks. Ending nothing.
    void showWorth(const std::optional<solver::AnswerCheck> &check,
                   const std::optional<solver::Score> &closest,
                   const std::optional<solver::AnswerCheck> &refusal);
    // After the clock: a step of the working just refused.
    void showRefusal(const std::optional<solver::AnswerCheck> &refusal);
    // Once the clock has stopped, until a later check: the round's answer as
    // it was settled (practice: played before, kept but not counted).
    void showSettled(const Settlement &settlement, bool practice);
    // The best-possible line, and a shorter form of it for when the room is
    // too small for the whole (empty: the same).
    void showBest(const QString &line, const QString &shorter);
    // The share button, when a daily round's result may be shared.
    void showShare(bool offered);
    // The share button tells that the result was copied.
    void showShared();

    void focusEntry();
    bool entryHasFocus() const;

protected:
    void showEvent(QShowEvent *event) override;

signals:
    // Return in the entry or the Check button.
    void checkRequested();
    void textChanged(const QString &text);
    void shareRequested();
    // The working: an operator for the next step, a step's result chosen,
    // Undo, Clear.
    void operatorChosen(char op);
    void resultChosen(int step);
    void undoRequested();
    void clearRequested();

private:
    // The result line: its text and colour, with the fault's place marked.
    void setResult(const QString &text, const QColor &colour, const solver::AnswerCheck *marked = nullptr);
    // The operator buttons, Undo and Clear.
    void addWorkingKeys();
    // The operator buttons' signs in the largest size that fits them.
    void fitSigns();
    // The result and best-possible lines stacked in their room, in the
    // largest font from the design's down to the smallest that fits them.
    void placeLines();

    QLineEdit *edit_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    std::array<QPushButton *, 6> operatorButtons_{}; // + - x / Undo Clear
    QScrollArea *linesArea_ = nullptr;
    QWidget *linesBox_ = nullptr; // the working, the result and the best possible
    WorkingSteps *working_ = nullptr;
    QLabel *resultLine_ = nullptr;
    QLabel *bestLine_ = nullptr;
    QPushButton *shareButton_ = nullptr;
    Announcer *announcer_ = nullptr;
    int stepsMade_ = 0, stepsRefused_ = 0; // the working's counts last shown
    bool checked_ = false;                 // the result line holds a later check's outcome
    QString bestText_, bestShorter_;
    QRect lines_;          // the room of the result and best-possible lines
    QRect linesWithShare_; // with the share button's, while it is hidden
    int linePoints_ = 10, smallestPoints_ = 9;
    int signPoints_ = 10;     // the operator buttons' size before fitting their signs
    bool signsFitted_ = true; // false while placed out of sight, until shown
};
