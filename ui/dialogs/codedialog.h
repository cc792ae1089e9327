// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Play a code...": takes a game code (core/gamecode.h) and hands over its
// round. A text that is no code is refused with what is wrong with it, and
// the dialog stays open for a corrected one.

#include "core/gamecode.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// What is wrong with a code, as the player reads it.
QString CodeProblemText(const GameCodeProblem &problem);

class CodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CodeDialog(QWidget *parent = nullptr);

signals:
    void chosen(const CodedRound &round);

private:
    // Play: the round of the code typed, or the reason it is none.
    void playClicked();

    QLineEdit *codeEdit_ = nullptr;
    QLabel *problemLabel_ = nullptr;
    QPushButton *playButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Grows the dialog to what its layout needs at its width, so that a
    // message of several lines shows whole.
    void fitHeight();
};
