// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogservices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

// Two process-wide hooks decide where a message or a link goes: an assigned one takes over the
// whole call, an empty one leaves it to Qt.
InformationBox informationBox;
UrlOpener urlOpener;

} // namespace

void SetInformationBox(InformationBox box)
{
    informationBox = std::move(box);
}

void SetUrlOpener(UrlOpener opener)
{
    urlOpener = std::move(opener);
}

void ShowInformation(QWidget *parent, const QString &text, const QString &title)
{
    if (informationBox) {
        informationBox(parent, text, title);
        return;
    }
    // Qt takes the title before the text, the hook after it.
    QMessageBox::information(parent, title, text);
}

bool OpenUrl(const QUrl &url)
{
    if (urlOpener)
        return urlOpener(url);
    return QDesktopServices::openUrl(url);
}
