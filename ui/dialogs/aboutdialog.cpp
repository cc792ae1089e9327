// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/aboutdialog.h"

#include "controls/button/buttonex.h"
#include "core/version.h"
#include "ui/dialogs/contact.h"
#include "ui/dialogs/fittext.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/links.h"
#include "ui/screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// Builds a fixed-size box of hand-placed controls and makes two plain labels behave as links. The
// dialog filters the events of both labels: a move over one lights it, and a left release inside
// it opens the mail or the web page. The dialog's own mouse move handler puts the resting colours
// back, so lighting and resetting are split between eventFilter and mouseMoveEvent.
constexpr platform::ColorValue kMailRest = platform::SysColorRef(platform::kColorButtonText);
constexpr platform::ColorValue kMailHover = platform::Rgb(0, 0, 255);
constexpr platform::ColorValue kWebRest = platform::Rgb(0, 0, 192);
constexpr platform::ColorValue kWebHover = platform::Rgb(192, 0, 192);

} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    //: The window's title; the menu entry opens it
    setWindowTitle(tr("About"));
    setFixedSize(384, 252);
    // Tracking delivers moves with no button held. Without it a lit link would keep its hover
    // colour while the mouse merely passes over the background.
    setMouseTracking(true);

    logo = new QLabel(this);
    logo->setGeometry(14, 14, 96, 96);
    logo->setPixmap(QPixmap(QStringLiteral(":/pictures/aboutlogo.png")));

    titleLabel = new QLabel(QStringLiteral("The Tarrowin Kelvaro"), this);
    titleLabel->setGeometry(126, 16, 246, 28);
    QFont title = font();
    title.setPointSize(14);
    title.setBold(true);
    titleLabel->setFont(title);

    //: %1.%2: the version's two numbers, 3.14
    versionLabel = new QLabel(tr("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor), this);
    versionLabel->setGeometry(126, 48, 246, 20);

    noticeLabel = new QLabel(tr("Freeware. A numbers game against the clock."), this);
    noticeLabel->setGeometry(126, 72, 246, 36);
    noticeLabel->setWordWrap(true);

    //: A link that writes a mail to the author; %1: the author's name
    mailLink = new QLabel(tr("Email The Author: %1").arg(QString::fromLatin1(kAuthorName)), this);
    mailLink->setGeometry(14, 126, 358, 20);
    QFont bold = font();
    bold.setBold(true);
    mailLink->setFont(bold);

    //: Above the link to the maker's web site; %1: the maker's name
    webCaption = new QLabel(tr("%1 Web Site:").arg(QString::fromLatin1(kMakerName)), this);
    webCaption->setGeometry(14, 156, 358, 20);

    webLink = new QLabel(QString::fromLatin1(kWebShown), this);
    webLink->setGeometry(14, 176, 358, 20);

    // The labels need tracking of their own, since the dialog's setting does not cover its
    // children. The filter lets the dialog handle their events without a QLabel subclass.
    for (QLabel *link : {mailLink, webLink}) {
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    SetLabelColors(*mailLink, kMailRest);
    SetLabelColors(*webLink, kWebRest);

    okButton = new ButtonEx(this);
    // The caption is set here only when PlaceControl returns false.
    if (!PlaceControl(*okButton, LoadFormDefinition("aboutfrm.json"), "ButtonEx1", -1,
                      QRect(285, 210, 85, 31)))
        okButton->setCaption(FormText(QStringLiteral("OK")));
    connect(okButton, &ButtonEx::Click, this, &QDialog::accept);

    // Both calls take the whole dialog, so they follow the last control. Centring depends on the
    // window's size and therefore comes last.
    FitWrappedLabels(*this);
    CentreForm(*this);
}

void AboutDialog::mailLinkClicked()
{
    OpenMailLink(this, kAuthorMail, MailSubject(), "");
}

void AboutDialog::webLinkClicked()
{
    OpenWebLink(this, kWebOpened);
}

void AboutDialog::mouseMoveEvent(QMouseEvent *e)
{
    // The mail link is recoloured only if its text is not already in the resting colour, which
    // spares the work on moves across the background.
    if (mailLink->palette().color(QPalette::WindowText) != ToQColor(kMailRest))
        SetLabelColors(*mailLink, kMailRest);
    SetLabelColors(*webLink, kWebRest);
    QDialog::mouseMoveEvent(e);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == mailLink || watched == webLink) {
        if (e->type() == QEvent::MouseMove) {
            SetLabelColors(*static_cast<QLabel *>(watched), watched == mailLink ? kMailHover : kWebHover);
            // Consuming the move keeps it from travelling up to the dialog, whose mouseMoveEvent
            // would at once undo the hover colour.
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(e);
            auto *label = static_cast<QLabel *>(watched);
            // A release goes to the label where the button went down, even if the mouse has since
            // left it. The position is relative to the label, so on one 20 pixels high a release
            // at y = 25 opens nothing.
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
                if (watched == mailLink)
                    mailLinkClicked();
                else
                    webLinkClicked();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
