// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/agreementdialog.h"

#include "controls/button/buttonex.h"
#include "ui/dialogs/agreementtext.h"
#include "ui/dialogs/fittext.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/main/gradientbox.h"
#include "ui/screen.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

// Lays out the licence text, two radio buttons and a Continue button, and turns the choice into
// the dialog's result. Choosing either option enables Continue; continueClicked then accepts or
// rejects according to the checked one. ShowAgreement runs the dialog and either returns to its
// caller or ends the process.
AgreementDialog::AgreementDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    setFixedSize(520, 410);

    headerBand = new GradientBox(platform::Rgb(255, 255, 255), platform::Rgb(192, 192, 192), 0, this);
    headerBand->setGeometry(0, 0, 520, 66);

    headerIcon = new QLabel(headerBand);
    headerIcon->setGeometry(12, 16, 32, 32);
    headerIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/agreementicon.png")));

    titleLabel = new QLabel(tr("End User License Agreement"), headerBand);
    titleLabel->setGeometry(56, 6, 450, 20);
    QFont bold = font();
    bold.setBold(true);
    titleLabel->setFont(bold);

    // The heading agrees with the licence: free software, whose use asks for
    // nothing; accepting only confirms that the summary below was read.
    introLabel =
        new QLabel(tr("This program is free software under the GNU General Public License. Please read "
                      "the summary of your rights below before you go on."),
                   headerBand);
    introLabel->setGeometry(56, 26, 450, 36);
    introLabel->setWordWrap(true);

    rules[0] = new QFrame(this);
    rules[0]->setGeometry(0, 66, 520, 2);

    agreementText = new QPlainTextEdit(this);
    agreementText->setGeometry(12, 78, 496, 228);
    agreementText->setReadOnly(true);
    agreementText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    agreementText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines wrap

    // The order matters: index 0 must stay the agreeing option, because continueClicked accepts on
    // choices[0]. The macro only marks the texts for translation; tr() looks them up in the loop.
    static const char *const kOptions[] = {
        QT_TR_NOOP("I agree with the terms and conditions of this license above."),
        QT_TR_NOOP("I do NOT agree with the terms and conditions of this license."),
    };
    // The buttons land at y = 314 and 338. Sharing a parent makes them exclusive, and neither
    // starts checked, so the user has to choose. Each lambda copies i and so keeps its own index.
    for (int i = 0; i < 2; ++i) {
        choices[i] = new QRadioButton(tr(kOptions[i]), this);
        choices[i]->setGeometry(12, 314 + 24 * i, 496, 22);
        connect(choices[i], &QRadioButton::clicked, this, [this, i] { choiceClicked(i); });
    }

    rules[1] = new QFrame(this);
    rules[1]->setGeometry(12, 366, 496, 2);
    rules[2] = new QFrame(this);
    rules[2]->setGeometry(12, 368, 496, 1);
    for (QFrame *line : rules) {
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }

    continueButton = new ButtonEx(this);
    if (!PlaceControl(*continueButton, LoadFormDefinition("eulafrm.json"), "cmd1", -1,
                      QRect(393, 376, 115, 27))) {
        // When PlaceControl returns false, the caption and the disabled state are set here, so
        // that Continue waits for a choice.
        continueButton->setCaption(FormText(QStringLiteral("Continue")));
        continueButton->setEnabled(false);
    }
    connect(continueButton, &ButtonEx::Click, this, &AgreementDialog::continueClicked);

    FitWrappedLabels(*this);
    CentreForm(*this);
    showAgreementText();
}

void AgreementDialog::showAgreementText()
{
    agreementText->setPlainText(QString::fromStdString(AgreementText()));
}

// Either option will do, so the index is not used; what the choice means is read only when
// Continue is pressed.
void AgreementDialog::choiceClicked(int)
{
    continueButton->setEnabled(true);
}

void AgreementDialog::continueClicked()
{
    // With neither option checked nothing happens and the dialog stays open.
    if (choices[0]->isChecked())
        accept();
    else if (choices[1]->isChecked())
        reject();
}

void ShowAgreement()
{
    int result = QDialog::Rejected;
    {
        // The inner scope destroys the dialog before the process can end below, since _Exit runs
        // no destructors.
        AgreementDialog dialog;
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        return;
    // Declined, by the option or by closing the window: end here, before the
    // start-up creates the settings key. Nothing has been opened or written
    // that needs closing.
    std::fflush(nullptr);
    // _Exit skips exit handlers and static destructors and need not flush stdio buffers, hence the
    // explicit flush before it. Status 0 reports declining as a normal end.
    std::_Exit(0);
}
