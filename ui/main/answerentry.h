// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's own answer, shown once the clock has stopped: a line edit
// ("Your answer") that takes the expression typed, operator buttons and a
// step back that build it by clicks (the window puts in the numbers when a
// slot is clicked), a Check button, the result line and the best-possible
// line (both wrap, and share their room as their texts need), and a button
// that copies a daily round's result. The
// window checks the text through the game and hands the outcome back; this
// widget only edits and shows.

#include "core/game.h"
#include "solver/answercheck.h"
#include "ui/main/layout.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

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

    // The outcome of a check: the result line, or the broken rule with its
    // place marked in the entry. A valid answer that does not count for the
    // round says why.
    void showCheck(const solver::AnswerCheck &check, AnswerCount count);
    // The result line before any check: that the time is up, or nothing.
    void showTimeUp(bool timeUp);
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
    // The result and best-possible lines stacked in their room, in the
    // largest font from the design's down to the smallest that fits them.
    void placeLines();

    QLineEdit *edit_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    std::array<QPushButton *, 7> operatorButtons_{}; // + - x / ( ) step back
    QLabel *resultLine_ = nullptr;
    QLabel *bestLine_ = nullptr;
    QPushButton *shareButton_ = nullptr;
    bool checked_ = false; // the result line holds a check's outcome
    QRect lines_;          // the room of the result and best-possible lines
    QRect linesWithShare_; // with the share button's, while it is hidden
    int linePoints_ = 10, smallestPoints_ = 9;
};
