// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/codedialog.h"

#include "ui/screen.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString CodeProblemText(const GameCodeProblem &p)
{
    using Kind = GameCodeProblem::Kind;
    const QString lengths =
        QStringLiteral("where a code has %1 or %2").arg(kShortCodeLength).arg(kLongCodeLength);
    switch (p.kind) {
    case Kind::Empty:
        return QStringLiteral("Type a game code, such as TW-2345AB.");
    case Kind::NoPrefix:
        return QStringLiteral("A game code starts with TW-.");
    case Kind::NotInAlphabet:
        return QStringLiteral(
                   "Character %1, \u201c%2\u201d, is in no game code: they hold the digits 2 to 9 and the "
                   "letters other than I, L and O.")
            .arg(p.place)
            .arg(QString::fromUcs4(&p.character, 1));
    case Kind::TooShort:
        return QStringLiteral("This code is too short: %1 characters after TW-, %2.")
            .arg(p.length)
            .arg(lengths);
    case Kind::BetweenLengths:
        return QStringLiteral("This code has %1 characters after TW-, %2.").arg(p.length).arg(lengths);
    case Kind::TooLong:
        return QStringLiteral("This code is too long: %1 characters after TW-, %2.")
            .arg(p.length)
            .arg(lengths);
    case Kind::CheckFails:
        return QStringLiteral("This code does not check out: a character is mistyped, or two are swapped.");
    case Kind::NotABoard:
        return QStringLiteral("This code holds numbers that no board deals.");
    case Kind::TargetOutOfRange:
        return QStringLiteral("This code's target, %1, is out of range.").arg(p.target);
    }
    return QStringLiteral("This is not a game code.");
}

CodeDialog::CodeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Play a code"));
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(
        QStringLiteral("Type the game code of a round, and play the same six numbers and target:"), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    codeEdit = new QLineEdit(this);
    codeEdit->setObjectName(QStringLiteral("codeEdit"));
    codeEdit->setPlaceholderText(QStringLiteral("TW-"));
    codeEdit->setAccessibleName(QStringLiteral("game code"));
    codeEdit->setMaxLength(64);
    prompt->setBuddy(codeEdit);
    layout->addWidget(codeEdit);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    QPalette red = problemLabel->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    problemLabel->setPalette(red);
    layout->addWidget(problemLabel);

    auto *buttons = new QDialogButtonBox(this);
    playButton = buttons->addButton(QStringLiteral("Play"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(playButton, &QPushButton::clicked, this, &CodeDialog::playClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    playButton->setDefault(true);
    connect(codeEdit, &QLineEdit::textEdited, problemLabel, &QLabel::clear);

    setMinimumWidth(360);
    adjustSize();
    CentreForm(*this);
}

void CodeDialog::playClicked()
{
    const GameCodeReading reading = ReadGameCode(codeEdit->text().toStdString());
    if (!reading.round) {
        problemLabel->setText(CodeProblemText(reading.problem));
        codeEdit->setFocus();
        codeEdit->selectAll();
        return;
    }
    problemLabel->clear();
    emit chosen(*reading.round);
    accept();
}
