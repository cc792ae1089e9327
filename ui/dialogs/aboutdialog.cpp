// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/aboutdialog.h"

#include "controls/button/buttonex.h"
#include "core/version.h"
#include "ui/dialogs/contact.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/links.h"
#include "ui/screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

constexpr platform::ColorValue kMailRest = platform::SysColorRef(platform::kColorButtonText);
constexpr platform::ColorValue kMailHover = platform::Rgb(0, 0, 255);
constexpr platform::ColorValue kWebRest = platform::Rgb(0, 0, 192);
constexpr platform::ColorValue kWebHover = platform::Rgb(192, 0, 192);

} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(384, 252);
    setMouseTracking(true);

    Image1 = new QLabel(this);
    Image1->setGeometry(14, 14, 96, 96);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/aboutlogo.png")));

    Label1 = new QLabel(QStringLiteral("The Tarrowin Kelvaro"), this);
    Label1->setGeometry(126, 16, 246, 28);
    QFont title = font();
    title.setPointSize(14);
    title.setBold(true);
    Label1->setFont(title);

    Label2 = new QLabel(QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor), this);
    Label2->setGeometry(126, 48, 246, 20);

    Label3 = new QLabel(QStringLiteral("Freeware. A numbers game against the clock."), this);
    Label3->setGeometry(126, 72, 246, 36);
    Label3->setWordWrap(true);

    Label4 = new QLabel(QStringLiteral("Email The Author: ") + QString::fromLatin1(kAuthorName), this);
    Label4->setGeometry(14, 126, 358, 20);
    QFont bold = font();
    bold.setBold(true);
    Label4->setFont(bold);

    Label5 = new QLabel(QString::fromLatin1(kMakerName) + QStringLiteral(" Web Site:"), this);
    Label5->setGeometry(14, 156, 358, 20);

    Label6 = new QLabel(QString::fromLatin1(kWebShown), this);
    Label6->setGeometry(14, 176, 358, 20);

    for (QLabel *link : {Label4, Label6}) {
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    SetLabelColors(*Label4, kMailRest);
    SetLabelColors(*Label6, kWebRest);

    ButtonEx1 = new ButtonEx(this);
    if (!PlaceControl(*ButtonEx1, LoadFormDefinition("aboutfrm.json"), "ButtonEx1", -1,
                      QRect(285, 210, 85, 31)))
        ButtonEx1->setCaption(QStringLiteral("OK"));
    connect(ButtonEx1, &ButtonEx::Click, this, &QDialog::accept);

    CentreForm(*this);
}

void AboutDialog::Label4_Click()
{
    OpenMailLink(this, kAuthorMail, MailSubject(), "");
}

void AboutDialog::Label6_Click()
{
    OpenWebLink(this, kWebOpened);
}

void AboutDialog::mouseMoveEvent(QMouseEvent *e)
{
    if (Label4->palette().color(QPalette::WindowText) != ToQColor(kMailRest))
        SetLabelColors(*Label4, kMailRest);
    SetLabelColors(*Label6, kWebRest);
    QDialog::mouseMoveEvent(e);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Label4 || watched == Label6) {
        if (e->type() == QEvent::MouseMove) {
            SetLabelColors(*static_cast<QLabel *>(watched), watched == Label4 ? kMailHover : kWebHover);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(e);
            auto *label = static_cast<QLabel *>(watched);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
                if (watched == Label4)
                    Label4_Click();
                else
                    Label6_Click();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void ShowAboutDialog(QWidget *parent)
{
    AboutDialog dialog(parent);
    dialog.exec();
}
