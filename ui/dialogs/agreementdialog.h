// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// AgreementDialog, the licence agreement of the first run. The user picks "agree" or
// "do NOT agree" and presses Continue: agreeing closes the dialog as
// accepted; not agreeing, closing the window or Escape close it as declined.

#include <QDialog>

#include <array>

class ButtonEx;
class PictureBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QFrame;

class AgreementDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AgreementDialog(QWidget *parent = nullptr);

    // Puts the agreement text into Text1.
    void Display_License();
    void Option1_Click(int index);
    void cmd1_Click();

    // -- Controls, named as in the window's design.
    // The header band: a gradient from silver at the bottom right to white
    // toward the top left, painted again whenever the band is resized.
    PictureBox *Picture1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    ButtonEx *cmd1 = nullptr;
    std::array<QFrame *, 2> Line1{};
    QFrame *Line2 = nullptr;
};

// Shows the agreement modally. Returns only when it was accepted; declining
// in any way ends the process at once, before anything is stored, so the next
// start shows the agreement again.
void ShowAgreement();
