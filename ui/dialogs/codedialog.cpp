// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/codedialog.h"

#include "ui/screen.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

// Takes a typed game code and either hands out its round or says why there is none. playClicked
// gives the text to ReadGameCode; a refusal goes through CodeProblemText into the red label and
// leaves the dialog open, while a round is emitted with chosen before the dialog accepts. Because
// the message wraps, fitHeight runs after a new message and after each change of width.
// CodeProblemText is a free function but translates through CodeDialog::tr, so its sentences share
// the dialog's context.
QString CodeProblemText(const GameCodeProblem &p)
{
    using Kind = GameCodeProblem::Kind;
    switch (p.kind) {
    case Kind::Empty:
        return CodeDialog::tr("Type a game code, such as TW-2345AB.");
    case Kind::NoPrefix:
        return CodeDialog::tr("A game code starts with TW-.");
    // Each arg call fills the lowest marker left, so the place has to come before the character.
    // The character is a whole code point, and fromUcs4 also copes with one that takes two UTF-16
    // units.
    case Kind::NotInAlphabet:
        //: %1: the character's place in the code, from 1; %2: the character
        return CodeDialog::tr(
                   "Character %1, \u201c%2\u201d, is in no game code: they hold the digits 2 to 9 and the "
                   "letters other than I, L and O.")
            .arg(p.place)
            .arg(QString::fromUcs4(&p.character, 1));
    // tr replaces %n with p.length and picks the plural form by it; the arg calls then fill in the
    // two valid lengths. A length of 4 reads "4 characters after TW-, where a code has 6 or 10".
    case Kind::TooShort:
        //: %1 and %2: the lengths a code has, 6 and 10
        return CodeDialog::tr("This code is too short: %n characters after TW-, where a code has %1 or %2.",
                              nullptr, p.length)
            .arg(kShortCodeLength)
            .arg(kLongCodeLength);
    case Kind::BetweenLengths:
        //: %1 and %2: the lengths a code has, 6 and 10
        return CodeDialog::tr("This code has %n characters after TW-, where a code has %1 or %2.", nullptr,
                              p.length)
            .arg(kShortCodeLength)
            .arg(kLongCodeLength);
    case Kind::TooLong:
        //: %1 and %2: the lengths a code has, 6 and 10
        return CodeDialog::tr("This code is too long: %n characters after TW-, where a code has %1 or %2.",
                              nullptr, p.length)
            .arg(kShortCodeLength)
            .arg(kLongCodeLength);
    case Kind::CheckFails:
        return CodeDialog::tr("This code does not check out: a character is mistyped, or two are swapped.");
    case Kind::NotABoard:
        return CodeDialog::tr("This code holds numbers that no board deals.");
    case Kind::TargetOutOfRange:
        return CodeDialog::tr("This code's target, %1, is out of range.").arg(p.target);
    }
    // Reached only for a kind the switch does not list.
    return CodeDialog::tr("This is not a game code.");
}

CodeDialog::CodeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Play a code"));
    auto *layout = new QVBoxLayout(this);
    auto *prompt =
        new QLabel(tr("Type the game code of a round, and play the same six numbers and target:"), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    codeEdit_ = new QLineEdit(this);
    codeEdit_->setObjectName(QStringLiteral("codeEdit"));
    codeEdit_->setPlaceholderText(QStringLiteral("TW-"));
    codeEdit_->setAccessibleName(tr("game code"));
    // Well above the 13 characters of "TW-" and a long code, so a text that is somewhat too long
    // reaches ReadGameCode whole instead of being cut to something that might pass.
    codeEdit_->setMaxLength(64);
    prompt->setBuddy(codeEdit_);
    layout->addWidget(codeEdit_);

    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("problemLabel"));
    problemLabel_->setWordWrap(true);
    QPalette red = problemLabel_->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    problemLabel_->setPalette(red);
    layout->addWidget(problemLabel_);

    auto *buttons = new QDialogButtonBox(this);
    //: Plays the round of the code typed
    playButton_ = buttons->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
    cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
    playButton_->setObjectName(QStringLiteral("playButton"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);
    // The button box's own accepted signal stays unconnected, so Play closes the dialog only by
    // way of playClicked, once the code has been read.
    connect(playButton_, &QPushButton::clicked, this, &CodeDialog::playClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    playButton_->setDefault(true);
    // textEdited reports the user's edits only. The message goes with the first change, while the
    // dialog keeps the height it had grown to.
    connect(codeEdit_, &QLineEdit::textEdited, problemLabel_, &QLabel::clear);

    setMinimumWidth(360);
    adjustSize();
    CentreForm(*this);
}

void CodeDialog::playClicked()
{
    const GameCodeReading reading = ReadGameCode(codeEdit_->text().toStdString());
    if (!reading.round) {
        problemLabel_->setText(CodeProblemText(reading.problem));
        // Measures the label, so the message has to be set first. Focus then returns to the field
        // with its text selected, and typing replaces the refused code.
        fitHeight();
        codeEdit_->setFocus();
        codeEdit_->selectAll();
        return;
    }
    problemLabel_->clear();
    // Emitted before accept, so directly connected receivers have the round by the time the dialog
    // reports its result. The reference points into a local variable: a receiver that needs the
    // round later must copy it.
    emit chosen(*reading.round);
    accept();
}

void CodeDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // fitHeight resizes the dialog and so leads back here; as it changes only the height, this
    // test ends the recursion.
    if (event->size().width() != event->oldSize().width())
        fitHeight();
}

void CodeDialog::fitHeight()
{
    // A layout keeps a window at least as large as its minimum size, which
    // leaves out how many lines a word-wrapped label takes at the window's
    // width; the window grows by that much itself.
    layout()->activate();
    // A label whose text has just changed leaves the layout to be redone later; activate does it
    // now, so the height is up to date. At height 130 a need of 146 grows the dialog, and a need
    // of 110 leaves it alone.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}
