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

// Builds a small window from hand-placed labels and makes two of them behave as links. The
// constructor installs the dialog as event filter on both, so moves and releases over a link
// arrive in eventFilter, which sets the hover colour or opens the link. Moves over the dialog's
// own background arrive in mouseMoveEvent, which puts the resting colours back. No flag records
// the hover: the current colour lives in each label's palette.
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
    // Without tracking, Qt reports moves only while a button is held, and a link would keep its
    // hover colour after the mouse had left it.
    setMouseTracking(true);

    logo_ = new QLabel(this);
    logo_->setObjectName(DefinitionName("Image1"));
    logo_->setGeometry(14, 14, 96, 96);
    logo_->setPixmap(QPixmap(QStringLiteral(":/pictures/aboutlogo.png")));

    titleLabel_ = new QLabel(QStringLiteral("The Tarrowin Kelvaro"), this);
    titleLabel_->setObjectName(DefinitionName("Label1"));
    titleLabel_->setGeometry(126, 16, 246, 28);
    QFont title = font();
    title.setPointSize(14);
    title.setBold(true);
    titleLabel_->setFont(title);

    //: %1.%2: the version's two numbers, 3.14
    versionLabel_ = new QLabel(tr("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor), this);
    versionLabel_->setObjectName(DefinitionName("Label2"));
    versionLabel_->setGeometry(126, 48, 246, 20);

    // The notice agrees with the licence, as the agreement's heading does.
    noticeLabel_ = new QLabel(tr("Free software under the GNU GPL. A numbers game against the clock."), this);
    noticeLabel_->setObjectName(DefinitionName("Label3"));
    noticeLabel_->setGeometry(126, 72, 246, 36);
    noticeLabel_->setWordWrap(true);

    //: A link that writes a mail to the author; %1: the author's name
    mailLink_ = new QLabel(tr("Email The Author: %1").arg(QString::fromLatin1(kAuthorName)), this);
    mailLink_->setObjectName(DefinitionName("Label4"));
    mailLink_->setGeometry(14, 126, 358, 20);
    QFont bold = font();
    bold.setBold(true);
    mailLink_->setFont(bold);

    //: Above the link to the maker's web site; %1: the maker's name
    webCaption_ = new QLabel(tr("%1 Web Site:").arg(QString::fromLatin1(kMakerName)), this);
    webCaption_->setObjectName(DefinitionName("Label5"));
    webCaption_->setGeometry(14, 156, 358, 20);

    webLink_ = new QLabel(QString::fromLatin1(kWebShown), this);
    webLink_->setObjectName(DefinitionName("Label6"));
    webLink_->setGeometry(14, 176, 358, 20);

    for (QLabel *link : {mailLink_, webLink_}) {
        // Tracking is set per widget; the dialog's own setting does not reach its labels.
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    SetLabelColors(*mailLink_, kMailRest);
    SetLabelColors(*webLink_, kWebRest);

    okButton_ = new ButtonEx(this);
    // With an entry in the definition the button arrives with its caption loaded and translated;
    // on false it has only creation defaults, so the caption is set here.
    if (!PlaceControl(*okButton_, LoadFormDefinition("aboutfrm.json"), "ButtonEx1", -1,
                      QRect(285, 210, 85, 31)))
        okButton_->setCaption(FormText(QStringLiteral("OK")));
    connect(okButton_, &ButtonEx::Click, this, &QDialog::accept);

    // Runs once every text, font and place is set, because it measures them. If the notice needs
    // 54 pixels instead of 36, its bottom goes from 108 to 126 and the mail link moves from 126 to
    // 132. Centring follows, since the window may have grown.
    FitWrappedLabels(*this);
    CentreForm(*this);
}

void AboutDialog::mailLinkClicked()
{
    OpenMailLink(this, kAuthorMail, MailSubject(), "");
}

void AboutDialog::webLinkClicked()
{
    // The label shows kWebShown; the address opened is a separate constant with scheme and path.
    OpenWebLink(this, kWebOpened);
}

void AboutDialog::mouseMoveEvent(QMouseEvent *e)
{
    if (mailLink_->palette().color(QPalette::WindowText) != ToQColor(kMailRest))
        SetLabelColors(*mailLink_, kMailRest);
    SetLabelColors(*webLink_, kWebRest);
    QDialog::mouseMoveEvent(e);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == mailLink_ || watched == webLink_) {
        if (e->type() == QEvent::MouseMove) {
            SetLabelColors(*static_cast<QLabel *>(watched), watched == mailLink_ ? kMailHover : kWebHover);
            // Consuming the move keeps it from the dialog's mouseMoveEvent, which would set the
            // resting colour again at once.
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(e);
            auto *label = static_cast<QLabel *>(watched);
            // Qt sends the release to the label that was pressed, even when the pointer has since
            // left it. The position is relative to the label, so on one 358 wide a release at x =
            // 360 opens nothing.
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
                if (watched == mailLink_)
                    mailLinkClicked();
                else
                    webLinkClicked();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
