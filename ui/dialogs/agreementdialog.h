// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// AgreementDialog, the licence agreement of the first run. The user picks "agree" or
// "do NOT agree" and presses Continue: agreeing closes the dialog as
// accepted; not agreeing, closing the window or Escape close it as declined.

#include <QDialog>

#include <array>
#include <functional>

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

private:
    // Fills the text box with the agreement.
    void showAgreementText();
    void choiceClicked(int index);
    void continueClicked();

    // The controls carry the names of the dialog's window definition:
    // "Picture1", "Image1", "Label1", "Label2", "Text1", "Option1(0)" and
    // "Option1(1)", "cmd1" (the Continue button, placed from it), "Line1(0)",
    // "Line1(1)" and "Line2".
    // The header band: a gradient from silver at the bottom right to white
    // toward the top left, painted again whenever the band is resized.
    GradientBox *headerBand_ = nullptr;
    QLabel *headerIcon_ = nullptr;
    QLabel *titleLabel_ = nullptr;
    QLabel *introLabel_ = nullptr;
    QPlainTextEdit *agreementText_ = nullptr;
    std::array<QRadioButton *, 2> choices_{};
    ButtonEx *continueButton_ = nullptr;
    // The separators: below the header band, and a sunken pair above the
    // Continue button.
    std::array<QFrame *, 3> rules_{};
};

// Opens the agreement and returns at once: no loop of its own. When the
// dialog closes, `answered` gets the answer (true: accepted; declining,
// closing the window and Escape are false) and the dialog goes.
void OpenAgreement(std::function<void(bool accepted)> answered);
