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

// Shows the licence and turns the user's choice into the dialog's result. A click on either option
// enables Continue through choiceClicked, and continueClicked maps the checked option to accept or
// reject. OpenAgreement is the way in for callers: it creates the dialog, lets it delete itself,
// and passes the result on as a bool. Nothing here waits for the answer, so whatever depends on it
// belongs in the callback.
AgreementDialog::AgreementDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    setFixedSize(520, 410);

    headerBand_ = new GradientBox(platform::Rgb(255, 255, 255), platform::Rgb(192, 192, 192), 0, this);
    headerBand_->setObjectName(DefinitionName("Picture1"));
    headerBand_->setGeometry(0, 0, 520, 66);

    // Icon, title and introduction are children of the band, so their places count from its
    // corner. If the introduction grows from 36 to 54 pixels, FitWrappedLabels makes the band 84
    // high instead of 66 and moves the first separator down to 84.
    headerIcon_ = new QLabel(headerBand_);
    headerIcon_->setObjectName(DefinitionName("Image1"));
    headerIcon_->setGeometry(12, 16, 32, 32);
    headerIcon_->setPixmap(QPixmap(QStringLiteral(":/pictures/agreementicon.png")));

    titleLabel_ = new QLabel(tr("End User License Agreement"), headerBand_);
    titleLabel_->setObjectName(DefinitionName("Label2"));
    titleLabel_->setGeometry(56, 6, 450, 20);
    QFont bold = font();
    bold.setBold(true);
    titleLabel_->setFont(bold);

    // The heading agrees with the licence: free software, whose use asks for
    // nothing; accepting only confirms that the summary below was read.
    introLabel_ =
        new QLabel(tr("This program is free software under the GNU General Public License. Please read "
                      "the summary of your rights below before you go on."),
                   headerBand_);
    introLabel_->setObjectName(DefinitionName("Label1"));
    introLabel_->setGeometry(56, 26, 450, 36);
    introLabel_->setWordWrap(true);

    rules_[0] = new QFrame(this);
    rules_[0]->setObjectName(DefinitionName("Line1", 0));
    rules_[0]->setGeometry(0, 66, 520, 2);

    agreementText_ = new QPlainTextEdit(this);
    agreementText_->setObjectName(DefinitionName("Text1"));
    agreementText_->setGeometry(12, 78, 496, 228);
    agreementText_->setReadOnly(true);
    agreementText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    agreementText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines wrap

    // QT_TR_NOOP only marks the texts for the translation catalogue; the tr call in the loop looks
    // them up when the dialog is built.
    static const char *const kOptions[] = {
        QT_TR_NOOP("I agree with the terms and conditions of this license above."),
        QT_TR_NOOP("I do NOT agree with the terms and conditions of this license."),
    };
    // Radio buttons with the same parent exclude each other, so no button group is needed. They
    // sit at y = 314 and 338, and neither is checked at first.
    for (int i = 0; i < 2; ++i) {
        choices_[i] = new QRadioButton(tr(kOptions[i]), this);
        choices_[i]->setObjectName(DefinitionName("Option1", i));
        choices_[i]->setGeometry(12, 314 + 24 * i, 496, 22);
        connect(choices_[i], &QRadioButton::clicked, this, [this, i] { choiceClicked(i); });
    }

    rules_[1] = new QFrame(this);
    rules_[1]->setObjectName(DefinitionName("Line1", 1));
    rules_[1]->setGeometry(12, 366, 496, 2);
    rules_[2] = new QFrame(this);
    rules_[2]->setObjectName(DefinitionName("Line2"));
    rules_[2]->setGeometry(12, 368, 496, 1);
    // Styles all three lines at once, so it has to follow the creation of the last; until then the
    // array still holds null pointers.
    for (QFrame *line : rules_) {
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }

    continueButton_ = new ButtonEx(this);
    // The fallback has to set the caption and the disabled state itself. With an entry found, both
    // are left as PlaceControl loaded them.
    if (!PlaceControl(*continueButton_, LoadFormDefinition("eulafrm.json"), "cmd1", -1,
                      QRect(393, 376, 115, 27))) {
        continueButton_->setCaption(FormText(QStringLiteral("Continue")));
        continueButton_->setEnabled(false);
    }
    connect(continueButton_, &ButtonEx::Click, this, &AgreementDialog::continueClicked);

    // Fitting can enlarge the window, so centring comes after it. The agreement text is not a
    // label and scrolls instead, which is why it can be filled last.
    FitWrappedLabels(*this);
    CentreForm(*this);
    showAgreementText();
}

void AgreementDialog::showAgreementText()
{
    agreementText_->setPlainText(QString::fromStdString(AgreementText()));
}

// The index does not matter: either choice is an answer, and continueClicked reads the buttons
// themselves.
void AgreementDialog::choiceClicked(int)
{
    continueButton_->setEnabled(true);
}

void AgreementDialog::continueClicked()
{
    // With neither option checked nothing happens and the dialog stays open.
    if (choices_[0]->isChecked())
        accept();
    else if (choices_[1]->isChecked())
        reject();
}

void OpenAgreement(std::function<void(bool accepted)> answered)
{
    // The dialog has no parent to delete it; WA_DeleteOnClose is what frees it, and the callback
    // held by the connection goes with it.
    auto *dialog = new AgreementDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [answered = std::move(answered)](int result) { answered(result == QDialog::Accepted); });
    dialog->open();
}
