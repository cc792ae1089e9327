// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/agreementdialog.h"

#include "controls/button/buttonex.h"
#include "ui/dialogs/agreementtext.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/main/gradient.h"
#include "ui/main/picturebox.h"
#include "ui/screen.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

AgreementDialog::AgreementDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    setFixedSize(520, 410);

    Picture1 = new PictureBox(this);
    connect(Picture1, &PictureBox::resized, this, [this] {
        PaintGradient(*Picture1, Picture1->image(), platform::Rgb(255, 255, 255),
                      platform::Rgb(192, 192, 192), 0);
        Picture1->update();
    });
    Picture1->setGeometry(0, 0, 520, 66);

    Image1 = new QLabel(Picture1);
    Image1->setGeometry(12, 16, 32, 32);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/agreementicon.png")));

    Label2 = new QLabel(QStringLiteral("End User License Agreement"), Picture1);
    Label2->setGeometry(56, 6, 450, 20);
    QFont bold = font();
    bold.setBold(true);
    Label2->setFont(bold);

    Label1 = new QLabel(
        QStringLiteral("This program is FREEWARE however in order to use this program you must first "
                       "accept and be legally bound by the license conditions below. "),
        Picture1);
    Label1->setGeometry(56, 26, 450, 36);
    Label1->setWordWrap(true);

    Line1[0] = new QFrame(this);
    Line1[0]->setGeometry(0, 66, 520, 2);

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(12, 78, 496, 228);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines wrap

    static const char *const kOptions[] = {
        "I agree with the terms and conditions of this license above.",
        "I do NOT agree with the terms and conditions of this license.",
    };
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(kOptions[i]), this);
        Option1[i]->setGeometry(12, 314 + 24 * i, 496, 22);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    Line1[1] = new QFrame(this);
    Line1[1]->setGeometry(12, 366, 496, 2);
    Line2 = new QFrame(this);
    Line2->setGeometry(12, 368, 496, 1);
    for (QFrame *line : {Line1[0], Line1[1], Line2}) {
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }

    cmd1 = new ButtonEx(this);
    if (!PlaceControl(*cmd1, LoadFormDefinition("eulafrm.json"), "cmd1", -1, QRect(393, 376, 115, 27))) {
        cmd1->setCaption(QStringLiteral("Continue"));
        cmd1->setEnabled(false);
    }
    connect(cmd1, &ButtonEx::Click, this, &AgreementDialog::cmd1_Click);

    CentreForm(*this);
    Display_License();
}

void AgreementDialog::Display_License()
{
    Text1->setPlainText(QString::fromStdString(AgreementText()));
}

void AgreementDialog::Option1_Click(int)
{
    cmd1->setEnabled(true);
}

void AgreementDialog::cmd1_Click()
{
    if (Option1[0]->isChecked())
        accept();
    else if (Option1[1]->isChecked())
        reject();
}

void ShowAgreement()
{
    int result = QDialog::Rejected;
    {
        AgreementDialog dialog;
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        return;
    // Declined, by the option or by closing the window: end here, before the
    // start-up creates the settings key. Nothing has been opened or written
    // that needs closing.
    std::fflush(nullptr);
    std::_Exit(0);
}
