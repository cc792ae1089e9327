// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's own answer, shown from the moment the clock starts: a line
// edit ("Your answer") that takes the expression typed, operator buttons and
// a step back that build it by clicks (the window puts in the numbers when a
// slot is clicked), a Check button, the result line and the best-possible
// line (both wrap, and share their room as their texts need), and a button
// that copies a daily round's result. The result line says what the answer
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

class QLabel;
class QLineEdit;
class QPushButton;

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

    // Click building: a number or an operator (+ - x / ( )) goes at the end
    // of the text; a step back takes off the last number, operator or
    // bracket.
    void appendNumber(int32_t number);
    void appendOperator(QChar op);
    void stepBack();

    // The outcome of a check after the clock: the result line, or the broken
    // rule with its place marked in the entry. A valid answer that does not
    // count for the round says why.
    void showCheck(const solver::AnswerCheck &check, AnswerCount count);
    // While the clock runs: what the entry is worth now (nothing while it
    // is empty), ending nothing.
    void showWorth(const std::optional<solver::AnswerCheck> &check);
    // Once the clock has stopped, until a later check: the round's answer as
    // it was settled (practice: played before, kept but not counted).
    void showSettled(const Settlement &settlement, bool practice);
    void showBest(const QString &line);
    // The share button, when a daily round's result may be shared.
    void showShare(bool offered);
    // The share button tells that the result was copied.
    void showShared();

    void focusEntry();
    bool entryHasFocus() const;

signals:
    // Return in the entry or the Check button.
    void checkRequested();
    void textChanged(const QString &text);
    void shareRequested();

private:
    void append(const QString &token);
    // The result line: its text and colour, with the fault's place marked.
    void setResult(const QString &text, const QColor &colour, const solver::AnswerCheck *marked = nullptr);
    // The result and best-possible lines stacked in their room, in the
    // largest font from the design's down to the smallest that fits them.
    void placeLines();

    QLineEdit *edit_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    std::array<QPushButton *, 7> operatorButtons_{}; // + - x / ( ) step back
    QLabel *resultLine_ = nullptr;
    QLabel *bestLine_ = nullptr;
    QPushButton *shareButton_ = nullptr;
    bool checked_ = false; // the result line holds a later check's outcome
    QRect lines_;          // the room of the result and best-possible lines
    QRect linesWithShare_; // with the share button's, while it is hidden
    int linePoints_ = 10, smallestPoints_ = 9;
};
