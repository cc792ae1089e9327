// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window offers once the clock has stopped: the answer button
// (Show Answer(s) / Stop Search), the search's status line, the list of the
// game's answers, and the player's own answer entry. It draws what the game
// view and the game's reports say and tells what the player did.

#include "core/game.h"
#include "ui/main/layout.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class AnswerEntry;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

class AnswerPanel : public QObject
{
    Q_OBJECT

public:
    explicit AnswerPanel(QWidget *form);

    void place(const Layout &layout);
    // A view of a new round empties the entry first.
    void show(const GameView &view);

    void clearAnswers();
    void addAnswers(const std::vector<std::string> &answers);
    void showCheck(const solver::AnswerCheck &check, AnswerCount count);
    // The result was copied.
    void showShared();

    void focusEntry();
    bool entryHasFocus() const;

signals:
    void answerPressed();
    // Return in the entry or its Check button, with the entry's text.
    void checkRequested(const QString &text);
    void answerTextChanged(const QString &text);
    // The daily round's result is to be copied.
    void shareRequested();
    // The working: an operator, a step's result chosen, Undo, Clear.
    void operatorChosen(char op);
    void resultChosen(int step);
    void undoRequested();
    void clearRequested();

private:
    QPushButton *answerButton_;
    QLabel *statusLine_;
    QLabel *codeLine_;
    QListWidget *answerList_;
    AnswerEntry *entry_;
    int round_ = -1; // the round shown
};
