// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/links.h"

#include "core/version.h"
#include "ui/dialogs/dialogservices.h"

#include <QString>
#include <QUrl>

// Composes the mail link, and lets mail and web links through to OpenUrl only after QUrl has
// parsed them and their parts have been checked. A refused link returns false without reaching the
// desktop.
std::string MailSubject()
{
    return "The Tarrowin Kelvaro: " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
}

std::string MailLinkText(std::string_view address, std::string_view subject, std::string_view body)
{
    std::string text = "mailto:";
    text.append(address).append("?subject=").append(subject).append("%20").append("&body=").append(body);
    return text;
}

bool OpenMailLink(QWidget *, std::string_view address, std::string_view subject, std::string_view body)
{
    const std::string text = MailLinkText(address, subject, body);
    // Tolerant parsing encodes the raw spaces that MailLinkText leaves in the subject instead of
    // rejecting the link.
    const QUrl url(QString::fromStdString(text), QUrl::TolerantMode);
    // In a mailto link the path is the address, so an empty address is refused.
    if (!url.isValid() || url.scheme() != QLatin1String("mailto") || url.path().isEmpty())
        return false;
    return OpenUrl(url);
}

bool OpenWebLink(QWidget *, std::string_view address)
{
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())),
                   QUrl::StrictMode);
    const QString scheme = url.scheme();
    // QUrl lower-cases the scheme, so "HTTPS" passes too.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    return OpenUrl(url);
}
