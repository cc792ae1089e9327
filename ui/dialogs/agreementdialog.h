// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// AgreementDialog, the licence agreement of the first run. The user picks "agree" or
// "do NOT agree" and presses Continue: agreeing closes the dialog as
// accepted; not agreeing, closing the window or Escape close it as declined.

#include <QDialog>

#include <array>

class ButtonEx;
class GradientBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QFrame;

class AgreementDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AgreementDialog(QWidget *parent = nullptr);

    // Fills the text box with the agreement.
    void showAgreementText();
    void choiceClicked(int index);
    void continueClicked();

    // -- Controls. The Continue button is placed from the window definition's
    // "cmd1" entry.
    // The header band: a gradient from silver at the bottom right to white
    // toward the top left, painted again whenever the band is resized.
    GradientBox *headerBand = nullptr;
    QLabel *headerIcon = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *introLabel = nullptr;
    QPlainTextEdit *agreementText = nullptr;
    std::array<QRadioButton *, 2> choices{};
    ButtonEx *continueButton = nullptr;
    // The separators: below the header band, and a sunken pair above the
    // Continue button.
    std::array<QFrame *, 3> rules{};
};

// Shows the agreement modally. Returns only when it was accepted; declining
// in any way ends the process at once, before anything is stored, so the next
// start shows the agreement again.
void ShowAgreement();
